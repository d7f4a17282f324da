/*
 * Runs CalculateMortgage over worked loans and compares its labels, grid texts, work table values
 * and messages with expected figures. The fixture owns one AppState, which serves as input and
 * also receives results such as RowCount, WorkTable and ReportPages, so what a run leaves behind
 * is tested along with what it returns. A test loads the defaults, changes inputs, then
 * calculates; loading again discards those changes, which is why loops over cases reload first.
 * Several tests calculate twice on the same state to show that two display modes or two ways of
 * making texts agree. The closing test checks the load values by themselves.
 */
#include "app/core/index_error.h"
#include "app/core/text.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace purselane {
namespace {

using Row = std::array<std::string, 6>;

// GoogleTest builds a new fixture object for each test, so state does not carry over between
// tests. Within one test it does, from one Calc to the next, until Load replaces it.
class Amortization : public ::testing::Test {
protected:
    void SetUp() override { Load(LoanKindCode::Mortgage); }

    // Starts from an empty AppState so that nothing a former case set survives. LoanKind has to be
    // in place before LoadMortgageState, which takes the default principal and term from it:
    // 100,000 over 25 years for the mortgage, 20,000 over 4 years for the loan.
    void Load(int loanKind) {
        state = AppState{};
        state.CurrencySymbol = "$";
        state.LoanKind = static_cast<Integer>(loanKind);
        state.FirstPaymentDate = MakeDate(2027, 1, 15);
        LoadMortgageState(state);
        // Must follow LoadMortgageState, which sets Mode to Annual. Set earlier, it would be
        // overwritten, and the tests that count payment rows would get yearly ones.
        state.Mode = MortgageDisplay::All;
    }

    // The parameters come frequency first, but the options are filled compounding first, so the
    // two are swapped on the way. Calc(a) therefore changes how often payments are made and leaves
    // the compounding monthly.
    MortgageResult Calc(std::string_view frequency = MonthlyText, std::string_view compounding = MonthlyText) {
        return CalculateMortgage(state, {std::string(compounding), std::string(frequency)}, dateForm);
    }

    // Column 1 takes the year and column 2 the amount. The year range is refreshed from the term
    // now in state and the count is redone after the write, so a test that changes the term later
    // has to repeat both steps itself. Amounts already entered for other years stay.
    void SetExtra(int year, double amount) {
        state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
        state.ExtraPayments(1, year) = Currency::FromWhole(year);
        state.ExtraPayments(2, year) = Currency::FromDouble(amount);
        CountExtraPayments(state);
    }

