/*
 * Checks the printed savings report page by page, for a single plan and for a comparison. A test
 * loads a mode, runs CalculateSavings so that the results stand in the state, then prints from the
 * state alone and splits the job into pages with PagesOf. Many expected lines are built with At
 * from column positions, so a shift of one column fails. The page breaks are pinned through the
 * page sizes.
 */
#include "savings/core/savings_report.h"

#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "savings/core/savings_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace purselane;
using purselane::testing::PagesOf;

using purselane::testing::At;
const std::string Rule72(72, '_');
const std::string Rule77(77, '_');
const std::string PlanHeading = "Year        Annual Investment      Interest/Growth         Current Value";

class SavingsReportTest : public ::testing::Test {
protected:
    // The SavingsLines are not reset here, so a test that loaded comparison mode twice would go on
    // from the earlier lines.
    void Load(Integer mode) {
        state.CurrencySymbol = "$";
        state.Mode = mode;
        state.PrintHeaderText = "Plan A";
        LoadSavingsState(state);
    }
    // Writes only the years and the lump sum; the other inputs stay as loaded or as the test set
    // them. A failed ASSERT in this helper ends only the helper, and the calling test goes on.
    void Calculate(double years, double lump = 0) {
        state.InputValues(4) = Currency::FromDouble(years);
        state.InputValues(1) = Currency::FromDouble(lump);
        ASSERT_TRUE(CalculateSavings(state, lines).completed);
    }
    AppState state;
    SavingsLines lines;
};

// Columns count from 1. The amounts are right-aligned to end at columns 30, 51 and 73, the last
// being the end of the 72-character rule that starts at column 2.
std::string YearLine(int year, const std::string& invested, const std::string& interest, const std::string& value) {
    return At({{2, RightJustify(std::to_string(year), 3)},
               {17, RightJustify(invested, 14)},
               {39, RightJustify(interest, 13)},
               {61, RightJustify(value, 13)}});
}

TEST_F(SavingsReportTest, PlanOfFiftyYearsBreaksAfterThe28thYear) {
    Load(SavingsMode::Single);
    Calculate(50);
    const auto pages = PagesOf(PrintSavingsReport(state));
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<std::string> head{
        "",
        " Plan A",
        "",
        "",
        At({{25, "Investment Growth Calculation"}}),
        "",
        "",
        At({{2, "Amount of Lump Sum Invested at Start"}, {52, "          $.00"}}),
        "",
        At({{2, "Annual Amount Invested each Year"}, {52, "     $1,000.00"}}),
        "",
        At({{2, "Increase the annual Investment Rate by"}, {52, "           .00%"}}),
        "",
        At({{2, "Annual Interest/Growth Rate(%)"}, {52, "         20.00%"}}),
        "",
        At({{2, "Time in Years"}, {52, "            50"}}),
        "",
        At({{2, "Adjust for Annual Inflation Rate(%)"}, {52, "           .00%"}}),
        "",
        "",
        At({{2, PlanHeading}}),
        At({{2, Rule72}}),
        "",
        YearLine(1, "1,000.00", "200.00", "1,200.00"),
        YearLine(2, "1,000.00", "440.00", "2,640.00"),
    };
    const std::vector<std::string>& first = pages[0];
    ASSERT_GE(first.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(first[i], head[i]) << "line " << i + 1;
    }
    // 23 lines of head, the years 1 to 28, then the footer.
    ASSERT_EQ(first.size(), 23U + 28U + 3U);
    EXPECT_EQ(first[50].substr(0, 4), "  28");
    EXPECT_EQ(first[51], "");
    EXPECT_EQ(first[52], "");
    EXPECT_EQ(first[53], At({{40, "Page 1"}}));

    const std::vector<std::string>& second = pages[1];
    // The table heading comes again on the next page, but not the title and the list of inputs.
    const std::vector<std::string> secondHead{"", "", "", "", At({{2, PlanHeading}}), At({{2, Rule72}}), ""};
    for (std::size_t i = 0; i < secondHead.size(); ++i) {
        EXPECT_EQ(second[i], secondHead[i]) << "line " << i + 1;
    }
    // Seven lines of heading, the years 29 to 50, then the rule, an empty line and the totals. The
    // last page carries no page number.
    ASSERT_EQ(second.size(), 7U + 22U + 3U);
    EXPECT_EQ(second[7].substr(0, 4), "  29");
    EXPECT_EQ(second[28].substr(0, 4), "  50");
    EXPECT_EQ(second[28],
              YearLine(50, "1,000.00", FormatPattern(state.WorkTable(3, 50), "####,,###.00"), "54,596,629.00"));
    EXPECT_EQ(second[29], At({{2, Rule72}}));
    EXPECT_EQ(second[30], "");
    EXPECT_EQ(second[31], At({{2, "Total:"}, {17, "    $50,000.00"}, {39, "$54,546,629.00"}, {61, "$54,596,629.00"}}));
}

