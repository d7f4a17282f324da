/*
 * Checks the printed retirement report and the help texts line by line. The fixture runs a real
 * calculation into an AppState, PrintRetirementReport reads that state, and PagesOf turns the
 * output into pages of plain strings that are compared with lines built by Place. Literal amounts
 * confirm the figures, while lines rebuilt from the WorkTable confirm which year stands where,
 * above all around a page break. Printing depends on a calculation having left rows in the state,
 * which one test checks separately. The help tests need no state, only the withdrawal choice and a
 * currency symbol.
 */
#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_help.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

using testing::Page;
using testing::PagesOf;
using testing::Place;
using testing::Rj;

const std::string Heading = " Year         Interest/Growth         Annual Income         Current Value";
const std::string Underscores = " " + std::string(72, '_');

// Builds the expected line from the same table the report prints, so it proves position and layout
// but not the amounts. Those are pinned by the literal lines in the two full-report tests.
std::string YearLine(const AppState& s, int i) {
    const Table<Currency>& t = s.WorkTable;
    return Place({{2, Rj(FormatPattern(t(1, i), "###"), 3)},
                  {17, Rj(FormatPattern(t(2, i), "####,,###.00"), 13)},
                  {39, Rj(FormatPattern(t(3, i), "####,,###.00"), 14)},
                  {61, Rj(FormatPattern(t(4, i), "####,,###.00"), 13)}});
}

class RetirementReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.CurrencySymbol = "$";
        state.PrintHeaderText = "Our retirement";
        LoadRetirementState(state);
    }
    // Returns void because ASSERT_TRUE may only be used in such functions; a failure there ends
    // this helper, not the test. As in any use of this setup, the choice comes first, since it
    // resets some of the slots written next.
    void Percentage(double value, double rate, double drawn, int years) {
        SetUpWithdrawalChoice(state, WithdrawalChoice::Percentage);
        state.InputValues(1) = Currency::FromDouble(value);
        state.InputValues(2) = Currency::FromDouble(rate);
        state.InputValues(3) = Currency::FromDouble(drawn);
        state.InputValues(4) = Currency::FromWhole(years);
        // The grid texts are skipped: the report takes its figures from the WorkTable, so these
        // tests also show that it does not need them.
        ASSERT_TRUE(CalculateRetirement(state, CellTexts::Skip).completed);
    }
    void Fixed(double value, double rate, double monthly) {
        SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
        state.InputValues(1) = Currency::FromDouble(value);
        state.InputValues(2) = Currency::FromDouble(rate);
        state.InputValues(3) = Currency::FromDouble(monthly);
        ASSERT_TRUE(CalculateRetirement(state, CellTexts::Skip).completed);
    }
    AppState state;
};

TEST_F(RetirementReportTest, PercentageReportLineByLine) {
    Percentage(100000, 20, 15, 25);
    const std::vector<Page> pages = PagesOf(PrintRetirementReport(state));
    ASSERT_EQ(pages.size(), 1u);
    // Eighteen lines come before the first year. The page-break test relies on that count, and on
    // 16 for a fixed amount.
    Page expected{
        "",
        " Our retirement",
        "",
        Place({{27, "Retirement Income Calculation"}}),
        "",
        "",
        Place({{2, "Current Value of your Investments on Retirement"}, {51, "   $100,000.00"}}),
        "",
        Place({{2, "Annual Interest/Growth Rate (%)"}, {52, "        20.00%"}}),
        "",
        Place({{2, "Annual Income Withdrawn as a (%) of Current Value"}, {52, "        15.00%"}}),
        "",
        Place({{2, "Time in Years"}, {51, "            25"}}),
        "",
        "",
        Heading,
        Underscores,
        "",
        Place({{2, "  1"}, {17, "    20,000.00"}, {39, "     15,000.00"}, {61, "   105,000.00"}}),
    };
    for (int i = 2; i <= 25; ++i) {
        expected.push_back(YearLine(state, i));
    }
    expected.push_back(Underscores);
    expected.push_back("");
    // Exact compounding, 100,000 x 1.05 to the power 25, would give 338,635.49. The yearly floor
    // to cents, carried from year to year, brings it to 338,635.34.
    expected.push_back(Place({{2, "Total:"}, {17, "  $954,541.72"}, {39, "   $715,906.19"}, {61, "  $338,635.34"}}));
    EXPECT_EQ(pages[0], expected);
    EXPECT_EQ(state.LinesPerPage, 0) << "the state is only read";
}

