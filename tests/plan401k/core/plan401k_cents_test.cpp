// The 401(k) projection under the cent rule: salaries, contributions, interest and values in whole cents, each
// year's value the value before it plus the year's contribution and interest (less the inflation share), and
// the totals the sums of their columns.

#include "plan401k/core/plan401k.h"

#include "app/core/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace purselane {
namespace {

bool WholeCents(Currency value) {
    return value.Units() % 100 == 0;
}

class Plan401kCents : public ::testing::Test {
protected:
    void Load() {
        state = AppState{};
        state.CurrencySymbol = "$";
        LoadPlan401kState(state);
        state.CentRounding = Flag::On;
    }

    void ExpectFoots(const Plan401kResult& r, bool inflation) {
        const Table<Currency>& t = state.WorkTable;
        const int n = r.yearRows;
        Currency value = t(4, 0);
        ASSERT_TRUE(WholeCents(value));
        Currency moneyIn = value;
        Currency interest;
        for (int year = 1; year <= n; ++year) {
            SCOPED_TRACE("year " + std::to_string(year));
            for (int c : {0, 2, 3, 4}) {
                ASSERT_TRUE(WholeCents(t(c, year))) << "column " << c << ": " << t(c, year).Units();
            }
            if (!inflation) {
                ASSERT_EQ(value + t(2, year) + t(3, year), t(4, year));
            }
            moneyIn += t(2, year);
            interest += t(3, year);
            value = t(4, year);
        }
        // The money put in is the starting balance and every contribution.
        EXPECT_EQ(t(2, n + 1), moneyIn);
        EXPECT_EQ(t(4, n + 1), value);
        EXPECT_EQ(t(3, n + 1), value - moneyIn);
        if (!inflation) {
            EXPECT_EQ(t(3, n + 1), interest);
        }
    }

    AppState state;
};

// The window's defaults: the first years worked out in decimal, each amount rounded to the cent.
TEST_F(Plan401kCents, DefaultsFoot) {
    Load();
    const Plan401kResult r = CalculatePlan401k(state);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[2], (std::array<std::string, 5>{"1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"}));
    EXPECT_EQ(r.cells[4], (std::array<std::string, 5>{"3", "54,080.00", "4,867.20", "2,756.02", "30,316.22"}));
    ExpectFoots(r, false);
}

TEST_F(Plan401kCents, RandomPlansFoot) {
    std::mt19937 random(8126);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(std::to_string(i));
        Load();
        const bool inflation = pick(0, 1) == 1;
        state.InputValues(1) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 5000000)) * 10);
        state.InputValues(2) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 5000000)) * 100);
        for (int slot = 3; slot <= 6; ++slot) {
            state.InputValues(slot) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 1500)) * 100);
        }
        state.InputValues(7) =
            inflation ? Currency::FromUnits(static_cast<std::int64_t>(pick(1, 800)) * 100) : Currency();
        state.InputValues(8) = Currency::FromWhole(pick(0, 50));
        const Plan401kResult r = CalculatePlan401k(state);
        ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back().text);
        ExpectFoots(r, inflation);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace purselane