    // Calc reads its inputs here and writes results back, so values needed from one run have to be
    // copied before the next.
    AppState state;
    ShortDateForm dateForm; // M/D/YYYY
};

struct SummaryCase {
    const char* name;
    std::function<void(AppState&)> setup;
    std::string_view frequency;
    std::string_view compounding;
    // Expected number of payment rows; 0 leaves both the row count and RowCount unchecked.
    int rows;
    // The seven labels; an empty text is not checked.
    MortgageLabels labels;
};

TEST_F(Amortization, SummaryLabelsOfTheWorkedExamples) {
    const auto none = [](AppState&) {};
    // The periodic rates can be checked by hand from 10.125 % a year. Monthly: 0.10125 / 12 =
    // 0.0084375. Semiannual compounding: 1.050625 ^ (1 / 6) - 1 = 0.00826484. Biweekly with
    // monthly compounding: 1.0084375 ^ (12 / 26.07142857) - 1 = 0.00387476. The years to the end
    // are rows divided by payments per year: 482 / 26 = 18.54, 595 / 24 = 24.79, 600 / 26 = 23.08.
    const std::vector<SummaryCase> cases = {
        {"default mortgage",
         none,
         MonthlyText,
         MonthlyText,
         300,
         {"Normal", "0.0084375", "          12", "       25.00", "     $917.53", " $275,258.20", "        $.00"}},
        {"biweekly accelerated",
         none,
         " Biweekly(Acc)",
         MonthlyText,
         482,
         {"365", "0.00387476", "          26", "       18.54", "     $458.76", "", "  $54,396.46"}},
        {"semiannual compounding",
         none,
         MonthlyText,
         "   Semiannual",
         300,
         {"Normal", "0.00826484", "          12", "       25.00", "     $902.91", "", ""}},
        // Half the monthly payment at the semimonthly rate, ending long before the 26 T scheduled payments.
        {"semimonthly",
         none,
         SemimonthlyText,
         MonthlyText,
         595,
         {"365", "", "          24", "       24.79", "     $458.76", "", ""}},
        {"days 365.25",
         [](AppState& s) { ApplyDaysChoice(s, DaysChoiceCode::Days365Quarter); },
         "      2 Weeks",
         MonthlyText,
         0,
         {"365.25", "", "          26", "", "", "", ""}},
        // Without interest the payment is the principal spread over the months, divided by the frequency.
        {"no interest",
         [](AppState& s) { s.InputValues(2) = Currency(); },
         MonthlyText,
         MonthlyText,
         300,
         {"Normal", "0", "          12", "       25.00", "     $333.33", " $100,000.00", "        $.00"}},
        {"no interest accelerated",
         [](AppState& s) { s.InputValues(2) = Currency(); },
         " Biweekly(Acc)",
         MonthlyText,
         600,
         {"365", "0", "          26", "       23.08", "     $166.67", " $100,000.00", "        $.00"}},
        // A total paid wider than its label shows whole.
        {"total paid over a million",
         [](AppState& s) { s.InputValues(1) = Currency::FromWhole(400000); },
         MonthlyText,
         MonthlyText,
         300,
         {"", "", "", "", "   $3,670.11", "$1,101,032.79", ""}},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each setup changes state in place, so without reloading, the zero rate of one case would
        // reach the cases after it.
        Load(LoanKindCode::Mortgage);
        c.setup(state);
        const MortgageResult r = Calc(c.frequency, c.compounding);
        ASSERT_TRUE(r.completed);
        if (c.rows > 0) {
            EXPECT_EQ(r.dataRows, c.rows);
            // In the payment display RowCount is one more than the number of data rows.
            EXPECT_EQ(state.RowCount, c.rows + 1);
        }
        const auto check = [](const std::string& expected, const std::string& actual) {
            if (!expected.empty()) {
                EXPECT_EQ(actual, expected);
            }
        };
        check(c.labels.InDays, r.labels.InDays);
        check(c.labels.PeriodicR, r.labels.PeriodicR);
        check(c.labels.NumPmtsYear, r.labels.NumPmtsYear);
        check(c.labels.EndMortYear, r.labels.EndMortYear);
        check(c.labels.InMonthPI, r.labels.InMonthPI);
        check(c.labels.AllPayments, r.labels.AllPayments);
        check(c.labels.TotSavd, r.labels.TotSavd);
    }
}

TEST_F(Amortization, DefaultMortgageTable) {
    const MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(FormatPattern(r.figures.monthlyRate, "0.########"), "0.0084375");
    // The discount is what one unit due after 300 months is worth today, 1.0084375 ^ -300. The
    // payment follows from it: 843.75 / (1 - 0.08040885) = 917.527, shown as $917.53.
    EXPECT_EQ(FormatPattern(r.figures.discount, "0.########"), "0.08040885");
    EXPECT_EQ(r.column0Header, "  Payment   No.  Year");
    // Row 0 is the heading and rows 1 to 300 the payments; a blank row, the totals in row 302 and
    // one more row make 304.
    EXPECT_EQ(r.gridRows, 304);
    EXPECT_EQ(r.cells[0], (Row{"  Payment   No.  Year", "Interest Payment", "Principal Payment", "Remaining Balance",
                               "Cumulative Interest", "Cumulative Principal"}));
    // First month's interest is 100,000 x 0.0084375 = 843.75. The rest of the 917.53 payment,
    // 73.78, is principal and comes off the balance.
    EXPECT_EQ(r.cells[1], (Row{"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}));
    // Payment 13 is the first of year 2, as the year goes up after every 12 payments.
    EXPECT_EQ(r.cells[13][0], "  13       2");
    // The last row is settled: no balance left, and the principal paid is exactly the principal.
    EXPECT_EQ(r.cells[300][0], " 300      25");
    // The rows carry more decimals than they show. 300 x 917.53 would be 275,259.00, while the
    // cumulative interest and principal add up to 275,258.20, the total the summary label gives.
    // Rounding the payment to cents before building the table would break this agreement.
    EXPECT_EQ(r.cells[300][1], "7.68");
    EXPECT_EQ(r.cells[300][2], "909.86");
    EXPECT_EQ(r.cells[300][3], ".00");
    EXPECT_EQ(r.cells[300][4], "175,258.20");
    EXPECT_EQ(r.cells[300][5], "100,000.00");
    EXPECT_EQ(r.cells[301], Row{});
    EXPECT_EQ(r.cells[302], (Row{"Total:", "", "", "$.00", "$175,258.20", "$100,000.00"}));

    EXPECT_EQ(state.PaymentsPerYear, 12);
    EXPECT_DOUBLE_EQ(state.YearsToPayoff, 25.0);
    EXPECT_EQ(state.CurrentIndex, 300);
    EXPECT_EQ(state.GraphTitle, "Mortgage balance at start of each Year");
    // WorkTable is indexed column first, then row. Comparing the Currency value shows that the
    // settled principal is exact, not merely equal once formatted to cents.
    EXPECT_EQ(state.WorkTable(6, 300), Currency::FromWhole(100000));
    EXPECT_EQ(state.ReportPages(1), "");
    EXPECT_EQ(state.ExtraAppliedCount, 0);
}

// An amount for year 2 goes into that year's first payment, number 13. Its principal would be
// 81.60 without the extra, so 5,081.60 is expected, and payment 12 keeps its 80.92. The loan ends
// 49 payments sooner: 251 / 12 = 20.92 years.
TEST_F(Amortization, AdditionalPaymentAtTheStartOfAYear) {
    SetExtra(2, 5000);
    const MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[12][2], "80.92");
    EXPECT_EQ(r.cells[13][2], "5,081.60");
    EXPECT_EQ(r.dataRows, 251);
    EXPECT_EQ(r.labels.EndMortYear, "       20.92");
    EXPECT_EQ(r.labels.TotSavd, "  $40,194.25");

    // The table's own 251 + 4 rows are followed by one row for the amount entered and four more
    // for the list's heading and spacing. Totals stand at 251 + 2, the heading at 251 + 4 and the
    // first year at 251 + 6.
    EXPECT_EQ(r.gridRows, 251 + 4 + 1 + 4);
    EXPECT_EQ(r.cells[253][0], "Total:");
    EXPECT_EQ(r.cells[255], (Row{"Additional ", "Payments  ", "Applied  ", "", "", ""}));
    EXPECT_EQ(r.cells[257], (Row{"Year    2", "", "5,000.00", "", "", ""}));
    EXPECT_EQ(state.ReportPages(1), "Additional  Payments     Applied\r\n\r\n"
                                    " Year     2              5,000.00\r\n");
    EXPECT_EQ(state.ExtraAppliedCount, 1);
}

TEST_F(Amortization, WithoutGridTextsTheStateIsTheSame) {
    SetExtra(2, 5000);
    const MortgageResult full = Calc();
    // Copied now because the next calculation runs on the same state and writes ReportPages again.
    const std::string list = state.ReportPages(1);
    // The empty options have to give the same loan as Calc's defaults, monthly payments with
    // monthly compounding, or the comparisons with the full run would fail. Skip drops the cell
    // texts only: row counts, labels, the report list and the counters are still expected.
    const MortgageResult bare = CalculateMortgage(state, {}, dateForm, GridTexts::Skip);
    EXPECT_TRUE(bare.cells.empty());
    EXPECT_EQ(bare.gridRows, full.gridRows);
    EXPECT_EQ(bare.dataRows, 251);
    EXPECT_EQ(bare.labels.TotSavd, full.labels.TotSavd);
    EXPECT_EQ(bare.labels.EndMortYear, full.labels.EndMortYear);
    EXPECT_EQ(state.ReportPages(1), list);
    EXPECT_EQ(state.ExtraAppliedCount, 1);
    EXPECT_EQ(state.RowCount, 252);
}

// The texts made as the grid asks for them are the texts made at once, every cell of every row: the payments,
// the years, the dates, the totals and the list of additional payments under them.
TEST_F(Amortization, TextsWhenShownAreTheTextsMadeAtOnce) {
    struct Case {
        const char* name;
        int mode;
        Integer dates;
        // Year that receives an additional 5,000; 0 enters none.
        int extraYear;
    };
    for (const Case& c : {Case{"every payment", MortgageDisplay::All, Flag::Off, 0},
                          Case{"every payment with an additional one", MortgageDisplay::All, Flag::Off, 2},
                          Case{"the years with an additional payment", MortgageDisplay::Annual, Flag::Off, 3},
                          Case{"the payment dates", MortgageDisplay::All, Flag::On, 0}}) {
        Load(LoanKindCode::Mortgage);
        // Mode and ShowDates are set after Load, since loading resets both.
        state.Mode = static_cast<Integer>(c.mode);
        state.ShowDates = c.dates;
        if (c.extraYear > 0) {
            SetExtra(c.extraYear, 5000);
        }
        const MortgageResult made = Calc();
        const std::string list = state.ReportPages(1);
        const MortgageResult shown = CalculateMortgage(state, {}, dateForm, GridTexts::WhenShown);
        ASSERT_TRUE(made.completed && shown.completed) << c.name;
        // In this mode cells stays empty, and the texts come from gridCells.text, one cell per
        // call. The calls below are made before state changes again, so the test says nothing
        // about texts asked for after a later change.
        EXPECT_TRUE(shown.cells.empty()) << c.name;
        EXPECT_EQ(shown.labels.TotSavd, made.labels.TotSavd) << c.name;
        EXPECT_EQ(state.ReportPages(1), list) << c.name;
        ASSERT_EQ(shown.gridCells.rows, static_cast<int>(made.cells.size())) << c.name;
        ASSERT_EQ(shown.gridCells.cols, 6) << c.name;
        // Asked from the end up, as a copy or a scroll to the end may ask first.
        for (int row = shown.gridCells.rows - 1; row >= 0; --row) {
            for (int col = 0; col < 6; ++col) {
                ASSERT_EQ(shown.gridCells.text(row, col), made.cells[static_cast<std::size_t>(row)][col])
                    << c.name << ", cell " << row << ", " << col;
            }
        }
    }
}

TEST_F(Amortization, OnlyAppliedAdditionalPaymentsAreListed) {
    ASSERT_TRUE(Calc().completed);
    // Taken from a run without extras, so that payment 25 can later be checked as its ordinary
    // principal plus exactly 90,000.
    const Currency principal25 = state.WorkTable(3, 25);
    // Year 2's amount is not smaller than the balance at its start less the previous principal: it is
    // skipped. Year 3's goes into payment 25. The table then ends before year 24 starts.
    SetExtra(2, 99000);
    SetExtra(3, 90000);
    SetExtra(24, 250);
    ASSERT_EQ(state.ExtraPaymentCount, 3);
    const MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[13][2], "81.60");
    EXPECT_EQ(state.WorkTable(3, 25), principal25 + Currency::FromWhole(90000));
    // Year 24 would start with payment 23 x 12 + 1 = 277. A table of fewer than 276 rows ends
    // before it, so the 250 has no payment to go into.
    ASSERT_LT(r.dataRows, 23 * 12);
    ASSERT_EQ(r.applied, (std::vector<AppliedExtraPayment>{{3, Currency::FromWhole(90000)}}));
    const auto k = static_cast<std::size_t>(r.dataRows);
    // Room is made for the three amounts entered, not for the one applied. The applied year stands
    // first in the list and the row after it stays blank.
    EXPECT_EQ(r.gridRows, std::max(23, r.dataRows + 4) + 3 + 4);
    EXPECT_EQ(r.cells[k + 6], (Row{"Year    3", "", "90,000.00", "", "", ""}));
    EXPECT_EQ(r.cells[k + 7], Row{});
    EXPECT_EQ(state.ReportPages(1), "Additional  Payments     Applied\r\n\r\n"
                                    " Year     3             90,000.00\r\n");
    EXPECT_EQ(state.ExtraAppliedCount, 1);
}

// Yearly rows are the sums of the payment rows of their year; the last year holds the partial year.
TEST_F(Amortization, AnnualDisplayAddsUpTheYearsPayments) {
    struct Case {
        const char* name;
        int loanKind;
        std::function<void(AppState&)> setup;
        std::string_view frequency;
        int years;
    };
    const std::vector<Case> cases = {
        {"biweekly accelerated, 18.54 years", 1, [](AppState&) {}, " Biweekly(Acc)", 19},
        // 108 payments leave a balance, so the table is not settled; rows past the last payment still hold
        // the 300-row table computed first and must not be added in.
        {"unsettled loan of 50 months", 2,
         [](AppState& s) {
             s.InputValues(3) = LoanYearsFromMonths(50);
             ApplyDaysChoice(s, DaysChoiceCode::Days360);
         },
         "      2 Weeks", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.loanKind);
        ASSERT_TRUE(Calc().completed);
        c.setup(state);
        const MortgageResult all = Calc(c.frequency);
        ASSERT_TRUE(all.completed);
        // Read after Calc, which derives it from the frequency text.
        const int perYear = state.PaymentsPerYear;
        // The payment rows are copied out because the annual run below works on the same state and
        // may write WorkTable anew. Indexes match WorkTable's: rows count from 1, and columns 2 to
        // 6 hold interest, principal, balance, cumulative interest and cumulative principal.
        std::vector<std::array<Currency, 7>> payments(static_cast<std::size_t>(all.dataRows) + 1);
        for (int i = 1; i <= all.dataRows; ++i) {
            for (int col = 2; col <= 6; ++col) {
                payments[static_cast<std::size_t>(i)][static_cast<std::size_t>(col)] = state.WorkTable(col, i);
            }
        }

        state.Mode = MortgageDisplay::Annual;
        const MortgageResult annual = Calc(c.frequency);
        ASSERT_TRUE(annual.completed);
        EXPECT_EQ(annual.dataRows, c.years);
        EXPECT_EQ(annual.column0Header, " Payment  Year");
        EXPECT_EQ(annual.cells[1][0], "   1");
        for (int year = 1; year <= c.years; ++year) {
            SCOPED_TRACE(year);
            Currency interest, principal;
            int last = 0;
            // The upper bound is cut at the last payment for a partial year. With 482 biweekly
            // payments, year 19 covers 469 to 482, 14 payments instead of 26.
            for (int i = (year - 1) * perYear + 1; i <= std::min(year * perYear, all.dataRows); ++i) {
                interest += payments[static_cast<std::size_t>(i)][2];
                principal += payments[static_cast<std::size_t>(i)][3];
                last = i;
            }
            // Interest and principal are added up over the year, but the balance and the two
            // cumulative columns are running values, so the yearly row takes them from the year's
            // last payment.
            const auto& lastPayment = payments[static_cast<std::size_t>(last)];
            EXPECT_EQ(
                annual.cells[static_cast<std::size_t>(year)],
                (Row{RightJustify(std::to_string(year), 4), FormatPattern(interest, "####,,###.00"),
                     FormatPattern(principal, "####,,###.00"), FormatPattern(lastPayment[4], "####,,###.00"),
                     FormatPattern(lastPayment[5], "####,,###.00"), FormatPattern(lastPayment[6], "####,,###.00")}));
        }
        // The totals stand two rows below the last data row in either display, and their texts
        // must not depend on the display chosen.
        EXPECT_EQ(annual.cells[static_cast<std::size_t>(c.years + 2)],
                  all.cells[static_cast<std::size_t>(all.totalsRow)]);
        EXPECT_EQ(annual.labels.AllPayments, all.labels.AllPayments);
    }
    EXPECT_EQ(state.GraphTitle, "Personal Loan balance at start of each Year");
}

// Month ends show how dates are derived: from the first date, not from the row before. After 1/31
// comes 2/28 and then 3/31 again; stepping on from 2/28 would give 3/28. In the same way 2/29/2028
// falls back to 2/28 in common years and returns to 2/29 in 2032.
TEST_F(Amortization, PaymentDates) {
    struct Case {
        const char* name;
        std::string_view frequency;
        int mode;
        DateNumber first;
        std::string header;
        std::vector<std::string> dates; // column 0 of rows 1, 2, ...
    };
    const std::vector<Case> cases = {
        {"monthly across month ends",
         MonthlyText,
         MortgageDisplay::All,
         MakeDate(2027, 1, 31),
         " Payment  Date",
         {"1/31/2027", "2/28/2027", "3/31/2027", "4/30/2027"}},
        {"two weeks",
         "      2 Weeks",
         MortgageDisplay::All,
         MakeDate(2027, 1, 15),
         " Payment  Date",
         {"1/15/2027", "1/29/2027", "2/12/2027"}},
        {"weekly accelerated",
         "   Weekly(Acc)",
         MortgageDisplay::All,
         MakeDate(2027, 12, 28),
         " Payment  Date",
         {"12/28/2027", "1/4/2028", "1/11/2028"}},
        // Odd payments fall on the monthly dates, each even one two weeks after the one before.
        {"semimonthly",
         SemimonthlyText,
         MortgageDisplay::All,
         MakeDate(2027, 1, 31),
         " Payment  Date",
         {"1/31/2027", "2/14/2027", "2/28/2027", "3/14/2027", "3/31/2027", "4/14/2027"}},
        {"annual rows",
         " Biweekly(Acc)",
         MortgageDisplay::Annual,
         MakeDate(2028, 2, 29),
         " Payment  Year",
         {"2/29/2028", "2/28/2029", "2/28/2030", "2/28/2031", "2/29/2032"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(LoanKindCode::Mortgage);
        state.ShowDates = Flag::On;
        state.Mode = static_cast<Integer>(c.mode);
        state.FirstPaymentDate = c.first;
        const MortgageResult r = Calc(c.frequency);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.column0Header, c.header);
        // Row 0 of the grid is the heading, so date i belongs to row i + 1. Only the first few
        // rows are listed and compared.
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(r.cells[i + 1][0], c.dates[i]) << "row " << i + 1;
        }
    }
}

TEST_F(Amortization, DaysInYearOptions) {
    // The periods per year follow from the days: 364 / 14 = 26 and 364 / 7 = 52. With 365 days
    // they are 26.07142857 and 52.14285714, compared below without tolerance, so the eight
    // decimals matter.
    ApplyDaysChoice(state, DaysChoiceCode::Days364);
    EXPECT_EQ(state.DaysInYear, 364.0);
    EXPECT_EQ(state.BiweeklyPerYear, 26.0);
    EXPECT_EQ(state.WeeklyPerYear, 52.0);
    EXPECT_EQ(state.DaysChoice, DaysChoiceCode::Days364);
    // With exactly 26 periods a year, a 2-week payment at the 2-week rate is 12 / 26 of the monthly one at
    // the rate of 12 / 26 of a month.
    const MortgageResult r = Calc("      2 Weeks");
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.labels.InDays, "364");
    // The share is taken before rounding: 917.527 x 12 / 26 = 423.474. Starting from the rounded
    // 917.53 would give 423.475 and show $423.48.
    EXPECT_EQ(r.labels.InMonthPI, "     $423.47");

    // Loading again on the same state has to undo the 364-day choice.
    LoadMortgageState(state);
    EXPECT_EQ(state.DaysChoice, DaysChoiceCode::Days365);
    EXPECT_EQ(state.BiweeklyPerYear, 26.07142857);
    EXPECT_EQ(state.WeeklyPerYear, 52.14285714);
}

TEST_F(Amortization, PersonalLoanTermInMonths) {
    Load(LoanKindCode::Loan);
    EXPECT_EQ(state.InputValues(1), Currency::FromWhole(20000));
    // The term is held in years for a loan too, although its end label below counts months: 4
    // years show as 48.00.
    EXPECT_EQ(state.InputValues(3), Currency::FromWhole(4));
    MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 48);
    EXPECT_EQ(r.labels.InMonthPI, "     $508.45");
    EXPECT_EQ(r.labels.EndMortYear, "       48.00");