TEST_F(RetirementReportTest, FixedAmountReportShowsTheMonthlyAmountAndTheYearsItRan) {
    Fixed(100000, 10, 1000);
    const std::vector<Page> pages = PagesOf(PrintRetirementReport(state));
    ASSERT_EQ(pages.size(), 1u);
    const Page& p = pages[0];
    // 16 lines before the table, one per year, then the underscores, an empty line and the totals.
    ASSERT_EQ(p.size(), 16u + 17u + 3u);
    EXPECT_EQ(p[6], Place({{2, "Current Value of your Investments on Retirement"}, {51, "   $100,000.00"}}));
    EXPECT_EQ(p[8], Place({{2, "Annual Interest/Growth Rate (%)"}, {52, "        10.00%"}}));
    EXPECT_EQ(p[10], Place({{2, "Monthly Amount of Cash Withdrawn"}, {51, "     $1,000.00"}}));
    // No "Time in Years" line is printed for this choice. That line and the empty one after it are
    // missing, which puts the heading two lines higher than in the percentage report.
    EXPECT_EQ(p[11], "");
    EXPECT_EQ(p[12], "");
    EXPECT_EQ(p[13], Heading);
    EXPECT_EQ(p[16], Place({{2, "  1"}, {17, "     9,491.53"}, {39, "     12,000.00"}, {61, "    97,491.53"}}));
    EXPECT_EQ(p[32], Place({{2, " 17"}, {17, "       417.21"}, {39, "      9,975.65"}, {61, "          .00"}}));
    EXPECT_EQ(p[33], Underscores);
    EXPECT_EQ(p[35], Place({{2, "Total:"}, {17, "  $101,975.65"}, {39, "   $201,975.65"}, {61, "         $.00"}}))
        << "the report's totals keep the form of the year rows";
}

// firstPageRows counts the year rows expected on page 1. For a fixed amount, years has to match
// what the calculation itself arrives at, because it is not passed in.
struct PageBreak {
    const char* name;
    bool fixed;
    int years;
    int font;
    int firstPageRows;
};

TEST_F(RetirementReportTest, TheTableBreaksWhereTheLineCounterReachesThePageLength) {
    // In the standard font both forms break after the same line, 18 + 33 = 51 and 16 + 35 = 51, so
    // the shorter top of the fixed amount report gains two rows. Courier10 gives ten lines more:
    // 18 + 43 = 61.
    const PageBreak cases[] = {
        {"Percentage, 50 years", false, 50, FontChoice::Standard, 33},
        {"Percentage, 33 years: the totals go on page 2", false, 33, FontChoice::Standard, 33},
        {"Percentage, 50 years at 63 lines", false, 50, FontChoice::Courier10, 43},
        {"Fixed Amount, 50 years", true, 50, FontChoice::Standard, 35},
    };
    for (const PageBreak& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, as the state is shared by the loop and would otherwise keep the font
        // of the case before.
        state.PrinterFontChoice = static_cast<Integer>(c.font);
        if (c.fixed) {
            // At 20 % the interest exceeds 1,000 a month, so the plan reaches the 50-year limit
            // and fills two pages.
            Fixed(100000, 20, 1000);
        } else {
            Percentage(100000, 10, 8, c.years);
        }
        const std::vector<Page> pages = PagesOf(PrintRetirementReport(state));
        ASSERT_EQ(pages.size(), 2u);
        const Page& first = pages[0];
        const int top = c.fixed ? 16 : 18;
        // The 3 stands for two empty lines and the page number that close a page the table runs on
        // from.
        ASSERT_EQ(static_cast<int>(first.size()), top + c.firstPageRows + 3);
        EXPECT_EQ(first[static_cast<std::size_t>(top)], YearLine(state, 1));
        // Checking the last row here and the first row of page 2 below shows that no year is lost
        // or printed twice at the break.
        EXPECT_EQ(first[static_cast<std::size_t>(top + c.firstPageRows - 1)], YearLine(state, c.firstPageRows));
        EXPECT_EQ(first[first.size() - 3], "");
        EXPECT_EQ(first[first.size() - 2], "");
        EXPECT_EQ(first.back(), Place({{40, "Page 1"}}));

        const Page& second = pages[1];
        // A continued page repeats the column heading but not the title or the inputs.
        const Page top2{"", "", "", "", Heading, Underscores, ""};
        // Has to pass before the next line, which reads seven lines from the start of the page.
        ASSERT_GE(second.size(), top2.size() + 3);
        EXPECT_EQ(Page(second.begin(), second.begin() + 7), top2);
        // Zero in the 33-year case: the rows fill page 1 exactly, and page 2 holds only its 7 top
        // lines and the 3 lines of the totals block.
        const int rest = c.years - c.firstPageRows;
        ASSERT_EQ(second.size(), top2.size() + static_cast<std::size_t>(rest) + 3);
        if (rest > 0) {
            EXPECT_EQ(second[7], YearLine(state, c.firstPageRows + 1));
        }
        EXPECT_EQ(second.back().substr(0, 7), " Total:");
    }
}

