/*
 * Runs the compound command through RunCalc and checks its exit status, its text, CSV and JSON
 * output and its error messages. The first line comes from --cost, --value, --term and --name,
 * with the example's figures for what is left out, and --line adds further lines in the form
 * COST,VALUE,TERM[,NAME]. The refusals show both the command's own checks of its arguments and the
 * messages of the calculation behind it.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace purselane::testing;

// A failing status is recorded with the error text, but the lines are still returned, so the
// caller's size check must come before it indexes them.
std::vector<std::string> LinesOfCalc(const std::vector<std::string>& args) {
    const Outcome o = RunCalc(args);
    EXPECT_EQ(o.status, 0) << o.err;
    return Lines(o.out);
}

TEST(CompoundCommand, DefaultReportIsTheExampleLine) {
    const std::vector<std::string> lines = LinesOfCalc({"compound"});
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(lines[6], " Term in          Cost of         Current or      Compounded at   Total Rate(%)");
    EXPECT_EQ(lines[10], " XYZ mutual fund.");
    EXPECT_EQ(lines[11], "    5          $10,000.00         $20,000.00           14.8698%       100.0000%");
}

TEST(CompoundCommand, LinesInOrderAsCsv) {
    // The line from the single options comes first, then the --line values as given. A name
    // holding a comma is quoted, and the line without a name starts with an empty field. Zero is
    // written 0.000 here, where the grid shows .000%.
    const Outcome o = RunCalc({"compound", "--cost", "25000", "--value", "200000", "--term", "20", "--name",
                               "House, Elm St", "--line", "500,1000,6,Stripped bond", "--line", "20000,10000,5",
                               "--line", "7000,7000,3,Flat", "--format", "csv"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The grid as the window copies it: the rate with the grid's three decimals, the gain with two.
    EXPECT_EQ(o.out, "Name of Investment,Term in Years,Cost of Investment,Current or Future Value,Annual Compound,"
                     "Total Gain/Loss\r\n"
                     "\"House, Elm St\",20,25000.00,200000.00,10.957,700.00\r\n"
                     "Stripped bond,6,500.00,1000.00,12.246,100.00\r\n"
                     ",5,20000.00,10000.00,-12.945,-50.00\r\n"
                     "Flat,3,7000.00,7000.00,0.000,0.00\r\n");
}

TEST(CompoundCommand, Json) {
    // The argument holds one backslash, which JSON must escape as two. With --line alone the
    // example line is not added, so the array has one element.
    const Outcome o = RunCalc({"compound", "--line", "1000,2000,5,A \\ b", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "{\n  \"lines\": [\n"
                     "    {\"name\": \"A \\\\ b\", \"term\": 5, \"cost\": 1000.00, \"value\": 2000.00, "
                     "\"annualRatePercent\": 14.8698, \"totalGainPercent\": 100.0000}\n"
                     "  ]\n}\n");
}

// Line 13 goes to the second page, which has no column headings.
TEST(CompoundCommand, ThirteenLinesTakeTwoPages) {
    std::vector<std::string> args{"compound", "--name", "Line 1"};
    for (int k = 2; k <= 13; ++k) {
        args.push_back("--line");
        args.push_back("1000,2000,5,Line " + std::to_string(k));
    }
    const Outcome o = RunCalc(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::size_t feed = o.out.find('\f');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_NE(o.out.find(" Line 12\n"), std::string::npos);
    EXPECT_LT(o.out.find(" Line 12\n"), feed);
    const std::string second = o.out.substr(feed + 1);
    EXPECT_TRUE(second.starts_with("\n\n\n\n\n Line 13\n")) << second;
    EXPECT_EQ(second.find("Term in"), std::string::npos);
}

TEST(CompoundCommand, RefusalsOfTheWindow) {
    std::vector<std::string> full{"compound"};
    // These 22 lines are accepted, which also shows that no example line is counted with them; one
    // more is refused.
    for (int k = 1; k <= 22; ++k) {
        full.push_back("--line");
        full.push_back("1000,2000,5");
    }
    EXPECT_EQ(RunCalc(full).status, 0);
    full.push_back("--line");
    full.push_back("1000,2000,5");
    ExpectRefused(RunCalc(full), "Limit of 22 entries");
    ExpectRefused(RunCalc({"compound", "--value", "0"}), "All three boxes must contain figures");
    ExpectRefused(RunCalc({"compound", "--line", "1000,2000,0"}), "All three boxes must contain figures");
    // The entry field's limit of 50 applies to the option, ahead of the calculation's own 60.
    ExpectRefused(RunCalc({"compound", "--term", "51"}), "Wrong entry, 50 year limit.");
    ExpectRefused(RunCalc({"compound", "--line", "0.0001,900000000000000,1"}), "Wrong entry, try again");
    ExpectRefused(RunCalc({"compound", "--cost", "-5"}), "--cost: not a number: -5");
    // 26 characters are refused here, not cut to 25.
    ExpectRefused(RunCalc({"compound", "--name", "12345678901234567890123456"}),
                  "--name: at most 25 characters, without a double quote or line break");
    ExpectRefused(RunCalc({"compound", "--line", "1,2,3,say \"hi\""}),
                  "--line: at most 25 characters, without a double quote or line break");
    ExpectRefused(RunCalc({"compound", "--line", "1000,2000"}),
                  "--line: COST,VALUE,TERM[,NAME] expected, not 1000,2000");
}

} // namespace