    // 50 months are held as 4.1667 years and show again as 50.
    EXPECT_EQ(LoanYearsFromMonths(50), Currency::FromUnits(41667));
    EXPECT_EQ(LoanMonthsText(Currency::FromUnits(41667)), "              50");
    state.InputValues(3) = LoanYearsFromMonths(50);
    r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 50);
    EXPECT_EQ(r.labels.EndMortYear, "       50.00");
}

// With one payment the first row is also the last, so there is no earlier row to settle against.
// It pays the whole 20,000.00, with one month's interest of 20,000 x 0.0084375 = 168.75.
TEST_F(Amortization, OnePaymentLoanIsSettledAgainstThePrincipal) {
    Load(LoanKindCode::Loan);
    state.InputValues(3) = LoanYearsFromMonths(1);
    MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.dataRows, 1);
    EXPECT_EQ(r.cells[1][2], "20,000.00");
    EXPECT_EQ(r.cells[1][3], ".00");
    EXPECT_EQ(r.cells[1][5], "20,000.00");
    EXPECT_EQ(r.cells[3], (Row{"Total:", "", "", "$.00", "$168.75", "$20,000.00"}));
    // A table of less than half a year still has a yearly row to print and graph.
    state.Mode = MortgageDisplay::Annual;
    r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 1);
    // RowCount equals the data rows here, while the payment display counts one more.
    EXPECT_EQ(state.RowCount, 1);
}

