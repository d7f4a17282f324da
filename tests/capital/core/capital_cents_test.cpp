// The capital required under the cent rule: the yearly investment in whole cents, each year's interest the
// rate times the value and that year's investment rounded to the cent, each value the one before it plus
// both, and the totals the sums of their columns.

#include "capital/core/capital_required.h"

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

class CapitalCents : public ::testing::Test {
protected:
    void Load() {
        state = AppState{};
        state.CurrencySymbol = "$";
        LoadCapitalState(state);
        state.CentRounding = Flag::On;
    }

    void ExpectFoots(const CapitalResult& r) {
        const Table<Currency>& t = state.WorkTable;
        const int n = r.years;
        Currency value;
        Currency invested;
        Currency interest;
        for (int year = 1; year <= n; ++year) {
            SCOPED_TRACE("year " + std::to_string(year));
            for (int c = 2; c <= 4; ++c) {
                ASSERT_TRUE(WholeCents(t(c, year))) << "column " << c << ": " << t(c, year).Units();
            }
            ASSERT_EQ(t(2, year), t(2, 1));
            ASSERT_EQ(value + t(2, year) + t(3, year), t(4, year));
            invested += t(2, year);
            interest += t(3, year);
            value = t(4, year);
        }
        EXPECT_EQ(t(2, n + 1), invested);
        EXPECT_EQ(t(3, n + 1), interest);
        EXPECT_EQ(t(4, n + 1), value);
        const std::array<std::string, 4>& totals = r.cells[static_cast<std::size_t>(r.totalsRow)];
        EXPECT_EQ(totals[2], "$" + FormatPattern(interest, "####,,##0.00"));
    }

    AppState state;
};

// The window's example (100,000.00 after 25 years at 20 %): 176.56 a year; the rows worked out in decimal.
TEST_F(CapitalCents, ExampleFoots) {
    Load();
    const CapitalResult r = CalculateCapital(state);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[1], (std::array<std::string, 4>{"1", "176.56", "35.31", "211.87"}));
    EXPECT_EQ(r.cells[3], (std::array<std::string, 4>{"3", "176.56", "128.54", "771.22"}));
    ExpectFoots(r);
}

TEST_F(CapitalCents, RandomGoalsFoot) {
    std::mt19937 random(9126);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(std::to_string(i));
        Load();
        state.InputValues(1) = Currency::FromUnits(static_cast<std::int64_t>(pick(1, 200000000)) * 10);
        state.InputValues(2) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 3000)) * 100);
        state.InputValues(3) = Currency::FromWhole(pick(1, 100));
        const CapitalResult r = CalculateCapital(state);
        ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back().text);
        ExpectFoots(r);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace purselane
