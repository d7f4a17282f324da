/*
 * Runs the funds command through RunCalc on small .fnd files and checks its text, CSV and JSON
 * reports, its exit status and its refusals. FundAFile and EditedFile write the same five records
 * to the temporary folder, EditedFile with a first line and a Fund A line given by the test, and
 * return the path that goes into the argument list. Expected figures follow from those records by
 * hand, so a change to a record changes the totals, averages and gains in several tests. Where a
 * report is checked, the status is asserted first, with stderr as the failure text.
 */
#include "support/cli/cli_test.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace purselane::testing;

// Fund A (bought 100 at 10.00 + 50.00, cash dividend 35.25, sold 40 at 12.50 + 25.00) and a fund whose shares
// are all sold, which needs no price.
std::string FundAFile() {
    // One file per test: CTest runs the tests side by side.
    const std::string path = std::filesystem::temp_directory_path().string() + "/purselane-funds-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".fnd";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is returned. Binary mode keeps the \r\n line ends as written. A second
    // call in the same test writes the same bytes to the same path again.
    std::ofstream(path, std::ios::binary)
        << "5,2,\"All Records\",\"31\"\r\n\"Fund A\",\" 1\"\r\n\"Sold Out\",\" 2\"\r\n"
           "1,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
           "1,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n"
           "1,12.5,-40,25,0,-475,\"S\",#1998-09-01#\r\n"
           "2,1,10,0,0,10,\"B\",#1999-01-01#\r\n"
           "2,2,-10,0,0,-20,\"S\",#1999-02-01#\r\n";
    return path;
}

const std::string Rule = " " + std::string(78, '_');