// Without interest every payment is principal: the table ends with the payment that clears the balance, two
// payments a month for both semimonthly and accelerated biweekly payments, whatever the term.
TEST_F(Amortization, ZeroRateTableEndsWithThePaymentThatClearsTheBalance) {
    for (std::string_view frequency : {SemimonthlyText, std::string_view(" Biweekly(Acc)")}) {
        for (int months = 1; months <= 120; ++months) {
            SCOPED_TRACE(std::string(frequency) + " " + std::to_string(months) + " months");
            Load(LoanKindCode::Loan);
            state.InputValues(1) = Currency::FromWhole(1000);
            state.InputValues(2) = Currency();
            state.InputValues(3) = LoanYearsFromMonths(months);
            const MortgageResult r = Calc(frequency);
            ASSERT_TRUE(r.completed);
            ASSERT_EQ(r.dataRows, 2 * months);
            const auto last = static_cast<std::size_t>(r.dataRows);
            // A last payment of nothing would mean that the balance was already cleared one row
            // earlier and the table ran on too long.
            EXPECT_NE(r.cells[last][2], ".00");
            EXPECT_EQ(r.cells[last][3], ".00");
            EXPECT_EQ(r.cells[last][5], "1,000.00");
            // Checked for semimonthly payments only: 24 a year make 2 x months payments come out
            // at the term itself. Accelerated biweekly counts 26 a year, so 24 payments end after
            // 24 / 26 of a year, about 11.08 months rather than 12.
            if (frequency == SemimonthlyText) {
                EXPECT_EQ(r.labels.EndMortYear,
                          RightJustifyValue(FormatPattern(static_cast<double>(months), "###.00"), 12));
            }
        }
    }
    // The mortgage of five years: 120 rows, five years to the final payment, five yearly rows.
    Load(LoanKindCode::Mortgage);
    state.InputValues(1) = Currency::FromWhole(1000);
    state.InputValues(2) = Currency();
    state.InputValues(3) = Currency::FromWhole(5);
    MortgageResult r = Calc(SemimonthlyText);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 120);
    EXPECT_EQ(r.labels.EndMortYear, "        5.00");
    EXPECT_EQ(r.cells[122], (Row{"Total:", "", "", "$.00", "$.00", "$1,000.00"}));
    state.Mode = MortgageDisplay::Annual;
    r = Calc(SemimonthlyText);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 5);
    EXPECT_EQ(r.cells[5][3], ".00");
    // The row after the fifth year is blank, so the 120 payments do not spill into a sixth.
    EXPECT_EQ(r.cells[6], Row{});
}