TEST_F(SavingsReportTest, PageLengthFollowsTheFont) {
    struct Case {
        Integer font;
        std::size_t yearsOnFirstPage;
    };
    // A first page is 23 head lines, the years and 3 footer lines: 54 lines for the standard font,
    // then 64, 57 and 52. Fifty years need a second page even when 38 fit on the first.
    for (const Case c : {Case{FontChoice::Standard, 28}, Case{FontChoice::Courier10, 38},
                         Case{FontChoice::Courier11, 31}, Case{FontChoice::Courier12, 26}}) {
        Load(SavingsMode::Single);
        state.PrinterFontChoice = c.font;
        Calculate(50);
        const auto pages = PagesOf(PrintSavingsReport(state));
        ASSERT_EQ(pages.size(), 2U);
        EXPECT_EQ(pages[0].size(), 23U + c.yearsOnFirstPage + 3U) << "font " << c.font;
        EXPECT_EQ(state.LinesPerPage, 0); // the state is only read
    }
}

TEST_F(SavingsReportTest, NegativeGrowthShowsWhole) {
    Load(SavingsMode::Single);
    // These three stay in force because Calculate writes only slots 1 and 4. With no yearly amount
    // and no growth, 5 % inflation leaves 30,000.00 x 0.95^25 = 8,321.69.
    state.InputValues(2) = Currency();
    state.InputValues(3) = Currency();
    state.InputValues(5) = Currency::FromWhole(5);
    Calculate(25, 30000);
    const auto pages = PagesOf(PrintSavingsReport(state));
    EXPECT_EQ(pages.back().back(),
              At({{2, "Total:"}, {17, "    $30,000.00"}, {39, "  $-21,678.31"}, {61, "    $8,321.69"}}));
}

TEST_F(SavingsReportTest, ComparisonOfSixteenLines) {
    Load(SavingsMode::Comparison);
    // Sixteen is one more than the 15 entries a page holds, so the last one must move to page 2.
    for (int k = 1; k <= 16; ++k) {
        Calculate(k);
    }
    const PrintJob job = PrintSavingsReport(state);
    const auto pages = PagesOf(job);
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<std::string> head{
        "",
        " Plan A",
        "",
        "",
        At({{30, "Investment Growth Comparisons"}}),
        "",
        "",
        " Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current",
        " End  Investment Investment /Growth  Increase Rate(%)     Invested    Value",
        " " + Rule77,
        "",
    };
    const std::vector<std::string>& first = pages[0];
    // Each entry prints as three lines, the values, the rule and an empty line: 11 + 15 x 3 + 1 =
    // 57.
    ASSERT_EQ(first.size(), head.size() + 15 * 3 + 1);
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(first[i], head[i]) << "line " << i + 1;
    }
    const std::string line1 = "  1         .00    1,000.00  20.00%    .00%    .00%     1,000.00      1,200.00";
    EXPECT_EQ(first[11], line1);
    EXPECT_EQ(first[12], " " + Rule77);
    EXPECT_EQ(first[13], "");
    EXPECT_EQ(first[11 + 14 * 3].substr(0, 3), " 15");

    // The second page: no heading lines, the underscore line, then line 16.
    const std::vector<std::string>& second = pages[1];
    ASSERT_EQ(second.size(), 5U + 3U + 1U);
    EXPECT_EQ(second[0], "");
    EXPECT_EQ(second[1], "");
    EXPECT_EQ(second[2], "");
    EXPECT_EQ(second[3], " " + Rule77);
    EXPECT_EQ(second[4], "");
    EXPECT_EQ(second[5].substr(0, 3), " 16");

    // Printing again gives the same report; a line added since is printed as well.
    EXPECT_EQ(PrintSavingsReport(state).ToText(), job.ToText());
    Calculate(17);
    const auto again = PagesOf(PrintSavingsReport(state));
    // Entry 16 starts at index 5 and entry 17 three lines further on, at index 8.
    ASSERT_EQ(again[1].size(), 5U + 2 * 3U + 1U);
    EXPECT_EQ(again[1][8].substr(0, 3), " 17");
}

} // namespace
