#pragma once

#include "app/core/currency.h"

#include <compare>
#include <cstdint>

namespace purselane {

// A rate as an exact decimal: a count of parts of one, with so many decimals. A rate the user typed is held
// as typed (its slot's ten-thousandths of a percent are millionths of one), and so is a computed factor
// rounded to eight decimals. Money times a rate is computed exactly and rounded to currency once, a tie to
// the even digit: the rate itself is never rounded first.
class Rate {
public:
    static constexpr int MaxDecimals = 12;

    constexpr Rate() = default;
    // A percentage from an entry field's slot: slot / 100, exactly.
    static Rate FromPercent(Currency percent);
    // A computed value written with `decimals` decimals (a half away from zero, as printed text rounds);
    // throws RuntimeFailure for a value that is not finite or does not fit.
    static Rate FromDecimal(double value, int decimals);
    static Rate FromParts(std::int64_t parts, int decimals);
    static Rate One() { return FromParts(1, 0); }

    std::int64_t Parts() const { return parts_; }
    int Decimals() const { return decimals_; }
    // For powers, roots and logarithms, which run in double precision.
    double ToDouble() const;
    bool IsZero() const { return parts_ == 0; }

    // money x rate, exact, rounded to the nearest 0.0001 once (a tie to the even digit).
    Currency Of(Currency money) const;
    // money x rate, exact, rounded to the nearest cent once (a tie to the even cent): the cent rule's interest.
    Currency CentsOf(Currency money) const;
    // money x rate, exact, cut down to whole cents (toward minus infinity), for a rule that floors to cents.
    Currency FloorCentsOf(Currency money) const;
    // money / rate, exact, rounded the same way; throws RuntimeFailure for a zero rate.
    Currency Divide(Currency money) const;

    Rate operator+(Rate other) const;
    Rate operator-(Rate other) const;
    Rate operator-() const;
    std::strong_ordering operator<=>(const Rate& other) const;
    bool operator==(const Rate& other) const { return (*this <=> other) == std::strong_ordering::equal; }

private:
    constexpr Rate(std::int64_t parts, int decimals) : parts_(parts), decimals_(decimals) {}
    std::int64_t parts_ = 0;
    int decimals_ = 0;
};

// money x percent / 100 for a typed percentage: Rate::FromPercent(percent).Of(money).
Currency PercentOf(Currency money, Currency percent);

struct AppState;

// How a calculation stores its amounts: the one switch of the cent rule, which every calculator reads. By
// default an amount is stored as computed, to the nearest 0.0001. With the cent rule (the user's preference
// AppState::CentRounding) every amount is rounded half to even to the cent when it is stored, as a lender
// rounds each period's interest, so the rows and columns of a table foot to the cent.
class AmountRule {
public:
    constexpr AmountRule() = default;
    constexpr explicit AmountRule(bool cents) : cents_(cents) {}
    static AmountRule Of(const AppState& state);

    bool Cents() const { return cents_; }
    // An amount as it is stored.
    Currency Store(Currency value) const { return cents_ ? value.RoundedToCents() : value; }
    Currency Store(double value) const {
        return cents_ ? Currency::CentsFromDouble(value) : Currency::FromDouble(value);
    }
    // money x rate, exact, rounded once to what is stored.
    Currency Of(Rate rate, Currency money) const { return cents_ ? rate.CentsOf(money) : rate.Of(money); }
    // a x b, exact, rounded once to what is stored.
    Currency Times(Currency a, Currency b) const { return cents_ ? a.TimesToCents(b) : a * b; }

private:
    bool cents_ = false;
};

} // namespace purselane