// A loan's payment is computed for its whole months, so the payment shown is the one its rows make. At
// 10.125 % the one payment is 20,000.00 x m / (1 - 1 / (1 + m)) with m = 0.0084375, that is 20,000.00 x (1 + m):
// 20,168.75, what the row pays (with the discount factor rounded to eight decimals it was 20,168.76).
TEST_F(Amortization, LoanPaymentIsTheOneItsRowsMake) {
    struct Case {
        int months;
        std::int64_t percentUnits;
        const char* payment;
        const char* totalPaid;
    };
    // For the 7 months, 7 x 2,857.14 is only 19,999.98, yet the total paid must be 20,000.00: the
    // total comes from the settled table, not from the rounded label times the number of payments.
    const std::vector<Case> cases = {{1, 0, "  $20,000.00", "  $20,000.00"},
                                     {7, 0, "   $2,857.14", "  $20,000.00"},
                                     {1, 101250, "  $20,168.75", "  $20,168.75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        Load(LoanKindCode::Loan);
        state.InputValues(2) = Currency::FromUnits(c.percentUnits);
        state.InputValues(3) = LoanYearsFromMonths(c.months);
        const MortgageResult r = Calc();
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.dataRows, c.months);
        EXPECT_EQ(r.labels.InMonthPI, c.payment);
        EXPECT_EQ(r.labels.AllPayments, c.totalPaid);
        EXPECT_EQ(r.labels.EndMortYear, RightJustifyValue(FormatPattern(static_cast<double>(c.months), "###.00"), 12));
        if (c.months > 1) {
            // Without interest the first row's principal is the whole payment. The label is cut to
            // the cell's form by dropping its blanks and the dollar sign.
            EXPECT_EQ(r.cells[1][2], TrimBlanks(c.payment).substr(1));
        }
    }
}

