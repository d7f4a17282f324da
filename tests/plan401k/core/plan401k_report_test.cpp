/*
 * Checks the printed 401(k) report and the quick help text. The report tests build a state with
 * StateFor, run the calculation and the report through CalculateAndPrint, and compare pages or
 * single lines with text put together here. Year figures in the expected lines come from Project,
 * which does its sums apart from the program's own arithmetic. The calculation has to come first,
 * because the report is given nothing but the state it leaves.
 */
#include "plan401k/core/plan401k_model.h"

#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

using namespace test401k;
using testing::Page;
using testing::PagesOf;
using testing::Place;
using testing::Rj;

std::string M(Big units) {
    return FormatPattern(C(units), "####,,###.00");
}

const std::string Heading = "  Year   Annual Salary   Contributions   Interest/Growth    Current Value";
const std::string Underline = "  " + std::string(71, '_');

// The lines down to the first year row, the balance line included when the balance is over 1.00.
Page TopLines(const std::string& header, const std::string& balance, const std::string& inflation,
              const std::string& balanceLine) {
    // These 6 lines, 2 for each of the eight inputs, then a blank, the heading, the underline and
    // a blank make 26, or 27 with a balance line. Tests below index pages by these counts:
    // inflation, the seventh input, is at 6 + 2 x 6 = 18.
    Page lines{"", Place({{2, header}}), "", Place({{25, "Investment Growth - 401K Plan"}}), "", ""};
    const std::pair<std::string, std::string> inputs[] = {
        {"Current balance in your 401K account", Place({{52, Rj(balance, 14)}})},
        {"Your current annual salary", Place({{52, Rj("$50,000.00", 14)}})},
        {"Your annual 401K rate of contribution", Place({{53, Rj("5.00%", 14)}})},
        {"The company contribution rate", Place({{53, Rj("4.00%", 14)}})},
        {"Estimated rate of annual salary raises", Place({{53, Rj("4.00%", 14)}})},
        {"Annual rate of return on your 401K", Place({{53, Rj("10.00%", 14)}})},
        {"Estimated rate of annual inflation", Place({{53, Rj(inflation, 14)}})},
        {"The number of years to retirement", Place({{52, Rj("25", 14)}})},
    };
    for (const auto& [label, value] : inputs) {
        std::string line = value;
        // The value is placed first, which fills the line with blanks up to its column; the label
        // then overwrites some of them from column 2, so nothing shifts. Rates start one column
        // right of the amounts to leave the percent sign outside: the last digit of both is in
        // column 65.
        line.replace(1, label.size(), label);
        lines.push_back(line);
        lines.push_back("");
    }
    lines.push_back("");
    lines.insert(lines.end(), {Heading, Underline, ""});
    if (!balanceLine.empty()) {
        lines.push_back(balanceLine);
    }
    return lines;
}

std::string YearLine(int year, const Year& y) {
    return Place({{2, Rj(std::to_string(year), 3)},
                  {11, Rj(M(y.salary), 12)},
                  {24, Rj(M(y.contribution), 14)},
                  {44, Rj(M(y.interest), 13)},
                  {61, Rj(M(y.value), 13)}});
}

// Closes a page that another one follows; the last page ends with the totals and has no number.
const Page Footer1{"", "", Place({{40, "Page 1"}})};
// Seven lines, so the first row of a later page is at index 7. Keep it below Heading and
// Underline: objects at namespace scope are built in the order they are defined, and this one
// copies both.
const Page PageTop{"", "", "", "", Heading, Underline, ""};

// EXPECT is used because an ASSERT macro needs a function that returns void; a failed calculation
// is recorded and the report is printed anyway.
PrintJob CalculateAndPrint(AppState& state) {
    EXPECT_TRUE(CalculatePlan401k(state, CellTexts::Skip).completed);
    return Print401kReport(state);
}

// The counter stands at 29 after the top lines, and 24 year rows bring it to 53, where the page is
// closed.
TEST(Plan401kReport, DefaultsBreakBeforeYear25AtFiftyThreeLines) {
    AppState state = StateFor({});
    state.PrintHeaderText = "Retirement at 65";
    const std::vector<Page> pages = PagesOf(CalculateAndPrint(state));
    ASSERT_EQ(pages.size(), 2U);
    const Projection p = Project({});

    Page first = TopLines("Retirement at 65", "$10,000.00", ".00%", Place({{61, Rj("10,000.00", 13)}}));
    ASSERT_EQ(first.size(), 27U); // the counter starts 2 above: 29
    for (int year = 1; year <= 24; ++year) {
        first.push_back(YearLine(year, p.years[static_cast<std::size_t>(year - 1)]));
    }
    first.insert(first.end(), Footer1.begin(), Footer1.end());
    EXPECT_EQ(pages[0], first);

    Page second = PageTop;
    second.push_back(YearLine(25, p.years[24]));
    // Written out, not taken from the model: 197,406.58 put in, the opening balance included, and
    // 584,872.21 of growth make 782,278.79.
    second.insert(
        second.end(),
        {Underline, "",
         Place(
             {{2, "Total:"}, {24, Rj("$197,406.58", 14)}, {44, Rj("$584,872.21", 13)}, {61, Rj("$782,278.79", 13)}})});
    EXPECT_EQ(pages[1], second);
    // The exact figures of the last year; single precision drifts to 71,116.26 and 782,278.81.
    EXPECT_EQ(pages[1][7], Place({{2, " 25"},
                                  {11, Rj("128,165.21", 12)},
                                  {24, Rj("11,534.87", 14)},
                                  {44, Rj("71,116.25", 13)},
                                  {61, Rj("782,278.79", 13)}}));
}

