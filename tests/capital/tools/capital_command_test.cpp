/*
 * Runs the capital command through RunCalc and compares its exit status and its output. Without
 * options it calculates the example, 100,000.00 after 25 years at 20 %. The tests cover the paged
 * report, the csv and json forms and the refusals; where a run should succeed, its status is
 * checked first so that a failure shows the error text.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace purselane::testing;

TEST(CapitalCommand, DefaultReportIsTheExample) {
    const Outcome o = RunCalc({"capital", "--header", "Plan"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    // 16 lines of head, 25 years, the rule, a blank line and the totals. Year n is at index 15 +
    // n.
    ASSERT_EQ(lines.size(), 44U);
    EXPECT_EQ(lines[1], " Plan");
    EXPECT_EQ(lines[16], "   1                    176.56                35.31                211.87");
    EXPECT_EQ(lines[40], "  25                    176.56            16,666.67            100,000.00");
    EXPECT_EQ(lines[43], " Total:              $4,414.02           $95,585.98           $100,000.00");
}

TEST(CapitalCommand, FiftyYearsTakeTwoPages) {
    const Outcome o = RunCalc({"capital", "--term", "50"});
    ASSERT_EQ(o.status, 0) << o.err;
    // A form feed parts the pages, so the text before it is page 1.
    const std::size_t feed = o.out.find('\f');
    ASSERT_NE(feed, std::string::npos);
    const std::vector<std::string> first = Lines(o.out.substr(0, feed));
    ASSERT_GE(first.size(), 4U);
    EXPECT_EQ(first[first.size() - 4].substr(0, 5), "  35 ");
    EXPECT_EQ(first.back(), std::string(39, ' ') + "Page 1");
}

TEST(CapitalCommand, CsvAndJsonOfOneYear) {
    const Outcome csv = RunCalc({"capital", "--rate", "10", "--term", "1", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The csv form has no thousands separators, no currency symbol and no blank row before the
    // totals, and its lines end in CR LF; the json form uses LF.
    EXPECT_EQ(csv.out, "Year Number,Annual Investment,Interest/Growth Compounded,Current Value\r\n"
                       "1,90909.09,9090.91,100000.00\r\n"
                       "Total:,90909.09,9090.91,100000.00\r\n");
    const Outcome json = RunCalc({"capital", "--capital", "50000", "--rate", "0", "--term", "2", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, "{\n"
                        "  \"capital\": 50000.00,\n"
                        "  \"ratePercent\": 0,\n"
                        "  \"years\": 2,\n"
                        "  \"yearlyInvestment\": 25000.00,\n"
                        "  \"rows\": [\n"
                        "    {\"year\": 1, \"investment\": 25000.00, \"interest\": 0.00, \"value\": 25000.00},\n"
                        "    {\"year\": 2, \"investment\": 25000.00, \"interest\": 0.00, \"value\": 50000.00}\n"
                        "  ],\n"
                        "  \"totals\": {\"invested\": 50000.00, \"interest\": 0.00, \"value\": 50000.00}\n"
                        "}\n");
}

TEST(CapitalCommand, RefusalsOfTheWindow) {
    // 0 gets the calculation's own refusal, while 51 meets the entry field's limit of 50, not the
    // calculation's 100.
    ExpectRefused(RunCalc({"capital", "--term", "0"}), "Wrong entry, try again");
    ExpectRefused(RunCalc({"capital", "--term", "51"}), "Wrong entry, 50 year limit.");
    ExpectRefused(RunCalc({"capital", "--rate", "-5"}), "--rate: not a number: -5");
    ExpectRefused(RunCalc({"capital", "--years", "5"}), "unknown option: --years");
}

} // namespace
