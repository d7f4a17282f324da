/*
 * Runs the savings and yeardeposit commands with argument lists and checks the text they write.
 * Successful runs go through Stdout, which also demands status 0 and an empty error stream, while
 * refused input is taken straight from RunCalc. The report text is checked against Printout, which
 * puts the same numbers into an AppState and calculates and prints without the command line. CSV,
 * JSON, dialog text and messages are checked against literals, so a change of format or rounding
 * shows up here.
 */
#include "savings/core/savings_plan.h"
#include "savings/core/savings_report.h"
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace purselane::testing;

// Uses EXPECT rather than ASSERT, so a failed run still returns its output and the caller's
// comparison fails as well. The error text is attached to the status check to show why the command
// stopped.
std::string Stdout(const std::vector<std::string>& args) {
    const Outcome o = RunCalc(args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    return o.out;
}

// The printer's report of the state the window leaves after the same entries.
std::string Printout(purselane::AppState& state, purselane::SavingsLines& lines,
                     const std::vector<std::array<double, 6>>& plans) {
    using namespace purselane;
    // Loading comes first, so that the load values are in place before the six slots are
    // overwritten. It runs once for the whole list: in comparison mode each pass of the loop adds
    // a line to the same state and lines object.
    LoadSavingsState(state);
    for (const auto& p : plans) {
        for (int slot = 1; slot <= 6; ++slot) {
            // Slots count from 1 and the array from 0, so slot 4, the years, comes from p[3].
            state.InputValues(slot) = Currency::FromDouble(p[static_cast<std::size_t>(slot - 1)]);
        }
        EXPECT_TRUE(CalculateSavings(state, lines).completed);
    }
    return PrintSavingsReport(state).ToText();
}

// The plan is given twice, in two different orders: Printout takes slot order, the command takes
// named options or the field order of --line. A mix-up of two values on either side makes the
// texts differ.
TEST(SavingsCommand, ReportIsWhatThePrinterPrints) {
    purselane::AppState plan;
    plan.CurrencySymbol = "DM";
    plan.Mode = purselane::SavingsMode::Single;
    plan.PrinterFontChoice = purselane::FontChoice::Courier10;
    plan.PrintHeaderText = "Elm Street";
    purselane::SavingsLines none;
    // Slots 1 to 6: lump, annual, rate, years, inflation, increase.
    const std::string expected = Printout(plan, none, {{5000, 1200, 7.125, 40, 2.5, 3}});
    const std::string out =
        Stdout({"savings", "--lump", "5000", "--annual", "1200", "--increase", "3", "--rate", "7.125", "--inflation",
                "2.5", "--term", "40", "--currency", "DM", "--font", "1", "--header", "Elm Street"});
    EXPECT_EQ(out, expected);
    // A literal line checked apart from Printout, so that a mistake shared by both reports can't
    // hide the term.
    EXPECT_NE(out.find("\n Time in Years                                                 40\n"), std::string::npos);

    purselane::AppState comparison;
    comparison.CurrencySymbol = "$";
    comparison.Mode = purselane::SavingsMode::Comparison;
    purselane::SavingsLines lines;
    std::vector<std::array<double, 6>> plans;
    std::vector<std::string> args{"savings", "--compare"};
    // Each plan k differs in lump sum and term, so lines that are swapped or repeated are noticed.
    // For k = 3 the slots are 3000, 500, 10, 3, -1, 2 and the option is "3000,500,2,10,-1,3":
    // increase moves from last to third and the term goes to the end.
    for (int k = 1; k <= 16; ++k) {
        plans.push_back({1000.0 * k, 500, 10, static_cast<double>(k), -1, 2});
        args.push_back("--line");
        args.push_back(std::to_string(1000 * k) + ",500,2,10,-1," + std::to_string(k));
    }
    const std::string report = Stdout(args);
    EXPECT_EQ(report, Printout(comparison, lines, plans));
    EXPECT_NE(report.find('\f'), std::string::npos); // line 16 on the second page
}

TEST(SavingsCommand, CsvOfThePlanAndOfTheComparison) {
    const auto plan = ParseCsv(
        Stdout({"savings", "--lump", "30000", "--annual", "0", "--rate", "0", "--inflation", "5", "--format", "csv"}));
    // One header, 25 years and a totals row; without --term the plan runs 25 years. ASSERT stops
    // the test here, as the rows are indexed below.
    ASSERT_EQ(plan.size(), 27U);
    // The grid as the window copies it.
    EXPECT_EQ(plan[0], (std::vector<std::string>{"Year Number", "Annual Investment", "Interest/Growth Compounded",
                                                 "Current Value"}));
    // Inflation of 5 % multiplies the value by 0.95: 30000 x 0.95 = 28500. The loss isn't shown as
    // interest, which stays 0.00 at a rate of 0.
    EXPECT_EQ(plan[1], (std::vector<std::string>{"1", "30000.00", "0.00", "28500.00"}));
    EXPECT_EQ(plan[25], (std::vector<std::string>{"25", "0.00", "0.00", "8321.69"}));
    // The growth in the totals row is value less investment, 8321.69 - 30000 = -21678.31, so it
    // includes the loss to inflation that the yearly interest column leaves out.
    EXPECT_EQ(plan[26], (std::vector<std::string>{"Total:", "30000.00", "-21678.31", "8321.69"}));

    const auto lines = ParseCsv(Stdout(
        {"savings", "--compare", "--line", "0,1000,0,20,0,25", "--line", "100000,0,0,10.125,0,1", "--format", "csv"}));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0][7], "Current Value");
    // The rates as the grid shows them, with two decimals.
    EXPECT_EQ(lines[1],
              (std::vector<std::string>{"25", "0.00", "1000.00", "20.00", "0.00", "0.00", "25000.00", "566377.30"}));
    // The rate is rounded for display but not for the calculation: 100000 x 1.10125 = 110125.00,
    // where the 10.13 shown would give 110130.00.
    EXPECT_EQ(lines[2],
              (std::vector<std::string>{"1", "100000.00", "0.00", "10.13", "0.00", "0.00", "100000.00", "110125.00"}));
}

