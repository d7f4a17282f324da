/*
 * Checks the printed pages of the annual investment report as lists of text lines. Calculated
 * loads the example into a state, replaces its three inputs and runs the calculation;
 * PrintCapitalReport then works from that state, and PagesOf turns the print into pages that are
 * compared line by line. The calculation therefore has to come before the print. Place builds an
 * expected line from texts and their columns, counted from 1.
 */
#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

using testing::Page;
using testing::PagesOf;
using testing::Place;

// LoadCapitalState writes the example's inputs, so the caller's values have to be set after it.
// The report is given only the state, so the calculation's result is checked and dropped. The
// check is an EXPECT because an ASSERT cannot stand in a function that returns a value.
AppState Calculated(double capital, double rate, double years, int font = FontChoice::Standard) {
    AppState s;
    s.CurrencySymbol = "$";
    s.PrinterFontChoice = static_cast<Integer>(font);
    s.PrintHeaderText = "Our savings plan";
    LoadCapitalState(s);
    s.InputValues(1) = Currency::FromDouble(capital);
    s.InputValues(2) = Currency::FromDouble(rate);
    s.InputValues(3) = Currency::FromDouble(years);
    EXPECT_TRUE(CalculateCapital(s, CellTexts::Skip).completed);
    return s;
}

const std::string Rule = " " + std::string(72, '_');
const std::string Heading = " Year        Annual Investment      Interest/Growth         Current Value";

// Justified to 3, 14, 13 and 13 characters, the values end at columns 4, 30, 51 and 73. Column 73
// is also where Rule ends: one space and 72 underscores.
std::string YearLine(const char* year, const char* investment, const char* interest, const char* value) {
    return Place({{2, RightJustify(year, 3)},
                  {17, RightJustify(investment, 14)},
                  {39, RightJustify(interest, 13)},
                  {61, RightJustify(value, 13)}});
}

TEST(CapitalReport, ExampleLineByLine) {
    const AppState s = Calculated(100000, 20, 25);
    const std::vector<Page> pages = PagesOf(PrintCapitalReport(s));
    ASSERT_EQ(pages.size(), 1U);
    const Page& p = pages[0];
    const Page top{
        "",
        " Our savings plan",
        "",
        Place({{22, "Amount of Annual Investment Required"}}),
        "",
        "",
        Place({{2, "Amount of Capital I want on Retirement."}, {52, "   $100,000.00"}}),
        "",
        Place({{2, "Annual Interest/Growth Rate(%)."}, {53, "        20.00%"}}),
        "",
        Place({{2, "At the end of how many Years."}, {52, "            25"}}),
        "",
        "",
        Heading,
        Rule,
        "",
        YearLine("1", "176.56", "35.31", "211.87"),
        YearLine("2", "176.56", "77.69", "466.12"),
    };
    // The 18 lines of top already hold years 1 and 2. The 26 after them are years 3 to 25 (23
    // lines), the rule, a blank line and the totals.
    ASSERT_EQ(p.size(), top.size() + 26);
    EXPECT_EQ(Page(p.begin(), p.begin() + static_cast<long>(top.size())), top);
    const std::size_t last = top.size() + 22; // year 25
    EXPECT_EQ(p[last - 1], YearLine("24", "176.56", "13,859.46", "83,156.77"));
    EXPECT_EQ(p[last], YearLine("25", "176.56", "16,666.67", "100,000.00"));
    const Page bottom{Rule, "",
                      Place({{2, "Total:"}, {17, "     $4,414.02"}, {39, "   $95,585.98"}, {61, "  $100,000.00"}})};
    EXPECT_EQ(Page(p.begin() + static_cast<long>(last) + 1, p.end()), bottom);
}

// 18 lines above the first year: the 35th year line brings the count to 53, the standard page's length.
TEST(CapitalReport, FiftyYearsBreakAfterTheThirtyFifthYear) {
    const AppState s = Calculated(100000, 20, 50);
    const std::vector<Page> pages = PagesOf(PrintCapitalReport(s));
    ASSERT_EQ(pages.size(), 2U);
    const Page& first = pages[0];
    ASSERT_GE(first.size(), 4U);
    // Below the last year come two blank lines and the page number, which makes it the fourth line
    // from the end.
    EXPECT_EQ(first[first.size() - 4].substr(0, 5), "  35 ");
    EXPECT_EQ(first[first.size() - 3], "");
    EXPECT_EQ(first[first.size() - 2], "");
    EXPECT_EQ(first.back(), Place({{40, "Page 1"}}));
    const Page& second = pages[1];
    // A following page repeats the column heading and the rule but not the header text or the
    // inputs, so its first year stands at index 7.
    const Page head{"", "", "", "", Heading, Rule, ""};
    ASSERT_GT(second.size(), head.size());
    EXPECT_EQ(Page(second.begin(), second.begin() + 7), head);
    EXPECT_EQ(second[7].substr(0, 5), "  36 ");
    // The last page ends with the totals and has no page number.
    EXPECT_EQ(second.back(),
              Place({{2, "Total:"}, {17, "        $91.58"}, {39, "   $99,908.42"}, {61, "  $100,000.00"}}));
}

// The page length follows the printer font: 63 lines with Courier New 10 point break after the 45th year.
TEST(CapitalReport, PageLengthFollowsTheFont) {
    const AppState s = Calculated(100000, 20, 50, FontChoice::Courier10);
    const std::vector<Page> pages = PagesOf(PrintCapitalReport(s));
    ASSERT_EQ(pages.size(), 2U);
    ASSERT_GE(pages[0].size(), 4U);
    // Ten more lines to the page, 63 against 53, make room for ten more years.
    EXPECT_EQ(pages[0][pages[0].size() - 4].substr(0, 5), "  45 ");
    EXPECT_EQ(pages[1][7].substr(0, 5), "  46 ");
}

// A value wider than its column is never cut and the year stays one printed line.
TEST(CapitalReport, WideValuesStayWholeOnTheirLine) {
    // 900,000,000,000 / 1.2 = 750,000,000,000 invested, and 150,000,000,000 interest. With
    // separators and cents that is 18 characters, against columns of 14 and 13.
    const AppState s = Calculated(900000000000, 20, 1);
    const std::vector<Page> pages = PagesOf(PrintCapitalReport(s));
    const Page& p = pages[0];
    const auto year = std::find_if(p.begin(), p.end(), [](const std::string& l) { return l.starts_with("   1 "); });
    ASSERT_NE(year, p.end());
    EXPECT_NE(year->find("750,000,000,000.00"), std::string::npos);
    EXPECT_NE(year->find("150,000,000,000.00"), std::string::npos);
    EXPECT_NE(year->find("900,000,000,000.00"), std::string::npos);
    EXPECT_EQ(*(year + 1), Rule);
}

} // namespace
} // namespace purselane
