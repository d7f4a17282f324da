/*
 * Runs the retirement command with different arguments and checks its CSV, JSON and printed output
 * and its error messages. Every case goes through the Retirement helper, which returns the status,
 * output and error text together; the output is then split at the line ending its format uses.
 * Options that are left out take the defaults of the chosen withdrawal kind, so several expected
 * figures rest on values not given in the arguments.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace purselane::testing;

// Runs "purselane-calc retirement" with these arguments.
Outcome Retirement(std::vector<std::string> args) {
    // The vector is a copy, so putting the command name in front leaves the caller's arguments as
    // they were.
    args.insert(args.begin(), "retirement");
    return RunCalc(args);
}

TEST(RetirementCommand, FixedAmountCsvHoldsTheYearsUntilTheCapitalIsGoneAndTheTotals) {
    // No amounts are given, so the defaults apply: 100,000 at 10 % with 1,000 a month.
    const Outcome o = Retirement({"--choice", "fixed", "--format", "csv"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::vector<std::string> records = EndedLines(o.out, "\r\n");
    // One heading, 17 years and the totals. Unlike the grid, the CSV has no empty row before the
    // totals, no thousands separators and no currency symbol.
    ASSERT_EQ(records.size(), 19u);
    EXPECT_EQ(records[0], "Year Number,Interest/Growth Compounded,Annual Income Withdrawn,Current Value");
    EXPECT_EQ(records[1], "1,9491.53,12000.00,97491.53");
    EXPECT_EQ(records[16], "16,1473.01,12000.00,9558.44");
    EXPECT_EQ(records[17], "17,417.21,9975.65,0.00");
    EXPECT_EQ(records[18], "Total:,101975.65,201975.65,0.00");
}

TEST(RetirementCommand, ReportIsThePrintoutOfTheWindowsExample) {
    const Outcome o =
        Retirement({"--header", "Plan A", "--invest", "100000", "--rate", "20", "--drawn", "15", "--term", "25"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = EndedLines(o.out, "\n");
    // The same layout as the one-page report: 18 lines above the table, 25 years, then
    // underscores, a blank and the totals.
    ASSERT_EQ(lines.size(), 18u + 25u + 3u);
    EXPECT_EQ(lines[1], " Plan A");
    EXPECT_EQ(lines[6], " Current Value of your Investments on Retirement     $100,000.00");
    EXPECT_EQ(lines[12], " Time in Years                                                25");
    EXPECT_EQ(lines[18], "   1                20,000.00              15,000.00           105,000.00");
    EXPECT_EQ(lines.back(), " Total:           $954,541.72            $715,906.19          $338,635.34");
}

TEST(RetirementCommand, JsonGivesTheInputsRowsAndTotalsAsNumbers) {
    // The value is left at its default of 500,000: 12 % earns 60,000, 8 % takes 40,000, and
    // 520,000 remains. Amounts carry two decimals, while rates and years are written as plain
    // numbers.
    const Outcome o = Retirement({"--rate", "12", "--drawn", "8", "--term", "1", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "{\n"
                     "  \"choice\": \"percentage\",\n"
                     "  \"inputs\": {\"invest\": 500000.00, \"rate\": 12, \"drawnPercent\": 8, \"term\": 1},\n"
                     "  \"years\": 1,\n"
                     "  \"rows\": [\n"
                     "    {\"year\": 1, \"interest\": 60000.00, \"withdrawn\": 40000.00, \"value\": 520000.00}\n"
                     "  ],\n"
                     "  \"totals\": {\"interest\": 60000.00, \"withdrawn\": 40000.00, \"value\": 520000.00}\n"
                     "}\n");
}

TEST(RetirementCommand, AWideValueStaysWholeOnItsLine) {
    const Outcome o = Retirement({"--invest", "90000000000", "--rate", "10", "--drawn", "5", "--term", "2"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = EndedLines(o.out, "\n");
    ASSERT_EQ(lines.size(), 18u + 2u + 3u);
    // The amount takes 18 characters where the field has 14. It still starts at the field's first
    // column and runs on to the right instead of being cut.
    EXPECT_EQ(lines[6], " Current Value of your Investments on Retirement  $90,000,000,000.00");
    // Only the presence of the figures is checked, since amounts wider than their columns need not
    // stand in the usual places.
    EXPECT_NE(lines[18].find("9,000,000,000.00"), std::string::npos) << lines[18];
    EXPECT_NE(lines[18].find("94,500,000,000.00"), std::string::npos) << lines[18];
}

struct Refused {
    std::vector<std::string> args;
    std::string message;
};

TEST(RetirementCommand, TheWindowsRefusalsGiveItsMessageAndStatusTwo) {
    // The first six rows come from the calculation or the print check, with defaults filling the
    // gaps: 11,999.99 fails against twelve times the default 1,000. The last three are rejected as
    // arguments.
    const Refused cases[] = {
        {{"--drawn", "100"}, "Cannot withdraw Annually more than you have in Savings."},
        {{"--choice", "fixed", "--invest", "11999.99"}, "Cannot withdraw Annually more than you have in Savings."},
        {{"--term", "51"}, "Wrong entry, 50 year limit."},
        {{"--choice", "fixed", "--invest", "0", "--drawn", "0"}, "Wrong entry, try again"},
        {{"--choice", "fixed", "--invest", "900000000000000", "--drawn", "0"}, "Wrong entry, try again"},
        {{"--term", "0"}, "No data to print. Calculate."},
        {{"--choice", "fixed", "--term", "20"},
         "--term: only with --choice percentage (a fixed amount runs until the capital is used up)"},
        {{"--choice", "monthly"}, "--choice: one of percentage, fixed expected, not monthly"},
        {{"--drawn", "-5"}, "--drawn: not a number: -5"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectRefused(Retirement(c.args), c.message);
    }
    // Twelve monthly amounts equal to the value are accepted.
    EXPECT_EQ(Retirement({"--choice", "fixed", "--invest", "12000", "--format", "csv"}).status, 0);
    // Without years there is nothing to print, but the grid's totals row of zeros is there to export.
    const Outcome none = Retirement({"--term", "0", "--format", "csv"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(EndedLines(none.out, "\r\n").back(), "Total:,0.00,0.00,0.00");
}

} // namespace