TEST(SavingsCommand, JsonBytes) {
    // The increase is a percentage that may be negative: -50 halves the second year's 100 to 50.
    // Deposits earn for the whole year in which they are made, so year 2 gives (110 + 50) x 1.1 =
    // 176, of which 16 is interest. Totals are 100 + 50 invested and 176 - 150 = 26 growth.
    EXPECT_EQ(
        Stdout({"savings", "--annual", "100", "--rate", "10", "--term", "2", "--increase", "-50", "--format", "json"}),
        "{\n  \"mode\": \"plan\",\n"
        "  \"inputs\": {\"lump\": 0.00, \"annual\": 100.00, \"increase\": -50, \"rate\": 10, \"inflation\": 0, "
        "\"years\": 2},\n"
        "  \"rows\": [\n"
        "    {\"year\": 1, \"invested\": 100.00, \"interest\": 10.00, \"value\": 110.00},\n"
        "    {\"year\": 2, \"invested\": 50.00, \"interest\": 16.00, \"value\": 176.00}\n"
        "  ],\n"
        "  \"totals\": {\"years\": 2, \"invested\": 150.00, \"growth\": 26.00, \"value\": 176.00}\n}\n");
    // A comparison line with a term of 0 is accepted and reported as one year, unlike a plan with
    // --term 0, which is refused in the test below.
    EXPECT_EQ(Stdout({"savings", "--compare", "--line", "0,0,0,0,0,0", "--format", "json"}),
              "{\n  \"mode\": \"comparison\",\n  \"lines\": [\n"
              "    {\"line\": 1, \"label\": \"Row  1\", \"years\": 1, \"lump\": 0.00, \"annual\": 0.00, \"rate\": 0, "
              "\"increase\": 0, \"inflation\": 0, \"invested\": 0.00, \"value\": 0.00}\n  ]\n}\n");
}

