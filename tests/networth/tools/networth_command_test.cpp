/*
 * Drives the networth subcommand through RunCalc, which takes the argument list and hands back an
 * Outcome with the exit status, the output and the error text. Successful runs are compared with
 * fixed text for the printed, CSV and JSON forms. Refused files go through ExpectRefused, while
 * mistakes in the arguments themselves are checked directly for status 2 and a message starting
 * with the program's name.
 */
#include "support/cli/cli_test.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace purselane::testing;

// The macro must expand to a string literal, since it is joined to the path by adjacent-literal
// concatenation.
const std::string Example = PURSELANE_TEST_DATA "/networth/example.nwt";

TEST(NetWorthCommand, PrintsTheStatementAsThePrinterDoes) {
    const Outcome o = RunCalc({"networth", Example, "--header", "Our home", "--currency", "€"});
    // ASSERT stops the test here, so a failed run reports its error text instead of a string of
    // output mismatches.
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // 13 is the length of the whole expected opening: two line breaks, a space, the 8 characters
    // of the header and two more line breaks.
    EXPECT_EQ(o.out.substr(0, 13), "\n\n Our home\n\n");
    // The leading line break pins the match to the start of a row. Car has no liability beside it,
    // so its row must end right after the amount, without padding.
    EXPECT_NE(o.out.find("\n House                       200,000.00  Mortgage                    120,000.00\n"
                         " Car                          15,000.00\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\n Total Assets               €215,000.00  Total Liabilities          €120,000.00\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("\n                             Net Worth =     €95,000.00\n"), std::string::npos) << o.out;
}

TEST(NetWorthCommand, LinesAndTotalsAsCsvAndJson) {
    const Outcome csv = RunCalc({"networth", PURSELANE_TEST_DATA "/networth/gaps.nwt", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Amounts carry no thousands separators, which would split a field. Total rows leave Line
    // empty, and Net Worth leaves Side empty too: 215000.75 - 128000.50 = 87000.25.
    EXPECT_EQ(csv.out, "Side,Line,Description,Amount\r\n"
                       "Assets,1,House,200000.00\r\n"
                       "Assets,2,Car,15000.00\r\n"
                       "Assets,3,Savings,0.75\r\n"
                       "Liabilities,1,Mortgage,120000.00\r\n"
                       "Liabilities,2,Car loan,8000.50\r\n"
                       "Assets,,Total Assets,215000.75\r\n"
                       "Liabilities,,Total Liabilities,128000.50\r\n"
                       ",,Net Worth,87000.25\r\n");

    const Outcome json = RunCalc({"networth", PURSELANE_TEST_DATA "/networth/code-page.nwt", "--format=json"});
    ASSERT_EQ(json.status, 0) << json.err;
    // The sub total repeats the 0.50 above it without adding to totalAssets. A negative liability
    // raises the net worth: 0.50 - (-0.25) = 0.75.
    EXPECT_EQ(json.out, "{\n"
                        "  \"assets\": [\n"
                        "    {\"line\": 1, \"description\": \"Öl tank\", \"subTotal\": false, \"amount\": 0.50},\n"
                        "    {\"line\": 2, \"description\": \"Sub Total\", \"subTotal\": true, \"amount\": 0.50}\n"
                        "  ],\n"
                        "  \"liabilities\": [\n"
                        "    {\"line\": 1, \"description\": \"Crédit €\", \"subTotal\": false, \"amount\": -0.25}\n"
                        "  ],\n"
                        "  \"totalAssets\": 0.50,\n"
                        "  \"totalLiabilities\": -0.25,\n"
                        "  \"netWorth\": 0.75\n"
                        "}\n");
}

TEST(NetWorthCommand, TheSamplePrints) {
    const Outcome o = RunCalc({"networth", PURSELANE_BINARY_DIR "/samples/NetSampl.NWT"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("NET WORTH STATEMENT"), std::string::npos);
    EXPECT_NE(o.out.find(" Sub Total"), std::string::npos);
}

TEST(NetWorthCommand, AFileThatCannotBeReadIsRefusedInOneLine) {
    const std::string damaged = PURSELANE_TEST_DATA "/networth/twenty-lines.nwt";
    ExpectRefused(RunCalc({"networth", damaged}), "File not found or wrong format. Check Filename and/or Directory.");
    // What is no statement file at all says why, at once: a FIFO nobody writes to would block an ordinary open.
    ScratchFolder scratch;
    const std::string missing = scratch.Path("missing.nwt");
    // The initializers create the special files before the loop runs, and scratch must outlive it.
    // Only the missing path is named without being created. /dev/zero never reaches an end, so
    // reading it whole would not finish.
    const std::pair<std::string, std::string> refused[] = {
        {missing, missing + ": no such file"},
        {scratch.Fifo("fifo.nwt"), scratch.Path("fifo.nwt") + ": a FIFO, not a file"},
        {scratch.Folder("folder.nwt"), scratch.Path("folder.nwt") + ": a folder, not a file"},
        {scratch.Socket("socket.nwt"), scratch.Path("socket.nwt") + ": a socket, not a file"},
        {"/dev/zero", "/dev/zero: a device, not a file"},
        {scratch.Sparse("huge.nwt", 1024ull * 1024 * 1024, ReadAll(Example)),
         scratch.Path("huge.nwt") + ": larger than 16 MiB, too large for a file of this kind"},
    };
    for (const auto& [file, message] : refused) {
        ExpectRefused(RunCalc({"networth", file}), message);
    }
    const Outcome noFile = RunCalc({"networth", "--format", "csv"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_EQ(noFile.out, "");
    EXPECT_EQ(noFile.err, "purselane-calc: FILE (a .nwt file) is needed\n");
    // Example is a readable statement, so the refusal can come only from the option.
    const Outcome unknown = RunCalc({"networth", Example, "--rate", "5"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "purselane-calc: unknown option: --rate\n");
}

} // namespace
