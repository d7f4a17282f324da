// The retirement projection under the cent rule, both withdrawal choices: every stored amount whole cents,
// each year's value the value before it plus the year's interest less what was withdrawn, and the columns
// adding up to the totals.

#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"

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

class RetirementCents : public ::testing::Test {
protected:
    void Load(WithdrawalChoice choice) {
        state = AppState{};
        state.CurrencySymbol = "$";
        LoadRetirementState(state);
        SetUpWithdrawalChoice(state, choice);
        state.CentRounding = Flag::On;
    }

    void ExpectFoots(const RetirementResult& r) {
        const Table<Currency>& t = state.WorkTable;
        const int n = r.years;
        Currency value = state.InputValues(1).RoundedToCents();
        Currency interest;
        Currency withdrawn;
        for (int year = 1; year <= n; ++year) {
            SCOPED_TRACE("year " + std::to_string(year));
            for (int c = 2; c <= 4; ++c) {
                ASSERT_TRUE(WholeCents(t(c, year))) << "column " << c << ": " << t(c, year).Units();
            }
            ASSERT_EQ(value + t(2, year) - t(3, year), t(4, year));
            interest += t(2, year);
            withdrawn += t(3, year);
            value = t(4, year);
        }
        EXPECT_EQ(t(2, n + 1), interest);
        EXPECT_EQ(t(3, n + 1), withdrawn);
        EXPECT_EQ(t(4, n + 1), value);
        const std::array<std::string, 4>& totals = r.cells[static_cast<std::size_t>(r.totalsRow)];
        EXPECT_EQ(totals[1], "$" + FormatPattern(interest, "####,,##0.00"));
        EXPECT_EQ(totals[2], "$" + FormatPattern(withdrawn, "####,,##0.00"));
    }

    AppState state;
};

// The fixed amount example (100,000.00 at 10 %, 1,000.00 a month): month by month at 0.0080, each month's
// interest rounded to the cent; the first year worked out in decimal.
TEST_F(RetirementCents, FixedAmountExample) {
    Load(WithdrawalChoice::FixedAmount);
    const RetirementResult r = CalculateRetirement(state);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.years, 17);
    EXPECT_EQ(r.cells[1], (std::array<std::string, 4>{"1", "9,491.54", "12,000.00", "97,491.54"}));
    ExpectFoots(r);
    EXPECT_EQ(state.WorkTable(4, 17), Currency());
}

// Plans drawn at random: percentages of the value over up to 50 years, and fixed monthly amounts until the
// capital is used up or for 50 years.
TEST_F(RetirementCents, RandomPlansFootInBothChoices) {
    std::mt19937 random(7126);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(std::to_string(i));
        const bool fixed = i % 2 == 1;
        Load(fixed ? WithdrawalChoice::FixedAmount : WithdrawalChoice::Percentage);
        const std::int64_t value = static_cast<std::int64_t>(pick(100000, 300000000)) * 10; // ten-thousandths
        state.InputValues(1) = Currency::FromUnits(value);
        state.InputValues(2) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 2000)) * 100);
        if (fixed) {
            // Up to a year's worth of the capital a month; past a twelfth of it the calculation refuses.
            state.InputValues(3) = Currency::FromUnits(pick(1, 1000) * (value / 12000));
        } else {
            state.InputValues(3) = Currency::FromUnits(static_cast<std::int64_t>(pick(0, 2500)) * 100);
            state.InputValues(4) = Currency::FromWhole(pick(1, 50));
        }
        const RetirementResult r = CalculateRetirement(state);
        ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back().text);
        ExpectFoots(r);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace purselane