// Totals over the three records: 100 - 40 = 60 shares, fees 50.00 + 25.00 = 75.00, dividend 35.25,
// book value 1,050.00 - 35.25 - 475.00 = 539.75.
TEST(FundsCommand, RecordsReportOfOneFund) {
    const Outcome o = RunCalc({"funds", FundAFile(), "--fund", "Fund A", "--header", "Mine"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 19U);
    EXPECT_EQ(lines[1], " Mine");
    EXPECT_EQ(lines[3], std::string(31, ' ') + "Fund A");
    // The leading std::string lets the literals be joined with +, one piece per column, so a wrong
    // width shows in its own piece. Book value: 100 x 10.00 + 50.00 = 1,050.00.
    EXPECT_EQ(lines[10], std::string(" Bought  ") + "    " + "1998-01-15" + "    10.00" + "  100.000" + "    50.00" +
                             "     0.00" + "     0.00" + "   1,050.00");
    EXPECT_EQ(lines[12], std::string(" Sold    ") + "    " + "1998-09-01" + "    12.50" + "  -40.000" + "    25.00" +
                             "     0.00" + "     0.00" + "    -475.00");
    EXPECT_EQ(lines[15], std::string(" Total:") + std::string(22, ' ') + "     60.000" + " " + "   $75.00" +
                             "     $.00" + "   $35.25" + "    $539.75");
    // 539.75 / 60 = 8.99583, shown to four places.
    EXPECT_EQ(lines[18], " Average Cost per Share   =     $8.9958");
}

TEST(FundsCommand, CurrentValueOfOneFundFollowsItsRecords) {
    const Outcome o = RunCalc({"funds", FundAFile(), "--fund", "Fund A", "--price", "Fund A=20"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_GE(lines.size(), 2U);
    // The value is the last line of the report: 60 x 20 = 1,200.00, the gain 1,200.00 - 539.75 =
    // 660.25, and 660.25 / 539.75 = 122.33%.
    EXPECT_EQ(lines.back(), std::string(5, ' ') + " $20.0000" + std::string(12, ' ') + "   $1,200.00" +
                                std::string(12, ' ') + "   $660.25" + std::string(11, ' ') + "122.33%");
}

TEST(FundsCommand, ValueReportAndCsv) {
    // Only Fund A gets a price. Sold Out holds 10 - 10 = 0 shares, so the run must succeed without
    // one for it.
    const Outcome o = RunCalc({"funds", FundAFile(), "--price", "Fund A=20", "--currency", "€"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_GE(lines.size(), 12U);
    // The euro sign takes three bytes in UTF-8 but must be padded as one character: "Loss €" here
    // and 660.25 in the row below both end at column 70.
    EXPECT_EQ(lines[6], "      Fund     Shares         Cost      Price        Total      Loss €   Loss %");
    EXPECT_EQ(lines[9], " Fund A (100%)");
    EXPECT_EQ(lines[11], std::string(14, ' ') + "60.0000       539.75      20.00     1,200.00      660.25  122.33%");
    // CSV amounts carry no thousands separators and no currency sign, and Sold Out is listed with
    // price 0.0000. The total's book cost is 539.75 - 10.00 = 529.75 and its gain 660.25 + 10.00 =
    // 670.25; its percentage comes from these sums, not from adding the funds' percentages.
    const Outcome csv = RunCalc({"funds", FundAFile(), "--price", "Fund A=20", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Sold Out: bought for 10.00, sold for 20.00, no price: gain 10.00 of its non-sale book value 10.00.
    EXPECT_EQ(csv.out, "Fund,Shares,Book Cost,Price,Current Total,Gain or Loss,Gain or Loss %\r\n"
                       "Fund A,60.0000,539.75,20.0000,1200.00,660.25,122.33\r\n"
                       "Sold Out,0.0000,-10.00,0.0000,0.00,10.00,100.00\r\n"
                       "Total:,60.0000,529.75,,1200.00,670.25,126.52\r\n"); // 670.25 / 529.75
}

TEST(FundsCommand, Refusals) {
    // A good file, so that the refusals of fund names and prices below can come only from the
    // options.
    const std::string file = FundAFile();
    ExpectRefused(RunCalc({"funds"}), "a .fnd file is needed");
    ExpectRefused(RunCalc({"funds", "/nonexistent/x.fnd"}), "/nonexistent/x.fnd: no such file");
    // What is no fund file at all says why, at once: a FIFO nobody writes to would block an ordinary open.
    ScratchFolder scratch;
    // Pairs of a path and the refusal expected for it. /dev/zero never ends, so it has to be
    // refused by its kind and not by reading it. The sparse file is given the bytes of a good fund
    // file, but its 1 GiB is far over the 16 MiB limit.
    const std::pair<std::string, std::string> refused[] = {
        {scratch.Fifo("FIFO.FND"), scratch.Path("FIFO.FND") + ": a FIFO, not a file"},
        {scratch.Folder("FOLDER.FND"), scratch.Path("FOLDER.FND") + ": a folder, not a file"},
        {scratch.Socket("SOCKET.FND"), scratch.Path("SOCKET.FND") + ": a socket, not a file"},
        {"/dev/zero", "/dev/zero: a device, not a file"},
        {scratch.Sparse("HUGE.FND", 1024ull * 1024 * 1024, ReadAll(file)),
         scratch.Path("HUGE.FND") + ": larger than 16 MiB, too large for a file of this kind"},
        {scratch.File("DAMAGED.FND", ",,,"),
         scratch.Path("DAMAGED.FND") + ": File not found or wrong format. Check Filename and/or Directory"},
    };
    for (const auto& [path, message] : refused) {
        ExpectRefused(RunCalc({"funds", path}), message);
    }
    ExpectRefused(RunCalc({"funds", file, "--fund", "Nobody"}), "unknown fund: Nobody");
    ExpectRefused(RunCalc({"funds", file, "--price", "Nobody=3"}), "unknown fund: Nobody");
    // A price without an equals sign is refused for its form, although the fund exists.
    ExpectRefused(RunCalc({"funds", file, "--price", "Fund A"}), "--price: NAME=PRICE expected");
    // A fund that still holds shares needs its price, and the refusal names it.
    ExpectRefused(RunCalc({"funds", PURSELANE_BINARY_DIR "/samples/DtaSampl.FND", "--price", "Blue Chip Equity Fund=20",
                           "--price", "Global Bond Fund=20", "--price", "Growth, Income & Value Fund=20"}),
                  "Check missing entry: no --price for Maple Leaf Resources Ltd.");
}

// The records of FundAFile's two funds under a first line and fund lines edited by hand.
std::string EditedFile(const std::string& firstLine, const std::string& fundALine) {
    // The "edited" in the name keeps this file apart from FundAFile's in the same test. The name
    // depends on the test and not on the case, so a case must finish its runs before the next one
    // rewrites the file.
    const std::string path = std::filesystem::temp_directory_path().string() + "/purselane-funds-edited-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".fnd";
    std::ofstream(path, std::ios::binary) << firstLine << "\r\n"
                                          << fundALine << "\r\n\"Sold Out\",\" 2\"\r\n"
                                          << "1,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
                                             "1,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n"
                                             "1,12.5,-40,25,0,-475,\"S\",#1998-09-01#\r\n"
                                             "2,1,10,0,0,10,\"B\",#1999-01-01#\r\n"
                                             "2,2,-10,0,0,-20,\"S\",#1999-02-01#\r\n";
    return path;
}

// CSV and JSON total the records they list. A first line whose all-records number is not "31" made all records
// list with totals of 0.
TEST(FundsCommand, CsvAndJsonTotalTheRecordsTheyList) {
    // One file and option set with what it must give. listed is the number of records expected in
    // the report; totals and average are the whole CSV rows after them, eight fields wide,
    // compared as text.
    struct Case {
        std::string firstLine, fundALine;
        std::vector<std::string> fund; // the --fund option, if any
        std::size_t listed;
        std::vector<std::string> totals, average;
    };
    // Neither "7" nor " 31", with its leading space, equals "31", so both first lines take the
    // path where the totals were once 0. The third case adds --fund, which leaves three records
    // and drops Sold Out's -10.00 from the book value.
    const Case cases[] = {
        // All five records: 100 - 40 + 10 - 10 shares, book 1,050 - 35.25 - 475 + 10 - 20 = 529.75, 529.75 / 60.
        {"5,2,\"All Records\",\"7\"",
         "\"Fund A\",\" 1\"",
         {},
         5,
         {"Total:", "", "", "", "60.0000", "75.00", "35.25", "529.75"},
         {"Average Cost per Share", "", "", "", "", "", "", "8.8292"}},
        {"5,2,\"All Records\",\" 31\"",
         "\"Fund A\",\" 1\"",
         {},
         5,
         {"Total:", "", "", "", "60.0000", "75.00", "35.25", "529.75"},
         {"Average Cost per Share", "", "", "", "", "", "", "8.8292"}},
        // Fund A's three records: 539.75 / 60.
        {"5,2,\"All Records\",\"7\"",
         "\"Fund A\",\" 1\"",
         {"--fund", "Fund A"},
         3,
         {"Total:", "", "", "", "60.0000", "75.00", "35.25", "539.75"},
         {"Average Cost per Share", "", "", "", "", "", "", "8.9958"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine + " " + c.fundALine);
        const std::string file = EditedFile(c.firstLine, c.fundALine);
        std::vector<std::string> args{"funds", file, "--format", "csv"};
        args.insert(args.end(), c.fund.begin(), c.fund.end());
        const Outcome csv = RunCalc(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::vector<std::vector<std::string>> rows = ParseCsv(csv.out);
        // Besides the listed records there are three rows: the header at 0, the totals at listed +
        // 1 and the average at listed + 2.
        ASSERT_EQ(rows.size(), c.listed + 3);
        // The totals are the sums of the rows listed above them.
        for (std::size_t col = 4; col <= 7; ++col) {
            // Columns 4 to 7 are shares, fee, dividend and book value. For Fund A alone, column 4
            // gives 100 + 0 - 40 = 60. This check holds the total against the rows actually
            // printed, while the next one compares it with the figure worked out by hand.
            double sum = 0;
            for (std::size_t r = 1; r <= c.listed; ++r) {
                sum += Number(rows[r][col]);
            }
            EXPECT_NEAR(Number(rows[c.listed + 1][col]), sum, 1e-9) << col;
        }
        EXPECT_EQ(rows[c.listed + 1], c.totals);
        EXPECT_EQ(rows[c.listed + 2], c.average);

        // Index 3 is the value after --format. Replacing it in place keeps a --fund option, which
        // was appended behind it.
        args[3] = "json";
        const Outcome json = RunCalc(args);
        ASSERT_EQ(json.status, 0) << json.err;
        const Json doc = JsonReader(json.out).Document();
        ASSERT_EQ(doc["records"].Size(), c.listed);
        double book = 0;
        double shares = 0;
        for (std::size_t r = 0; r < c.listed; ++r) {
            book += doc["records"][r]["bookValue"].Num();
            shares += doc["records"][r]["shares"].Num();
        }
        // A small tolerance, because adding decimal fractions as doubles can leave a rounding
        // remainder.
        EXPECT_NEAR(doc["totals"]["bookValue"].Num(), book, 1e-9);
        EXPECT_NEAR(doc["totals"]["shares"].Num(), shares, 1e-9);
        // Compared exactly: the JSON average must be the rounded figure of the CSV, 8.8292, not
        // 529.75 / 60 = 8.829166...
        EXPECT_EQ(doc["averageCost"].Num(), Number(c.average.back()));
    }
}

} // namespace
