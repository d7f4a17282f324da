#pragma once

#include "app/core/app_state.h"
#include "plan401k/core/plan401k.h"

#include <cstdint>
#include <string>
#include <vector>

namespace purselane::test401k {

// The projection worked out again in plain integers, apart from the program's Currency and Rate: money in
// ten-thousandths, a typed percentage in ten-thousandths of a percent, so money x percent / 100 is
// units x percentUnits / 1,000,000, rounded to the nearest ten-thousandth once, a tie to the even one.
using Big = __int128;

inline Big Round6(Big n) {
    const Big d = 1000000;
    Big q = n / d;
    Big r = n % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0)) {
        q += 1;
    }
    return q;
}
inline Big Times(Big money, Big percent) {
    return Round6(money * percent);
}

// Inputs in ten-thousandths, as the slots hold them.
struct Inputs {
    std::int64_t balance = 100000000;
    std::int64_t salary = 500000000;
    std::int64_t contrib = 50000;
    std::int64_t company = 40000;
    std::int64_t raise = 40000;
    std::int64_t ret = 100000;
    std::int64_t inflation = 0;
    int years = 25;
};

struct Year {
    Big salary, contribution, interest, value;
};
struct Projection {
    std::vector<Year> years; // index 0 is year 1
    Big moneyIn = 0;
    Big value = 0;
};

inline Projection Project(const Inputs& in) {
    Projection p;
    Big salary = in.salary;
    Big contribution = Times(salary, in.contrib + in.company);
    Big value = in.balance;
    p.moneyIn = in.balance;
    const int shown = in.years < 1 ? 1 : in.years;
    for (int year = 1; year <= shown; ++year) {
        if (year > 1) {
            salary += Times(salary, in.raise);
            contribution += Times(contribution, in.raise);
        }
        p.moneyIn += contribution;
        const Big principal = value + contribution;
        const Big interest = Times(principal, in.ret);
        value = principal + interest - Times(principal + interest, in.inflation);
        p.years.push_back({salary, contribution, interest, value});
    }
    p.value = value;
    return p;
}

inline Currency C(Big units) {
    return Currency::FromUnits(static_cast<std::int64_t>(units));
}

// The state as the window leaves it after loading and typing these inputs.
inline AppState StateFor(const Inputs& in, const std::string& symbol = "$") {
    AppState state;
    state.CurrencySymbol = symbol;
    LoadPlan401kState(state);
    state.InputValues(1) = Currency::FromUnits(in.balance);
    state.InputValues(2) = Currency::FromUnits(in.salary);
    state.InputValues(3) = Currency::FromUnits(in.contrib);
    state.InputValues(4) = Currency::FromUnits(in.company);
    state.InputValues(5) = Currency::FromUnits(in.raise);
    state.InputValues(6) = Currency::FromUnits(in.ret);
    state.InputValues(7) = Currency::FromUnits(in.inflation);
    state.InputValues(8) = Currency::FromWhole(in.years);
    return state;
}

} // namespace purselane::test401k
