/*
 * Checks the calculation that turns a deposit made several times a year into the amount reached at
 * the end of the year. It shares the AppState of the savings plan: the rate goes into slot 7 and
 * the deposit into slot 8, ComputeYearDeposit works from them, InsertYearAmount stores the result
 * in slot 2 as the plan's annual amount, and LeaveYearDeposit clears slots 7 and 8. A zero rate
 * and an amount beyond the money range both come back as not computed.
 */
#include "savings/core/year_deposit.h"

#include "app/core/field_rules.h"
#include "savings/core/savings_plan.h"

#include <gtest/gtest.h>

namespace {

using namespace purselane;

struct DepositCase {
    double deposit;
    double rate;
    Invested invested;
    std::string shown; // ResultAnt
};

class YearDeposit : public ::testing::Test {
protected:
    void SetUp() override {
        state.CurrencySymbol = "$";
        state.Mode = 1;
        LoadSavingsState(state);
    }
    AppState state;
};

// D x k + D x rate x (k + 1) / 2, worked out by hand: 100 x 12 + 100 x 0.12 x 13 / 2 = 1,278.00; 300 x 4 +
// 300 x 0.12 x 5 / 2 = 1,290.00; 600 x 2 + 600 x 0.12 x 3 / 2 = 1,308.00; 100 x 12 + 100 x 0.05 x 6.5 =
// 1,232.50; 33.33 x 12 + 33.33 x 0.07 x 6.5 = 415.12515, a tie held as 415.1252 (even), 415.13 in cents.
TEST_F(YearDeposit, WorkedExamples) {
    // The first of k deposits earns for the whole year and the last for 1 / k of it; these shares
    // add up to (k + 1) / 2, or 6.5 for monthly deposits. The last case fills all 14 places:
    // 30,000,000 + 2,500,000 x 0.10125 x 6.5 = 31,645,312.50.
    const DepositCase cases[] = {
        {100, 12, Invested::Monthly, "    $1,278.00"},      {300, 12, Invested::Quarterly, "    $1,290.00"},
        {600, 12, Invested::Semiannually, "    $1,308.00"}, {100, 5, Invested::Monthly, "    $1,232.50"},
        {33.33, 7, Invested::Monthly, "      $415.13"},     {2500000, 10.125, Invested::Monthly, "$31,645,312.50"},
    };
    for (const DepositCase& c : cases) {
        state.InputValues(8) = Currency::FromDouble(c.deposit);
        state.InputValues(7) = Currency::FromDouble(c.rate);
        const YearDepositResult r = ComputeYearDeposit(state, c.invested);
        EXPECT_TRUE(r.computed);
        EXPECT_EQ(r.ResultAnt, c.shown) << c.deposit << " at " << c.rate;
    }
    // The amount itself is in cents, not just its display: 415.1252 has become 415.13.
    EXPECT_EQ(YearAmountOf(Currency::FromDouble(33.33), Currency::FromWhole(7), Invested::Monthly),
              Currency::FromDouble(415.13));
    // Half up to cents: 0.01 a quarter at 20 % is 0.04 + 0.01 x 0.2 x 2.5 = 0.045, which goes up.
    EXPECT_EQ(YearAmountOf(Currency::FromDouble(0.01), Currency::FromWhole(20), Invested::Quarterly),
              Currency::FromDouble(0.05));
}

TEST_F(YearDeposit, RateZeroInsertAndExit) {
    state.InputValues(8) = Currency::FromWhole(100);
    const YearDepositResult none = ComputeYearDeposit(state, Invested::Quarterly);
    EXPECT_FALSE(none.computed);
    EXPECT_EQ(none.YearAmount, Currency());
    // Inserting the zero result still replaces the 1,000.00 that loading had put in slot 2.
    EXPECT_EQ(InsertYearAmount(state, none.YearAmount), "         $.00");
    EXPECT_EQ(state.InputValues(2), Currency());

    state.InputValues(7) = Currency::FromWhole(12);
    const YearDepositResult monthly = ComputeYearDeposit(state, Invested::Monthly);
    EXPECT_EQ(InsertYearAmount(state, monthly.YearAmount), "    $1,278.00");
    EXPECT_EQ(state.InputValues(2), Currency::FromWhole(1278));

    LeaveYearDeposit(state);
    EXPECT_EQ(state.InputValues(7), Currency());
    EXPECT_EQ(state.InputValues(8), Currency());
    EXPECT_EQ(FieldDisplayText(FieldRuleFor("YearSaveCalc", "inRate"), Currency::FromDouble(7.5), "$"),
              "           7.50%");
    EXPECT_EQ(InvestedCaption(Invested::Semiannually), "Semiannually");
}

TEST_F(YearDeposit, AmountOutsideTheMoneyRangeIsAFailure) {
    // One deposit fits the range but twelve do not. The rate is above zero to keep this apart from
    // the zero-rate outcome, which has computed false as well.
    state.InputValues(8) = Currency::FromDouble(900000000000000);
    state.InputValues(7) = Currency::FromWhole(20);
    const YearDepositResult r = ComputeYearDeposit(state, Invested::Monthly);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.errorTitle, "Help");
    EXPECT_EQ(r.errorText, "Wrong entry, try again");
}

} // namespace
