/*
 * Checks the plan401k command against the window's core. RunCalc runs the calculator with an
 * argument list and returns its status, output and error text. WindowPrintout builds the same plan
 * directly in an AppState, calculates it and renders the report, so the report test compares two
 * routes to one text. The CSV and JSON tests pin exact figures by record or line position, and the
 * last tests cover rejected input and the help text. Nothing is shared between tests, because each
 * builds its own state and runs the command afresh.
 */
#include "app/core/text.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace purselane::testing;

// The printout of the window left with its load values and then these changes to slots, header and font.
std::string WindowPrintout(const std::vector<std::pair<int, double>>& slots, const std::string& header, int font,
                           const std::string& symbol = "$") {
    purselane::AppState state;
    state.CurrencySymbol = symbol;
    state.PrintHeaderText = header;
    state.PrinterFontChoice = static_cast<purselane::Integer>(font);
    purselane::LoadPlan401kState(state);
    // Slots follow the order of the command's options: 1 balance, 2 salary, 3 contribution, 4
    // company, 5 raise, 6 return, 7 inflation, 8 years. The changes have to come after the load,
    // which fills the slots with the defaults and would overwrite them.
    for (const auto& [slot, value] : slots) {
        state.InputValues(slot) = purselane::Currency::FromDouble(value);
    }
    // The report is made from the calculated state, so the calculation has to run before it.
    purselane::CalculatePlan401k(state, purselane::CellTexts::Skip);
    return purselane::Print401kReport(state).ToText();
}

