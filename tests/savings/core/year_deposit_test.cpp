#include "savings/core/year_deposit.h"

#include "app/core/field_rules.h"
#include "savings/core/savings_plan.h"

#include "app/core/text.h"

#include <gtest/gtest.h>

#include <cmath>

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
        state.Mode = SavingsMode::Single;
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

// Insert puts in the amount's worth at the start of the year, amount / (1 + rate) to the cent, worked out by
// hand: 1,278.00 / 1.12 = 1,141.0714...; 1,290.00 / 1.12 = 1,151.7857...; 415.13 / 1.07 = 387.9719...;
// 31,645,312.50 / 1.10125 = 28,735,811.5777...
TEST_F(YearDeposit, InsertPutsInTheWorthAtTheStartOfTheYear) {
    struct Case {
        double deposit;
        double rate;
        Invested invested;
        Currency insert;
        std::string note;
    };
    const Case cases[] = {
        {100, 12, Invested::Monthly, Currency::FromDouble(1141.07),
         "Insert puts in $1,141.07, its worth at the start of the year"},
        {300, 12, Invested::Quarterly, Currency::FromDouble(1151.79),
         "Insert puts in $1,151.79, its worth at the start of the year"},
        {33.33, 7, Invested::Monthly, Currency::FromDouble(387.97),
         "Insert puts in $387.97, its worth at the start of the year"},
        {2500000, 10.125, Invested::Monthly, Currency::FromDouble(28735811.58),
         "Insert puts in $28,735,811.58, its worth at the start of the year"},
    };
    for (const Case& c : cases) {
        state.InputValues(8) = Currency::FromDouble(c.deposit);
        state.InputValues(7) = Currency::FromDouble(c.rate);
        const YearDepositResult r = ComputeYearDeposit(state, c.invested);
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.InsertAmount, c.insert) << c.deposit << " at " << c.rate;
        EXPECT_EQ(r.InsertNote, c.note);
        EXPECT_EQ(InsertYearAmount(state, r.InsertAmount),
                  RightJustifyValue("$" + FormatPattern(c.insert, "####,,###.00"), 13));
        EXPECT_EQ(state.InputValues(2), c.insert);
    }
    // To the cent, a tie to the even cent: at 100 % 0.05 is worth 0.025 and 0.03 is worth 0.015 at the start.
    EXPECT_EQ(StartOfYearWorth(Currency::FromDouble(0.05), Currency::FromWhole(100)), Currency::FromDouble(0.02));
    EXPECT_EQ(StartOfYearWorth(Currency::FromDouble(0.03), Currency::FromWhole(100)), Currency::FromDouble(0.02));
}

// The savings window invests the annual amount at the start of each year at its own rate. 100 a month at 12 %
// put in as 1,278.00, the amount at the end of the year, earned that year's interest twice: year 10 came to
// 25,118.56, more than the 23,233.91 that 100 a month compounded monthly at 1 % comes to. Put in at its worth at
// the start of the year it lies between that and the same deposits compounded monthly at 12 % a year.
TEST_F(YearDeposit, InsertedAmountGrowsAsTheMonthlyDepositsDo) {
    state.InputValues(8) = Currency::FromWhole(100);
    state.InputValues(7) = Currency::FromWhole(12);
    InsertYearAmount(state, ComputeYearDeposit(state, Invested::Monthly).InsertAmount);
    state.InputValues(1) = Currency();
    state.InputValues(3) = Currency::FromWhole(12);
    state.InputValues(4) = Currency::FromWhole(10);
    SavingsLines lines;
    ASSERT_TRUE(CalculateSavings(state, lines).completed);
    const double year10 = state.WorkTable(4, 10).ToDouble();

    // 120 deposits of 100, each at the start of its month.
    const auto monthly = [](double monthlyRate) {
        double value = 0;
        for (int month = 1; month <= 120; ++month) {
            value = (value + 100) * (1 + monthlyRate);
        }
        return value;
    };
    EXPECT_EQ(FormatPattern(monthly(0.01), "####,,###.00"), "23,233.91");
    EXPECT_LT(year10, monthly(0.01));
    EXPECT_GT(year10, monthly(std::pow(1.12, 1.0 / 12) - 1));
    // The year rows by hand, to the ten-thousandth: (value + 1,141.07) x 1.12 each year.
    double value = 0;
    for (int year = 1; year <= 10; ++year) {
        value = std::round((value + 1141.07) * 1.12 * 10000) / 10000;
    }
    EXPECT_EQ(FormatPattern(state.WorkTable(4, 10), "####,,###.00"), FormatPattern(value, "####,,###.00"));
    EXPECT_EQ(FormatPattern(state.WorkTable(4, 10), "####,,###.00"), "22,427.26");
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