// An amount kept for a year past a term typed shorter since is neither applied nor listed, and without an
// applied year there is no heading either.
TEST_F(Amortization, AdditionalPaymentPastTheTermIsNotListed) {
    // Entered while the term is still 25 years, so that year 25 is within range. The two steps
    // after the term change bring the year range and the count in line with 10 years, as SetExtra
    // does for a new amount.
    SetExtra(25, 1000);
    state.InputValues(3) = Currency::FromWhole(10);
    state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
    CountExtraPayments(state);
    for (int mode : {MortgageDisplay::Annual, MortgageDisplay::All}) {
        SCOPED_TRACE(mode);
        state.Mode = static_cast<Integer>(mode);
        const MortgageResult r = Calc();
        ASSERT_TRUE(r.completed);
        EXPECT_TRUE(r.applied.empty());
        // The grid has at least 23 rows: ten yearly rows need only 14 and are filled up to 23,
        // while 120 payments take 124.
        EXPECT_EQ(r.gridRows, std::max(23, r.dataRows + 4)); // no rows for a list that is not there
        for (const Row& row : r.cells) {
            EXPECT_NE(row[0], "Additional ");
        }
        EXPECT_EQ(state.ReportPages(1), "");
        EXPECT_EQ(state.ExtraAppliedCount, 0);
    }
}