TEST(Plan401kCommand, ReportIsTheWindowsPrintout) {
    const Outcome r = RunCalc({"plan401k"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, WindowPrintout({}, "", 0));
    // Year 25 and the totals on the second page, at the exact figures.
    const std::vector<std::string> pages = Split(r.out, "\f");
    // The form feed separates the pages. The asserted sizes protect the fixed indexes below: a
    // shorter printout stops the test here instead of reading past the end.
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<std::string> second = Lines(pages[1]);
    ASSERT_EQ(second.size(), 11U);
    EXPECT_EQ(second[7], "  25        128,165.21      11,534.87          71,116.25       782,278.79");
    EXPECT_EQ(second[10], " Total:                   $197,406.58        $584,872.21      $782,278.79");

    // Each input is changed at once, and both spellings of an option are used: "--salary=64000"
    // and a separate value as in "--balance 0". The quotes round B in the header are expected to
    // be dropped, which is why the window's side is given plain "Plan B".
    const Outcome other =
        RunCalc({"plan401k", "--balance", "0",        "--salary=64000", "--contrib", "6.5",         "--company",
                 "3",        "--raise",   "2.75",     "--return",       "7.125",     "--inflation", "2.5",
                 "--years",  "30",        "--header", "Plan \"B\"",     "--font",    "2",           "--currency",
                 "DM"});
    ASSERT_EQ(other.status, 0) << other.err;
    const std::string expected = WindowPrintout(
        {{1, 0}, {2, 64000}, {3, 6.5}, {4, 3}, {5, 2.75}, {6, 7.125}, {7, 2.5}, {8, 30}}, "Plan B", 2, "DM");
    EXPECT_EQ(other.out, expected);
    EXPECT_EQ(other.out, expected);
    EXPECT_NE(other.out.find(" Plan B\n"), std::string::npos);
}

TEST(Plan401kCommand, CsvHasTheStartingBalanceTheYearsAndTheTotals) {
    const Outcome r = RunCalc({"plan401k", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = ParseCsv(r.out);
    // One heading record, one for the starting balance, 25 years and one for the totals. Year n is
    // therefore at index n + 1, for instance year 3 at 4 and year 25 at 26.
    ASSERT_EQ(records.size(), 1U + 1U + 25U + 1U);
    using Record = std::vector<std::string>;
    // The grid as the window copies it: the starting balance in the value column of the first row.
    EXPECT_EQ(records[0], (Record{"Year Number", "Annual Salary", "Combined Contributions",
                                  "Interest/Growth Compounded", "Current Value"}));
    EXPECT_EQ(records[1], (Record{"", "", "", "", "10000.00"}));
    // Year 3 traced: the salary is 50,000 raised twice by 4 %, 54,080.00; 5 % + 4 % of it is
    // 4,867.20; 10 % of (22,693.00 + 4,867.20) is 2,756.02; together they make 30,316.22.
    EXPECT_EQ(records[4], (Record{"3", "54080.00", "4867.20", "2756.02", "30316.22"}));
    EXPECT_EQ(records[26], (Record{"25", "128165.21", "11534.87", "71116.25", "782278.79"}));
    // The contributions total includes the starting balance, so the first two totals add up to the
    // third: 197,406.58 + 584,872.21 = 782,278.79.
    EXPECT_EQ(records[27], (Record{"Total:", "", "197406.58", "584872.21", "782278.79"}));
}

TEST(Plan401kCommand, JsonWithHalfYearsAndANegativeTotal) {
    const Outcome r = RunCalc({"plan401k", "--format", "json", "--years", "12.5", "--inflation", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // Four lines come before the years and three from the closing of the list to the end, so year
    // n is on lines[n + 3] and the totals are on lines[17].
    ASSERT_EQ(lines.size(), 4U + 12U + 3U);
    EXPECT_EQ(lines[1], "  \"inputs\": {\"balance\": 10000.00, \"salary\": 50000.00, \"contribution\": 5, "
                        "\"company\": 4, \"raise\": 4, \"return\": 10, \"inflation\": 10, \"years\": 12},");
    EXPECT_EQ(lines[2], "  \"startingBalance\": 10000.00,");
    // Year 1: 14,500.00 in, 10 % earned and 10 % of the value lost to inflation.
    EXPECT_EQ(lines[4], "    {\"year\": 1, \"salary\": 50000.00, \"contribution\": 4500.00, \"interestGrowth\": "
                        "1450.00, \"value\": 14355.00},");
    EXPECT_EQ(lines[15].substr(0, 15), "    {\"year\": 12");
    // The totals as the window's table holds them, shown to the cent; with inflation at the return the
    // interest/growth total is negative.
    purselane::AppState state;
    purselane::LoadPlan401kState(state);
    state.InputValues(7) = purselane::Currency::FromWhole(10);
    state.InputValues(8) = purselane::Currency::FromWhole(12);
    ASSERT_TRUE(purselane::CalculatePlan401k(state, purselane::CellTexts::Skip).completed);
    // WorkTable takes the column first, then the row. With 12 years the totals are in row 13,
    // right after the last year.
    const auto plain = [&](int col) { return purselane::FormatPattern(state.WorkTable(col, 13), "0.00"); };
    // Each year's interest is positive, as the 1,450.00 of year 1 shows, so this total is no sum
    // of that column. It is what the value gained or lost against the money put in: after year 1
    // alone, 14,355 - 14,500 = -145.
    ASSERT_EQ(plain(3).substr(0, 1), "-");
    EXPECT_EQ(lines[17], "  \"totals\": {\"moneyPutIn\": " + plain(2) + ", \"interestGrowth\": " + plain(3) +
                             ", \"value\": " + plain(4) + "}");

    // Halves go to the even year: 12.5 became 12 above, while 13.5 becomes 14, so a year 14 has to
    // be there and a year 15 must not.
    const Outcome fourteen = RunCalc({"plan401k", "--format=json", "--years", "13.5"});
    ASSERT_EQ(fourteen.status, 0) << fourteen.err;
    EXPECT_NE(fourteen.out.find("\"years\": 14}"), std::string::npos);
    EXPECT_NE(fourteen.out.find("{\"year\": 14,"), std::string::npos);
    EXPECT_EQ(fourteen.out.find("{\"year\": 15,"), std::string::npos);
}

// The CSV still carries a calculated first year when zero years are asked for. The default report
// refuses the same input with "No data to print", which is one of the cases of the next test.
TEST(Plan401kCommand, ZeroYearsShowYearOneButPrintNothing) {
    const Outcome csv = RunCalc({"plan401k", "--years", "0", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto records = ParseCsv(csv.out);
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[2][0], "1");
    // Money put in is the balance plus one contribution, 10,000 + 4,500 = 14,500, and 10 % of that
    // is the growth.
    EXPECT_EQ(records[3], (std::vector<std::string>{"Total:", "", "14500.00", "1450.00", "15950.00"}));
}

TEST(Plan401kCommand, WrongInputGivesOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The cases fail at different stages: reading the options, the year limit, the calculation and
    // the printing. 50.4 is refused although it would round to 50, so the limit applies to the
    // value as typed. The 20-digit balance is too large to be read at all, whereas the salary of
    // 900,000,000,000,000 is accepted and only the calculation leaves the money range.
    const std::vector<Case> cases = {
        {{"plan401k", "--rate", "7"}, "purselane-calc: unknown option: --rate\n"},
        {{"plan401k", "--salary", "-5"}, "purselane-calc: --salary: not a number: -5\n"},
        {{"plan401k", "--return", "1e1"}, "purselane-calc: --return: not a number: 1e1\n"},
        {{"plan401k", "--years", "51"}, "purselane-calc: Wrong entry, 50 year limit.\n"},
        {{"plan401k", "--years", "50.4"}, "purselane-calc: Wrong entry, 50 year limit.\n"},
        {{"plan401k", "--years", "0"}, "purselane-calc: No data to print. Calculate.\n"},
        {{"plan401k", "--balance", "99999999999999999999"}, "purselane-calc: --balance: value too large\n"},
        {{"plan401k", "--salary", "900000000000000", "--return", "1000", "--years", "50"},
         "purselane-calc: Wrong entry, try again\n"},
        {{"plan401k", "--format", "pdf"}, "purselane-calc: --format: one of report, csv, json expected, not pdf\n"},
        {{"plan401k", "--years"}, "purselane-calc: --years needs a value\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = RunCalc(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Plan401kCommand, HelpListsEveryOption) {
    const Outcome r = RunCalc({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"plan401k", "--balance", "--salary", "--contrib", "--company", "--raise", "--return",
                             "--inflation", "--years", "--currency", "--font", "--header", "--format"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    // Help wins over other options given before it, and the short form prints the same text.
    EXPECT_EQ(RunCalc({"plan401k", "--years", "7", "--help"}).out, RunCalc({"plan401k", "-h"}).out);
}

} // namespace
