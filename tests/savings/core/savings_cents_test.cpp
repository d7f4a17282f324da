// The savings plan under the cent rule: every stored amount whole cents, each year's value the previous value
// plus the year's investment and interest (less the inflation share), and the columns adding up to the totals;
// a comparison line's totals are those of the same plan.

#include "savings/core/savings_plan.h"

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

class SavingsCents : public ::testing::Test {
protected:
    void Load(Integer mode) {
        state = AppState{};
        state.CurrencySymbol = "$";
        state.Mode = mode;
        LoadSavingsState(state);
        state.CentRounding = Flag::On;
        lines = SavingsLines{};
    }

    // Years 1 to M and the totals row M + 1 of the last plan.
    void ExpectFoots(int years, bool inflation) {
        const Table<Currency>& t = state.WorkTable;
        Currency invested;
        Currency interest;
        Currency value;
        for (int j = 1; j <= years; ++j) {
            SCOPED_TRACE("year " + std::to_string(j));
            for (int c = 2; c <= 4; ++c) {
                ASSERT_TRUE(WholeCents(t(c, j))) << "column " << c << ": " << t(c, j).Units();
            }
            if (!inflation) {
                ASSERT_EQ(value + t(2, j) + t(3, j), t(4, j));
            }
            invested += t(2, j);
            interest += t(3, j);
            value = t(4, j);
        }
        const int totals = years + 1;
        EXPECT_EQ(t(2, totals), invested);
        EXPECT_EQ(t(4, totals), value);
        EXPECT_EQ(t(3, totals), value - invested);
        if (!inflation) {
            // Without inflation the growth total is the interest column's sum.
            EXPECT_EQ(t(3, totals), interest);
        }
    }

    AppState state;
    SavingsLines lines;
};

// The window's example: 1,000.00 a year at 20 % over 25 years. Its interest cells, as shown, add up to the
// interest total shown under them.
TEST_F(SavingsCents, ExampleColumnsAddUpToTheTotalsShown) {
    Load(SavingsMode::Single);
    const SavingsResult r = CalculateSavings(state, lines);
    ASSERT_TRUE(r.completed);
    ExpectFoots(25, false);
    std::int64_t shownCents = 0;
    for (int row = 1; row <= 25; ++row) {
        const std::string& cell = r.cells[static_cast<std::size_t>(row)][2];
        std::string digits;
        for (char ch : cell) {
            if (ch >= '0' && ch <= '9') {
                digits += ch;
            }
        }
        shownCents += std::stoll(digits);
    }
    EXPECT_EQ("$" + FormatPattern(Currency::FromUnits(shownCents * 100), "####,,##0.00"), r.cells[27][2]);
    // 1,000.00 a year at 20 % with each year's interest rounded to the cent, worked out in decimal.
    EXPECT_EQ(r.cells[27][2], "$541,377.26");
    EXPECT_EQ(r.cells[27][3], "$566,377.26");
}

// Plans drawn at random, with and without inflation and yearly increases, in both modes: a comparison line
// holds the totals of the same plan computed on its own.
TEST_F(SavingsCents, RandomPlansFootInBothModes) {
    std::mt19937 random(4126);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 300; ++i) {
        const Currency lump = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 5000000)) * 10);
        const Currency annual = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 2000000)) * 10);
        const Currency rate = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 3000)) * 100);
        const int years = pick(1, 50);
        const bool inflation = pick(0, 1) == 1;
        const Currency inflationRate =
            inflation ? Currency::FromUnits(static_cast<std::int64_t>(pick(-500, 1000)) * 100) : Currency();
        const Currency increase = Currency::FromUnits(static_cast<std::int64_t>(pick(-500, 1000)) * 100);
        const auto enter = [&] {
            state.InputValues(1) = lump;
            state.InputValues(2) = annual;
            state.InputValues(3) = rate;
            state.InputValues(4) = Currency::FromWhole(years);
            state.InputValues(5) = inflationRate;
            state.InputValues(6) = increase;
        };
        SCOPED_TRACE(std::to_string(i));
        Load(SavingsMode::Single);
        enter();
        const SavingsResult plan = CalculateSavings(state, lines);
        ASSERT_TRUE(plan.completed);
        ExpectFoots(years, inflation);
        if (HasFatalFailure()) {
            return;
        }
        Load(SavingsMode::Comparison);
        enter();
        const SavingsResult line = CalculateSavings(state, lines);
        ASSERT_TRUE(line.completed);
        EXPECT_EQ(line.totals.invested, plan.totals.invested);
        EXPECT_EQ(line.totals.value, plan.totals.value);
        EXPECT_EQ(state.SummaryTable(5, 1), plan.totals.value);
    }
}

} // namespace
} // namespace purselane