// The longest table: 40 years x 52 weeks = 2080 payments. WorkTable's rows go up to 2100, so
// raising the term limit or the payments per year means enlarging the table as well.
TEST_F(Amortization, FortyYearsOfWeeklyPaymentsFitTheTable) {
    state.InputValues(3) = Currency::FromWhole(40);
    ApplyDaysChoice(state, DaysChoiceCode::Days360);
    const MortgageResult r = Calc("      1 Week");
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.dataRows, 2080);
    EXPECT_EQ(r.cells[2080][0], "2080      40");
    EXPECT_EQ(state.RowCount, 2081);
}

TEST_F(Amortization, TermOverFortyYears) {
    state.InputValues(3) = Currency::FromWhole(41);
    // A leftover count, so that the 0 expected below proves that the failed run cleared it.
    state.RowCount = 7;
    const MortgageResult r = Calc();
    EXPECT_FALSE(r.completed);
    // The limit adds its own message ahead of the general one; the failures in the next test give
    // the general one alone.
    EXPECT_EQ(r.messages, (std::vector<MortgageMessage>{{"Mortgage Tables", "Wrong entry, 40 Years limit."},
                                                        {"Help", "Wrong entry, try again"}}));
    EXPECT_TRUE(r.cells.empty());
    EXPECT_EQ(state.RowCount, 0);

    // The loan's limit is its term field's, in months.
    Load(LoanKindCode::Loan);
    state.InputValues(3) = Currency::FromWhole(40);
    EXPECT_TRUE(Calc().completed);
}