// The exact size also shows that a report of one page gets no footer.
TEST(Plan401kReport, LongerPagesHoldTheWholeReport) {
    for (Integer font : {FontChoice::Courier10, FontChoice::Courier11}) {
        AppState state = StateFor({});
        state.PrinterFontChoice = font;
        const PrintJob job = CalculateAndPrint(state);
        ASSERT_EQ(job.pages.size(), 1U) << font;
        EXPECT_EQ(job.pages[0].fontChoice, font);
        EXPECT_EQ(PagesOf(job)[0].size(), 27U + 25U + 3U);
    }
}

TEST(Plan401kReport, NoBalanceLineAndTheCounterStartsAt28) {
    Inputs in;
    in.balance = 0;
    AppState state = StateFor(in);
    const std::vector<Page> pages = PagesOf(CalculateAndPrint(state));
    const Projection p = Project(in);
    // 28 + 25 years reach 53 after year 25: the totals go on page 2.
    ASSERT_EQ(pages.size(), 2U);
    const Page top = TopLines("", "$.00", ".00%", "");
    ASSERT_EQ(top.size(), 26U);
    EXPECT_EQ(Page(pages[0].begin(), pages[0].begin() + 26), top);
    EXPECT_EQ(pages[0][26], YearLine(1, p.years[0]));
    EXPECT_EQ(pages[0][50], YearLine(25, p.years[24]));
    EXPECT_EQ(Page(pages[0].begin() + 51, pages[0].end()), Footer1);
    EXPECT_EQ(Page(pages[1].begin(), pages[1].begin() + 7), PageTop);
    EXPECT_EQ(pages[1][7], Underline);
}

TEST(Plan401kReport, InflationPrintsInTheInputsAndANegativeTotalShowsWhole) {
    Inputs in;
    in.inflation = 30000;
    AppState state = StateFor(in);
    EXPECT_EQ(PagesOf(CalculateAndPrint(state))[0][18],
              Place({{2, "Estimated rate of annual inflation"}, {53, Rj("3.00%", 14)}}));

    // Each year now keeps 1.1 x 0.9 = 0.99 of its principal, so the final value falls below the
    // money put in. The growth total is the value less that money, not the sum of the interest
    // column, and its minus sign stands between the currency symbol and the digits.
    in.inflation = in.ret;
    state = StateFor(in);
    state.PrinterFontChoice = FontChoice::Courier10;
    const Page page = PagesOf(CalculateAndPrint(state))[0];
    const Projection p = Project(in);
    ASSERT_LT(p.value, p.moneyIn);
    EXPECT_EQ(page.back(), Place({{2, "Total:"},
                                  {24, Rj("$" + M(p.moneyIn), 14)},
                                  {44, Rj("$-" + M(p.moneyIn - p.value), 13)},
                                  {61, Rj("$" + M(p.value), 13)}}));
}

TEST(Plan401kReport, AValueWiderThanItsColumnShowsWholeOnItsLine) {
    Inputs in;
    in.balance = 1234567890120000; // 123,456,789,012.00
    in.years = 2;
    AppState state = StateFor(in, "DM");
    const Page page = PagesOf(CalculateAndPrint(state))[0];
    EXPECT_EQ(page[6], Place({{2, "Current balance in your 401K account"}, {52, "DM123,456,789,012.00"}}));
    const Projection p = Project(in);
    // A tenth of 123,456,793,512.00 is 12,345,679,351.20, whose 17 characters run from column 44
    // to column 60. The value would touch it at 61, so it starts one column later.
    const std::string interest = M(p.years[0].interest);
    ASSERT_GT(interest.size(), 13U);
    // The row stays one line: the interest reaches past its column and the value runs on after a blank.
    EXPECT_EQ(page[27], Place({{2, "  1"}, {11, Rj("50,000.00", 12)}, {24, Rj("4,500.00", 14)}, {44, interest}}) + " " +
                            M(p.years[0].value));
    EXPECT_EQ(page.size(), 27U + 2U + 3U);
}

TEST(Plan401kQuickHelp, LineForLine) {
    ASSERT_EQ(Plan401kQuickHelpLines.size(), 33U);
    const std::pair<int, std::string> texts[] = {
        {1, " For results click Calculate. Click any yellow box and type in your figures."},
        {3, " If you have already have a plan, type the current balance. If none type 0."},
        {6, " Type in your current annual salary."},
        {10, " Type in your annual contribution rate."},
        {14, " Your company contribution rate. If none type 0."},
        {18, " Type in the estimated percentage of annual salary increase."},
        {22, " Type in the estimated annual income/growth rate of your plan."},
        {25, " Leave at 0 unless you want to see the purchasing power in today's dollars."},
        {26, " Type in inflation rate. Current Value each year will be reduced at this rate."},
        {29, " Type in the estimated number of years to retirement."},
        {33, std::string(50, ' ') + "End"},
    };
    std::string joined;
    std::size_t next = 0;
    // The list must stay in ascending line order, because next only moves forward; a line that is
    // not listed is expected to be empty. The joined text has a break between lines but none after
    // the last.
    for (int line = 1; line <= 33; ++line) {
        std::string expected;
        if (next < std::size(texts) && texts[next].first == line) {
            expected = texts[next++].second;
        }
        EXPECT_EQ(Plan401kQuickHelpLines[static_cast<std::size_t>(line - 1)], expected) << "line " << line;
        joined += (line > 1 ? "\r\n" : "") + expected;
    }
    EXPECT_EQ(Plan401kQuickHelpText(), joined);
}

} // namespace
} // namespace purselane