TEST_F(RetirementReportTest, NothingToPrintBeforeACalculation) {
    EXPECT_EQ(RetirePrintRefusal(state), RetireNoPrintData);
    Fixed(100000, 10, 1000);
    // No message means that printing may go ahead.
    EXPECT_EQ(RetirePrintRefusal(state), std::nullopt);
    // Only the row count is cleared. The WorkTable still holds the 17 years, so this shows that
    // the count decides and not the table's contents.
    state.RowCount = 0; // as the window's reset leaves it
    EXPECT_EQ(RetirePrintRefusal(state), RetireNoPrintData);
}

TEST(RetirementHelp, BothChoicesLineByLine) {
    const std::vector<std::string> p = RetirementHelpLines(WithdrawalChoice::Percentage, "€");
    ASSERT_EQ(p.size(), 24u);
    EXPECT_EQ(p[0], "                    With Percentage Option highlighted.");
    EXPECT_EQ(p[3], "100,000.00");
    EXPECT_EQ(p[7], std::string(9, ' ') + "20%");
    EXPECT_EQ(p[12], std::string(8, ' ') + "15%");
    EXPECT_EQ(p[17], std::string(10, ' ') + "25");
    EXPECT_EQ(p[19], "Shows €100,000.00 lump sum invested on retirement at 20% Interest/Growth rate compounded "
                     "annually for 25 years and taking out 15% at the end of each year from the Current Value at the "
                     "start of each Year. Notice that both the Annual Income and the Current Value each increase by "
                     "5% annually.");
    EXPECT_EQ(p[21], "Annual Income Withdrawn is defined as being made up of Annual Interest/Growth and the sale of "
                     "some investments if neccessary to give the Income you require.");
    EXPECT_EQ(p[23], std::string(50, ' ') + "End");
    // These are the indices not checked above, 16 empty and 8 with text, so together all 24 lines
    // are covered.
    for (std::size_t i : {1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 20, 22}) {
        EXPECT_EQ(p[i], "") << "line " << i + 1;
    }

    const std::vector<std::string> f = RetirementHelpLines(WithdrawalChoice::FixedAmount, "€");
    ASSERT_EQ(f.size(), 23u);
    EXPECT_EQ(f[0], "                   With Fixed Amount Option highlighted.");
    EXPECT_EQ(f[3], "100,000.00");
    EXPECT_EQ(f[7], std::string(8, ' ') + "10%");
    EXPECT_EQ(f[12], "   1,000.00");
    EXPECT_EQ(f[14], "Shows taking out a fixed amount monthly. If you are taking out more cash annually than is "
                     "being generated by the Interest/Growth rate, shows number of years before Capital is gone.");
    EXPECT_EQ(f[16], "If the Annual Income is less than the Interest/Growth rate then the calculation ends at 50 "
                     "years. Table shows annual totals based on monthly calculation of Annual Income, "
                     "Interest/Growth and Current Value.");
    EXPECT_EQ(f[18], "Annual Amount of Cash Withdrawn is defined as being made up of Annual Interest/Growth and the "
                     "sale of some of your investments if neccessary to give the Income you require.");
    EXPECT_EQ(f[20], "See 'How to use the Program' for more complex retirement planning.");
    EXPECT_EQ(f[22], std::string(50, ' ') + "End");
    // Here 14 empty lines and the 9 checked above make up the 23.
    for (std::size_t i : {1, 2, 4, 5, 6, 8, 9, 10, 11, 13, 15, 17, 19, 21}) {
        EXPECT_EQ(f[i], "") << "line " << i + 1;
    }

    // RTextBox shows the lines joined by CR LF, with no break after the last.
    const std::string text = RetirementHelpText(WithdrawalChoice::FixedAmount, "$");
    EXPECT_TRUE(text.starts_with(f[0] + "\r\n\r\n\r\n100,000.00\r\n"));
    EXPECT_TRUE(text.ends_with("planning.\r\n\r\n" + std::string(50, ' ') + "End"));
}

} // namespace
} // namespace purselane