TEST_F(Amortization, FailuresEndWithWrongEntryAndAnEmptyGrid) {
    struct Case {
        const char* name;
        std::function<void(AppState&)> setup;
        std::string_view compounding;
    };
    // The changes themselves succeed, and the failure has to come from the calculation. For the
    // dates, 300 monthly payments from January 9990 would run to December 10014.
    const std::vector<Case> cases = {
        {"principal beyond the currency range",
         [](AppState& s) { s.InputValues(1) = Currency::FromWhole(900000000000000); }, MonthlyText},
        {"term of 0", [](AppState& s) { s.InputValues(3) = Currency(); }, MonthlyText},
        {"term of 0 without interest",
         [](AppState& s) {
             s.InputValues(3) = Currency();
             s.InputValues(2) = Currency();
         },
         MonthlyText},
        {"dates past the calendar",
         [](AppState& s) {
             s.ShowDates = Flag::On;
             s.FirstPaymentDate = MakeDate(9990, 1, 1);
         },
         MonthlyText},
        {"unknown compounding", [](AppState&) {}, "Weekly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(LoanKindCode::Mortgage);
        SetExtra(2, 5000);
        // A good run with an applied extra comes first, so that RowCount, ExtraAppliedCount and
        // ReportPages hold something. Otherwise the checks for 0 and empty text would pass even if
        // a failing run left them untouched.
        ASSERT_TRUE(Calc().completed);
        c.setup(state);
        const MortgageResult r = Calc(MonthlyText, c.compounding);
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.messages, (std::vector<MortgageMessage>{{"Help", "Wrong entry, try again"}}));
        EXPECT_TRUE(r.cells.empty());
        EXPECT_EQ(state.RowCount, 0);
        EXPECT_EQ(state.ExtraAppliedCount, 0);
        EXPECT_EQ(state.ReportPages(1), "");
    }
    // A released table is a bug of the program, not a wrong entry.
    Load(1);
    state.WorkTable.Release();
    // The index error has to leave CalculateMortgage. Catching it along with the input failures
    // would turn it into a result with completed false.
    EXPECT_INDEX_ERROR(Calc(MonthlyText, MonthlyText));
}

// Uses its own AppState, as the fixture's Load changes Mode after loading and would hide the
// loaded value. Mode and ShowDates are first set to the opposite of what loading gives, so a load
// that skipped them would show; FirstPaymentDate is the value that must survive.
TEST(MortgageOptions, LoadValuesOfTheTwoVariants) {
    AppState state;
    state.LoanKind = LoanKindCode::Loan;
    state.Mode = MortgageDisplay::All;
    state.ShowDates = Flag::On;
    state.FirstPaymentDate = MakeDate(2027, 3, 1);
    LoadMortgageState(state);
    EXPECT_EQ(state.Mode, MortgageDisplay::Annual);
    EXPECT_EQ(state.ShowDates, Flag::Off);
    EXPECT_EQ(state.CurrentIndex, 26);
    EXPECT_EQ(state.FirstPaymentDate, MakeDate(2027, 3, 1));
    // 101250 units are 10.125 %, the yearly rate behind the figures in the tests above.
    EXPECT_EQ(state.InputValues(2), Currency::FromUnits(101250));
    EXPECT_EQ(state.WorkTable.Upper(2), 2100);
    EXPECT_EQ(PrincipalLoadText(VariantOf(LoanKindCode::Loan), "$"), "   $20,000.00");
    EXPECT_EQ(PrincipalLoadText(VariantOf(LoanKindCode::Mortgage), "$"), "   $100,000.00");
    EXPECT_EQ(VariantOf(LoanKindCode::Loan).caption, "Personal Loan Tables");
    EXPECT_EQ(TermFieldText(1, Currency::FromWhole(30)), "              30");
}

} // namespace
} // namespace purselane