TEST(SavingsCommand, WrongInputGivesOneLineAndStatus2) {
    std::vector<std::string> tooMany{"savings", "--compare"};
    // One line more than the 22 allowed. The terms run from 1 to 23, well under 50 years, so the
    // number of lines is the sole reason for the refusal. The joined form --line=VALUE is used
    // here, the separate form elsewhere.
    for (int k = 1; k <= 23; ++k) {
        tooMany.push_back("--line=0,1000,0,20,0," + std::to_string(k));
    }
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The limits are tried from just outside where possible, such as 51 years against 50. A minus
    // sign is refused for the rate but accepted for increase and inflation, as the tests above
    // show. A lump sum of 900000000000000 at 900 % would grow tenfold in a year, which gives the
    // message the window shows when a calculation leaves the money range.
    const std::vector<Case> cases{
        {tooMany, "Limit is 22 entries"},
        {{"savings", "--term", "51"}, "Wrong entry, 50 year limit."},
        {{"savings", "--compare", "--line", "0,1000,0,20,0,60"}, "Wrong entry, 50 year limit."},
        {{"savings", "--term", "0"}, "No data to print. Calculate."},
        {{"savings", "--lump", "900000000000000", "--rate", "900"}, "Wrong entry, try again"},
        {{"savings", "--rate", "-3"}, "--rate: not a number: -3"},
        {{"savings", "--inflation", "--5"}, "--inflation: not a number: -5"},
        {{"savings", "--line", "0,1000,0,20,0,5"}, "--line needs --compare"},
        {{"savings", "--compare"}, "--compare needs at least one --line"},
        {{"savings", "--compare", "--lump", "5", "--line", "0,1000,0,20,0,5"},
         "--compare takes each plan's values in --line, not in --lump, --annual, --increase, --rate, --inflation "
         "or --term"},
        {{"savings", "--compare", "--line", "0,1000,0,20,5"},
         "--line: LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM expected, not 0,1000,0,20,5"},
        {{"savings", "--format", "pdf"}, "--format: one of report, csv, json expected, not pdf"},
        {{"yeardeposit", "--invested", "weekly"},
         "--invested: one of monthly, quarterly, semiannually expected, not weekly"},
        {{"yeardeposit", "--deposit", "900000000000000", "--rate", "20"}, "Wrong entry, try again"},
        {{"yeardeposit", "--currency", "$"}, "unknown option: --currency"},
    };
    for (const Case& c : cases) {
        // The trace names the failing case by its message; cases that share a message have to be
        // told apart by their arguments.
        SCOPED_TRACE(c.message);
        ExpectRefused(RunCalc(c.args), c.message);
    }
}

TEST(YearDepositCommand, TheDialogsValues) {
    // Deposits within the year earn simple interest from the start of their month. Twelve of them
    // earn for 78 months in all, or 6.5 years: 33.33 x (12 + 0.07 x 6.5) = 415.13. Insert takes
    // that back to the start of the year, 415.13 / 1.07 = 387.97.
    EXPECT_EQ(Stdout({"yeardeposit", "--deposit", "33.33", "--rate", "7"}),
              "Amount of each Investment          $33.33\n"
              "Annual Interest/Growth (%)             7.00%\n"
              "Invested                          Monthly\n"
              "Amount at end of Year             $415.13\n"
              "Insert puts in $387.97, its worth at the start of the year\n");
    // The first 600 earns 12 % for a year, 72, and the second for half a year, 36, which makes
    // 1308. Discounted by one year that is 1308 / 1.12 = 1167.86.
    EXPECT_EQ(
        Stdout({"yeardeposit", "--deposit", "600", "--rate", "12", "--invested", "semiannually", "--format", "json"}),
        "{\"deposit\": 600.00, \"rate\": 12, \"invested\": \"semiannually\", \"computed\": true, "
        "\"yearAmount\": 1308.00, \"insertAmount\": 1167.86}\n");
    // At 0 % nothing is computed: the result stays empty and the amount 0.
    EXPECT_EQ(Stdout({"yeardeposit", "--deposit", "100"}), "Amount of each Investment         $100.00\n"
                                                           "Annual Interest/Growth (%)              .00%\n"
                                                           "Invested                          Monthly\n"
                                                           "Amount at end of Year\n");
    // With no options the deposit and rate are 0 and the interval is monthly. JSON keeps both
    // amounts as 0.00 and tells an uncomputed result by "computed": false.
    EXPECT_EQ(Stdout({"yeardeposit", "--format", "json"}),
              "{\"deposit\": 0.00, \"rate\": 0, \"invested\": \"monthly\", \"computed\": false, \"yearAmount\": 0.00, "
              "\"insertAmount\": 0.00}\n");
}

TEST(SavingsCommand, HelpListsBoth) {
    const std::string help = Stdout({"--help"});
    EXPECT_NE(help.find("  savings     a savings plan year by year"), std::string::npos);
    EXPECT_NE(help.find("  yeardeposit deposits made during the year"), std::string::npos);
    EXPECT_NE(Stdout({"savings", "--help"}).find("--line L,A,INC,RATE,INFL,YEARS"), std::string::npos);
}

} // namespace
