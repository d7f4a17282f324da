/*
 * Runs purselane-calc in whole calls and checks exit status, error line and output. RunCalc takes
 * the arguments and returns an Outcome; its out is then read as report text, as CSV through
 * ParseCsv or as JSON through JsonReader. Expected figures come from a stored report, from worked
 * numbers, or from AnnuityOf, which computes the payment without the program's code. Cases that
 * leave options out rely on the program's defaults, so a changed default changes the figures
 * expected here.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// A loan's monthly payment worked out from the annuity formula, independently of the program, in double: the
// monthly rate m = (1 + r/g)^(g/12) - 1 of g compounding periods a year, the discount D = (1 + m)^(-12T) over
// T years, the payment A = P m / (1 - D) in cents.
struct Annuity {
    double monthlyRate;
    std::string payment;
};
// Needs a rate above zero, since at 0 both the numerator and 1 - discount become 0; the cases
// without interest have their own test.
Annuity AnnuityOf(double principal, double percent, double years, int periodsPerYear) {
    const double g = periodsPerYear;
    // With three periods a year at 10.125 %, one period's rate is 0.03375, a month is a quarter of
    // a period, and 1.03375^0.25 - 1 is about 0.00833.
    const double m = std::pow(1.0 + percent / 100.0 / g, g / 12.0) - 1.0;
    const double discount = std::pow(1.0 + m, -12.0 * years);
    char payment[32];
    std::snprintf(payment, sizeof payment, "%.2f", principal * m / (1.0 - discount));
    // The rate is rounded to 8 decimals because it is compared with the program's
    // interestRateFactor for equality; the payment above uses the unrounded one.
    return {std::round(m * 1e8) / 1e8, payment};
}

// Amounts are compared as text with two decimals, so tiny differences between doubles do not
// count.
std::string Cents(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// args holds only the options that differ from the defaults, while the numbers give the full terms
// for AnnuityOf; the two must describe the same loan.
struct CompoundingCase {
    const char* name;
    std::vector<std::string> args;
    double principal;
    double percent;
    double years;
    int periodsPerYear; // "quarterly" compounds three times a year, "bimonthly" six
};

// The whole calculation for one compounding, as the command line shows it: the payment, the monthly rate,
// twelve payments a year over the whole term.
void CheckCompounding(const CompoundingCase& c) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"mortgage", "--format", "json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = RunCalc(args);
    // A failed ASSERT leaves only this function, so the caller's loop goes on with the next case.
    ASSERT_EQ(r.status, 0) << r.err;
    Json doc;
    ASSERT_NO_THROW(doc = JsonReader(r.out).Document()) << r.out;
    const Annuity expected = AnnuityOf(c.principal, c.percent, c.years, c.periodsPerYear);
    EXPECT_EQ(Cents(doc["summary"]["payment"].Num()), expected.payment);
    EXPECT_DOUBLE_EQ(doc["summary"]["interestRateFactor"].Num(), expected.monthlyRate);
    EXPECT_EQ(doc["summary"]["paymentsPerYear"].Num(), 12);
    // The name of the checked field follows the kind: a loan reports months, a mortgage years. For
    // the 4-year loan 12 * 4 gives 48.00.
    const bool loan = std::find(c.args.begin(), c.args.end(), "--loan") != c.args.end();
    if (loan) {
        EXPECT_EQ(Cents(doc["summary"]["monthsToFinalPayment"].Num()), Cents(12 * c.years));
    } else {
        EXPECT_EQ(Cents(doc["summary"]["yearsToFinalPayment"].Num()), Cents(c.years));
    }
}

TEST(PurselaneCalc, QuarterlyAndBimonthlyCompoundingPayTheAnnuityOfTheirMonthlyRate) {
    const CompoundingCase cases[] = {
        {"mortgage, quarterly", {"--compounding", "quarterly"}, 100000, 10.125, 25, 3},
        {"loan, quarterly", {"--loan", "--compounding", "quarterly"}, 20000, 10.125, 4, 3},
        {"30 years at 6.5 %, quarterly",
         {"--principal", "250000", "--rate", "6.5", "--term", "30", "--compounding", "quarterly"},
         250000,
         6.5,
         30,
         3},
        {"mortgage, bimonthly", {"--compounding", "bimonthly"}, 100000, 10.125, 25, 6},
        {"loan, bimonthly", {"--loan", "--compounding", "bimonthly"}, 20000, 10.125, 4, 6},
        {"30 years at 6.5 %, bimonthly",
         {"--principal", "250000", "--rate", "6.5", "--term", "30", "--compounding", "bimonthly"},
         250000,
         6.5,
         30,
         6},
    };
    for (const CompoundingCase& c : cases) {
        CheckCompounding(c);
    }
}

TEST(PurselaneCalc, DefaultMortgageReportIsThePrintout) {
    const Outcome r = RunCalc({"mortgage"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The whole output is compared with the stored file, so one blank more or less in the printout
    // fails here.
    EXPECT_EQ(r.out, ReadAll(PURSELANE_TEST_DATA "/mortgage_default_report.txt"));
}

TEST(PurselaneCalc, ReportTakesHeaderFontAndDisplay) {
    const Outcome r = RunCalc({"mortgage", "--header", "Elm \"Street\" 12", "--font", "1", "--display=all"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A form feed separates the pages. Font 1 breaks the 300 payments as 39 + 4 x 56 + 37, which
    // makes 6 pages.
    const std::vector<std::string> pages = Split(r.out, "\f");
    ASSERT_EQ(pages.size(), 6U);
    const std::vector<std::string> first = Split(pages[0], "\n");
    // The double quotes given in the header are dropped from the printed line.
    EXPECT_EQ(first[1], " Elm Street 12");
    // 63 lines a page: 24 heading lines and 39 rows, then the footer.
    EXPECT_EQ(first[23 + 39].substr(0, 8), "   39  4");
    EXPECT_EQ(first[23 + 39 + 3], std::string(39, ' ') + "Page 1");
}

TEST(PurselaneCalc, CsvOfASmallLoan) {
    const Outcome r = RunCalc({"mortgage", "--loan", "--display", "all", "--format", "csv", "--dates", "2027-01-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = ParseCsv(r.out);
    ASSERT_EQ(records.size(), 1U + 48U + 1U);
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"Payment Date", "Interest Payment", "Principal Payment", "Remaining Balance",
                                        "Cumulative Interest", "Cumulative Principal"}));
    // The loan's example: 48 payments of 508.45 at the monthly rate 0.0084375.
    EXPECT_EQ(records[1][0], "2027-01-31");
    // February 2027 has no 31st, so the date falls back to the 28th; the check on payment 48 shows
    // that later dates return to the 31st.
    EXPECT_EQ(records[2][0], "2027-02-28");
    // 20,000 x 0.0084375 = 168.75 interest; 508.45 - 168.75 = 339.70 principal; 20,000 - 339.70 =
    // 19,660.30 left.
    EXPECT_DOUBLE_EQ(Number(records[1][1]), 168.75);
    EXPECT_DOUBLE_EQ(Number(records[1][2]), 339.70);
    EXPECT_DOUBLE_EQ(Number(records[1][1]) + Number(records[1][2]), 508.45);
    EXPECT_DOUBLE_EQ(Number(records[1][3]), 19660.30);
    for (std::size_t i = 1; i <= 48; ++i) {
        ASSERT_EQ(records[i].size(), 6U);
        for (std::size_t c = 1; c < 6; ++c) {
            Number(records[i][c]);
        }
    }
    EXPECT_EQ(records[48][0], "2030-12-31");
    EXPECT_DOUBLE_EQ(Number(records[48][3]), 0.0);
    EXPECT_DOUBLE_EQ(Number(records[48][5]), 20000.0);
    // The interest and principal columns have no totals and stay empty; the other figures repeat
    // those of the last payment.
    EXPECT_EQ(records[49][0], "Total:");
    EXPECT_EQ(records[49][1], "");
    EXPECT_EQ(records[49][2], "");
    EXPECT_DOUBLE_EQ(Number(records[49][3]), 0.0);
    EXPECT_EQ(records[49][4], records[48][4]);
    EXPECT_DOUBLE_EQ(Number(records[49][5]), 20000.0);
}

TEST(PurselaneCalc, JsonOfASmallLoan) {
    const Outcome r = RunCalc({"mortgage", "--loan", "--display", "all", "--format", "json", "--extra", "2=1000"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json doc;
    ASSERT_NO_THROW(doc = JsonReader(r.out).Document()) << r.out;
    const Json& summary = doc["summary"];
    // A loan paid monthly reports no day count: the field is null, not 0.
    EXPECT_TRUE(summary["daysInYear"].IsNull());
    EXPECT_DOUBLE_EQ(summary["interestRateFactor"].Num(), 0.0084375);
    EXPECT_DOUBLE_EQ(summary["paymentsPerYear"].Num(), 12);
    EXPECT_DOUBLE_EQ(summary["payment"].Num(), 508.45);
    EXPECT_EQ(doc["kind"].Str(), "loan");
    const Json& rows = doc["rows"];
    const Json& first = rows[0];
    EXPECT_DOUBLE_EQ(first["payment"].Num(), 1);
    EXPECT_DOUBLE_EQ(first["year"].Num(), 1);
    EXPECT_DOUBLE_EQ(first["interest"].Num(), 168.75);
    EXPECT_DOUBLE_EQ(first["principal"].Num(), 339.70);
    // The additional payment goes into payment 13, the first of year 2, and shortens the loan.
    EXPECT_DOUBLE_EQ(rows[12]["year"].Num(), 2);
    // The principal share grows from month to month, so payment 13 must exceed payment 12 by more
    // than the 1,000 alone.
    EXPECT_GT(rows[12]["principal"].Num(), 1000 + rows[11]["principal"].Num());
    EXPECT_LT(rows.Size(), 48U);
    // With each payment as a row, one row is one month, so the row count is the number of months.
    EXPECT_DOUBLE_EQ(summary["monthsToFinalPayment"].Num(), static_cast<double>(rows.Size()));
    EXPECT_DOUBLE_EQ(rows[rows.Size() - 1]["balance"].Num(), 0.0);
    EXPECT_DOUBLE_EQ(doc["totals"]["cumulativePrincipal"].Num(), 20000.0);
    EXPECT_DOUBLE_EQ(doc["additionalPayments"][0]["year"].Num(), 2);
    EXPECT_DOUBLE_EQ(doc["additionalPayments"][0]["amount"].Num(), 1000);
}

// The command line computes as the window does: a loan's payment for its whole months, and a table without
// interest that ends with the payment that clears the balance.
TEST(PurselaneCalc, ZeroRateAndShortLoans) {
    struct Case {
        std::vector<std::string> args;
        const char* toFinal;
        double toFinalValue;
        double payment;
        std::size_t rows;
    };
    // Without interest the payment is the principal over the number of payments: 20,000 / 7 =
    // 2,857.14, and with two payments a month 20,000 / 96 = 208.33 and 1,000 / 120 = 8.33. The
    // rows are yearly here, so 7 months make 1 row and 48 make 4.
    const std::vector<Case> cases = {
        {{"--loan", "--rate", "0", "--term", "1"}, "monthsToFinalPayment", 1, 20000.00, 1},
        {{"--loan", "--rate", "0", "--term", "7"}, "monthsToFinalPayment", 7, 2857.14, 1},
        {{"--loan", "--rate", "0", "--term", "48", "--frequency", "semimonthly"},
         "monthsToFinalPayment",
         48,
         208.33,
         4},
        {{"--principal", "1000", "--rate", "0", "--term", "5", "--frequency", "semimonthly"},
         "yearsToFinalPayment",
         5,
         8.33,
         5},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"mortgage", "--format", "json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args[c.args.size() - 1]);
        const Outcome r = RunCalc(args);
        ASSERT_EQ(r.status, 0) << r.err;
        Json doc;
        ASSERT_NO_THROW(doc = JsonReader(r.out).Document()) << r.out;
        EXPECT_DOUBLE_EQ(doc["summary"][c.toFinal].Num(), c.toFinalValue);
        EXPECT_DOUBLE_EQ(doc["summary"]["payment"].Num(), c.payment);
        ASSERT_EQ(doc["rows"].Size(), c.rows);
        EXPECT_DOUBLE_EQ(doc["rows"][c.rows - 1]["balance"].Num(), 0.0);
        // Together with the zero balance this rules out an added row after the loan is already
        // paid.
        EXPECT_GT(doc["rows"][c.rows - 1]["principal"].Num(), 0.0);
    }
}

// 40 years of 2-week payments at 15 % with a 360-day year never cover the interest: the report, the CSV and the
// JSON end with the balance still owed after the 1,040th payment, and the total paid is what was paid. A table
// that pays off the loan owes nothing.
TEST(PurselaneCalc, BalanceStillOwedAfterTheLastPayment) {
    // The debt grows because the first period's interest, 100,000 x 0.00581401 = 581.40, is above
    // the payment of 578.41. The factor agrees with 1.0125^(14 x 12 / 360) - 1: monthly
    // compounding at 15 %, carried over 14 days of a 360-day year.
    const std::vector<std::string> loan{"mortgage", "--term",      "40",     "--principal", "100000", "--rate",
                                        "15",       "--frequency", "2weeks", "--days",      "360"};
    // Runs the same loan with more options and returns the output; owing money at the end is a
    // normal result, with status 0 and no error line.
    const auto run = [&loan](std::vector<std::string> more) {
        std::vector<std::string> args = loan;
        args.insert(args.end(), more.begin(), more.end());
        const Outcome r = RunCalc(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return r.out;
    };
    const std::string report = run({});
    // 26 payments a year for 40 years are 1,040. The total paid is a little above 1,040 x 578.41 =
    // 601,546.40 because the payment is shown rounded.
    EXPECT_NE(report.find(" 360    0.00581401  26.00      40.00      $578.41    $601,547.58        $.00\n"),
              std::string::npos)
        << report;
    // What is owed is the 100,000.00 borrowed plus 213,066.85 of interest that the payments did
    // not cover, so the cumulative principal is negative.
    EXPECT_NE(report.find("\n Total:                             $313,066.85   $814,614.44   $-213,066.85\n"),
              std::string::npos)
        << report;

    const auto records = ParseCsv(run({"--display", "all", "--format", "csv"}));
    ASSERT_EQ(records.size(), 1U + 1040U + 1U);
    // Without dates a record has 7 fields, starting with payment number and year; with --dates one
    // date takes the place of both.
    EXPECT_EQ(records[1040],
              (std::vector<std::string>{"1040", "40", "1813.00", "-1234.58", "313066.85", "814614.44", "-213066.85"}));
    EXPECT_EQ(records[1041], (std::vector<std::string>{"Total:", "", "", "", "313066.85", "814614.44", "-213066.85"}));

    Json doc;
    ASSERT_NO_THROW(doc = JsonReader(run({"--format", "json"})).Document());
    EXPECT_DOUBLE_EQ(doc["summary"]["balanceOwed"].Num(), 313066.85);
    EXPECT_DOUBLE_EQ(doc["summary"]["totalPaid"].Num(), 601547.58);
    EXPECT_DOUBLE_EQ(doc["rows"][39]["balance"].Num(), 313066.85);
    EXPECT_DOUBLE_EQ(doc["totals"]["balance"].Num(), 313066.85);

    const Outcome paidOff = RunCalc({"mortgage", "--format", "json"});
    ASSERT_NO_THROW(doc = JsonReader(paidOff.out).Document());
    EXPECT_EQ(doc["summary"]["balanceOwed"].Num(), 0.0);
}

TEST(PurselaneCalc, WrongInputGivesOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The cases cover options and values that cannot be read, entries outside the limits, and a
    // wrong or absent subcommand. 900000000000000 is read as an amount and then refused as an
    // entry, while the 20-digit amount is already too large to read. Year 26 is the first past the
    // default term of 25.
    const std::vector<Case> cases = {
        {{"mortgage", "--bogus"}, "purselane-calc: unknown option: --bogus\n"},
        {{"mortgage", "--rate", "ten"}, "purselane-calc: --rate: not a number: ten\n"},
        {{"mortgage", "--principal", "-5"}, "purselane-calc: --principal: not a number: -5\n"},
        {{"mortgage", "--principal", "1e5"}, "purselane-calc: --principal: not a number: 1e5\n"},
        {{"mortgage", "--term", "41"}, "purselane-calc: Wrong entry, 40 Years limit.\n"},
        {{"mortgage", "--loan", "--term", "481"}, "purselane-calc: Wrong entry, 480 Month limit.\n"},
        {{"mortgage", "--dates", "2027-02-29"},
         "purselane-calc: --dates: Not a valid date: 2027-02-29 (YYYY-MM-DD expected)\n"},
        {{"mortgage", "--extra", "26=100"}, "purselane-calc: --extra 26: Year number does not exist.\n"},
        {{"mortgage", "--term", "0"}, "purselane-calc: Wrong entry, try again\n"},
        {{"mortgage", "--principal", "900000000000000"}, "purselane-calc: Wrong entry, try again\n"},
        {{"mortgage", "--principal", "99999999999999999999"}, "purselane-calc: --principal: value too large\n"},
        {{"mortgage", "--frequency", "daily"},
         "purselane-calc: --frequency: one of monthly, semimonthly, 2weeks, 1week, biweekly-acc, weekly-acc "
         "expected, not daily\n"},
        {{"mortgage", "--term"}, "purselane-calc: --term needs a value\n"},
        {{"mortgage", "--loan=yes"}, "purselane-calc: --loan takes no value\n"},
        {{"mortgage", "--header", "two\nlines"}, "purselane-calc: --header: one line of text expected\n"},
        {{"mortgage", "25"}, "purselane-calc: unexpected argument: 25\n"},
        {{"loan"}, "purselane-calc: unknown subcommand: loan\n"},
        {{}, "purselane-calc: a subcommand is needed (purselane-calc --help lists them)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = RunCalc(c.args);
        // Standard output must stay empty as well, so a script that reads it gets no part of a
        // report from a refused call.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(PurselaneCalc, HelpListsEveryOption) {
    const Outcome r = RunCalc({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"mortgage", "--loan", "--principal", "--rate", "--term", "--compounding", "--frequency",
                             "--days", "--extra", "--display", "--dates", "--currency", "--font", "--header",
                             "--format", "YYYY-MM-DD", "biweekly-acc", "365.25"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    // Help takes precedence over the other options of a mortgage call, and -h gives the same text
    // as --help.
    EXPECT_EQ(RunCalc({"mortgage", "--rate", "7", "--help"}).out, RunCalc({"mortgage", "-h"}).out);
}

} // namespace
} // namespace purselane::testing
