/*
 * Runs funds --import through RunCalc: a CSV of transactions, read with or without an existing
 * .fnd file, becomes the .fnd file named by --output. The tests build their inputs in a
 * ScratchFolder and compare the written file byte for byte, so record order, fund numbers and
 * number formats all count. Failing runs are checked for their messages, and several also for
 * leaving no output file behind. Exit status 2 stands for errors in the transactions, 1 for an
 * output that cannot be written.
 */
#include "support/cli/cli_test.h"
#include "support/special_files.h"

#include "app/core/backups.h"
#include "app/core/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace purselane::testing;

// The first line starts with the number of records and the number of funds, here 2 and 1. An
// import has to bring both up to date: Imported starts with 5 and 2.
const std::string FundAFile = "2,1,\"All Records\",\"31\"\r\n"
                              "\"Fund A\",\" 1\"\r\n"
                              "1,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
                              "1,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n";

// A sale of Fund A, and a purchase and a dividend of a fund the file does not hold yet.
const std::string Transactions = "Date,Fund,Type,Shares,Price,Fee,Amount\r\n"
                                 "1998-09-01,Fund A,Sell,-40,12.50,25.00,475.00\r\n"
                                 "1998-03-02,Bond Fund,Buy,10,20.00,0,-200.00\r\n"
                                 "1998-04-01,Bond Fund,Dividend,,,,3.75\r\n";

// Imported and sorted: Bond Fund before Fund A, which now carries fund number 2; the records by date. The sale
// stores -40 shares and a book value of -40 x 12.50 + 25.00.
const std::string Imported = "5,2,\"All Records\",\"31\"\r\n"
                             "\"Bond Fund\",\" 1\"\r\n"
                             "\"Fund A\",\" 2\"\r\n"
                             "2,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
                             "1,20,10,0,0,200,\"B\",#1998-03-02#\r\n"
                             "1,0,0,0,3.75,-3.75,\"C\",#1998-04-01#\r\n"
                             "2,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n"
                             "2,12.5,-40,25,0,-475,\"S\",#1998-09-01#\r\n";

// Also checks that the import renumbers funds: Fund A's old records change from fund number 1 to
// 2, because Bond Fund sorts before it.
TEST(FundsImportCommand, ImportsIntoTheFileAndWritesANewOne) {
    ScratchFolder scratch;
    const std::string file = scratch.File("FUNDA.FND", FundAFile);
    const std::string csv = scratch.File("broker.csv", Transactions);
    const std::string output = scratch.Path("NEW.FND");
    const Outcome o = RunCalc({"funds", file, "--import", csv, "--output", output});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The counts before the semicolon are what the import added, those after it what the file then
    // holds: 2 + 3 = 5 records and 1 + 1 = 2 funds.
    EXPECT_EQ(o.out, output + ": 3 records imported, 1 new fund; 2 funds and 5 records in the file\n");
    EXPECT_EQ(ReadAll(output), Imported);
    EXPECT_EQ(ReadAll(file), FundAFile) << "the file read is not touched";
    // What was written opens and lists as any saved file does.
    const Outcome listed = RunCalc({"funds", output, "--fund", "Bond Fund", "--format", "csv"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Five rows for two records: the header, the records, the totals and the average cost.
    EXPECT_EQ(ParseCsv(listed.out).size(), 5u);
}

TEST(FundsImportCommand, WithoutAFileMakesANewOne) {
    ScratchFolder scratch;
    // A German file: semicolons between fields, day before month, decimal commas. The point in
    // 1.500 groups thousands, so reading it as a decimal point would give 1.5 shares instead of
    // 1,500.
    const std::string csv = scratch.File("depot.csv", "Datum;Fonds;Art;Anzahl;Kurs;Provision;Betrag\r\n"
                                                      "02.01.2024;Rentenfonds;Kauf;1.500;10,25;12,00;-15.387,00\r\n");
    const std::string output = scratch.Path("depot.fnd");
    // No file stands before --import, so the new file holds nothing but the imported record and
    // its fund.
    const Outcome o = RunCalc({"funds", "--import", csv, "--output", output});
    ASSERT_EQ(o.status, 0) << o.err;
    // 1,500 shares at 10.25 and 12.00 commission: 15,375.00 + 12.00.
    EXPECT_EQ(ReadAll(output), "1,1,\"All Records\",\"31\"\r\n"
                               "\"Rentenfonds\",\" 1\"\r\n"
                               "1,10.25,1500,12,0,15387,\"B\",#2024-01-02#\r\n");
}

TEST(FundsImportCommand, NeverOverAnExistingFileUnlessForced) {
    ScratchFolder scratch;
    const std::string file = scratch.File("FUNDA.FND", FundAFile);
    const std::string csv = scratch.File("broker.csv", Transactions);
    const std::string output = scratch.File("OLD.FND", "old bytes");
    ExpectRefused(RunCalc({"funds", file, "--import", csv, "--output", output}),
                  output + ": the file exists (--force replaces it)");
    // The refusal must come before the output is opened for writing, or the old bytes would be
    // gone.
    EXPECT_EQ(ReadAll(output), "old bytes");

    // Replaced with --force; the old file is kept among the versions, as a save from the window keeps it.
    const std::string data = scratch.Folder("data");
    // Points the data folder into the scratch folder, so that the version kept by the next run can
    // be found there. The last argument, 1, replaces a value the variable may already have.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
    const Outcome o = RunCalc({"funds", file, "--import", csv, "--output", output, "--force"});
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(ReadAll(output), Imported);
    // Worked out with the program's own function from the same data folder, so the test does not
    // repeat the folder layout.
    const std::string versions = purselane::BackupsFolderFor(data.c_str(), nullptr);
    const std::vector<std::string> kept = purselane::KeptVersionsOf(versions, "OLD.FND");
    // Must hold before front() is used, which needs a list that is not empty.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadAll(versions + "/" + kept.front()), "old bytes");

    // Over the file read itself, too.
    ASSERT_EQ(RunCalc({"funds", file, "--import", csv, "--output", file, "--force"}).status, 0);
    // The file is input and output at once, so it has to be read in full before it is replaced.
    // This run comes last because it changes the file: another import from it would add the three
    // transactions a second time.
    EXPECT_EQ(ReadAll(file), Imported);
}

TEST(FundsImportCommand, ErrorsOneLineEachAndNothingWritten) {
    ScratchFolder scratch;
    const std::string file = scratch.File("FUNDA.FND", FundAFile);
    const std::string csv = scratch.File("broker.csv", "Date,Fund,Type,Shares,Price\n"
                                                       "1998-09-01,Fund A,Sell,40,12.50\n"
                                                       "1998-13-01,Fund A,Buy,1,1\n"
                                                       "1998-10-01,Fund A,Transfer,1,1\n");
    const std::string output = scratch.Path("NEW.FND");
    const Outcome o = RunCalc({"funds", file, "--import", csv, "--output", output});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "purselane-calc: " + csv + ":3: \"1998-13-01\" is not a date\n" + "purselane-calc: " + csv +
                         ":4: unknown type \"Transfer\"\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    // The header has a date and a fund but no type, so the message names the file without a line
    // and lists the header words that would be recognised.
    const std::string noType = scratch.File("notype.csv", "Date,Fund\n1998-01-01,Fund A\n");
    ExpectRefused(RunCalc({"funds", file, "--import", noType, "--output", output}),
                  noType + ": no column for the type (Type, Action, Art, Aktion)");
    const std::string open = scratch.File("open.csv", "Date,Fund,Type\n\"1998-01-01,Fund A,Buy\n");
    ExpectRefused(RunCalc({"funds", file, "--import", open, "--output", output}),
                  open + ":2: a quoted field is never closed");
    ExpectRefused(RunCalc({"funds", file, "--import", scratch.Fifo("pipe.csv"), "--output", output}),
                  scratch.Path("pipe.csv") + ": a FIFO, not a file");
    EXPECT_FALSE(std::filesystem::exists(output));

    // A folder that takes no file: the output could not be written (status 1).
    const std::string good = scratch.File("good.csv", Transactions);
    // The transactions are good here, so the failure can come only from writing. It has a status
    // of its own, which lets a script tell it from bad input.
    const Outcome nowhere = RunCalc({"funds", file, "--import", good, "--output", "/nonexistent/NEW.FND"});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.out, "");
    // The reason is built from the error code by SaveFailureText, so the test follows that
    // function's wording instead of repeating it.
    EXPECT_EQ(nowhere.err, "purselane-calc: /nonexistent/NEW.FND: " +
                               purselane::SaveFailureText(std::make_error_code(std::errc::no_such_file_or_directory)) +
                               "\n");
}

TEST(FundsImportCommand, MapOverridesTheGuess) {
    ScratchFolder scratch;
    const std::string csv = scratch.File("odd.csv", "When;Fonds;Kind;N;P;Betrag\n"
                                                    "2024-01-02;Rentenfonds;Kauf;10;2,5;-25\n"
                                                    "2024-02-02;Rentenfonds;Dividende;;;1,5\n");
    const std::string output = scratch.Path("odd.fnd");
    // Fonds and Betrag are recognised, the other four headers are not. Only the date and the type
    // are reported: missing columns for shares and price do not stop the import at this point.
    const Outcome guessed = RunCalc({"funds", "--import", csv, "--output", output});
    EXPECT_EQ(guessed.status, 2);
    EXPECT_EQ(guessed.err, "purselane-calc: " + csv + ": no column for the date (Date, Datum)\npurselane-calc: " + csv +
                               ": no column for the type (Type, Action, Art, Aktion)\n");
    // Column names match without regard to case: when finds When. A number is a position counted
    // from 1, so 5 is P. The two --map options add up, and fund and amount still come from the
    // guess. In --map=price=5 the first equals sign ends the option name.
    const Outcome o = RunCalc(
        {"funds", "--import", csv, "--output", output, "--map", "date=when,type=Kind,shares=N", "--map=price=5"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(ReadAll(output), "2,1,\"All Records\",\"31\"\r\n"
                               "\"Rentenfonds\",\" 1\"\r\n"
                               "1,2.5,10,0,0,25,\"B\",#2024-01-02#\r\n"
                               "1,0,0,0,1.5,-1.5,\"C\",#2024-02-02#\r\n");
    // No column for the amount: the dividend has none.
    const std::string other = scratch.Path("other.fnd");
    const Outcome none =
        RunCalc({"funds", "--import", csv, "--output", other, "--map", "date=When,type=Kind,shares=N,price=P,amount="});
    EXPECT_EQ(none.err, "purselane-calc: " + csv + ":3: a cash dividend needs an amount above 0, and no commission\n");
    // The two sides are swapped: when is not one of the value names, so the refusal lists them and
    // quotes the pair.
    ExpectRefused(RunCalc({"funds", "--import", csv, "--output", other, "--map", "when=Date"}),
                  "--map: NAME=COLUMN expected, NAME one of date, fund, type, shares, price, commission, amount: "
                  "when=Date");
    // Datum is a word the guess knows, but a column named in --map must be in the file's own
    // header.
    ExpectRefused(RunCalc({"funds", "--import", csv, "--output", other, "--map", "date=Datum"}),
                  "--map: " + csv + " has no column Datum");
    // The header has six columns, so position 7 is past the end.
    ExpectRefused(RunCalc({"funds", "--import", csv, "--output", other, "--map", "date=7"}),
                  "--map: " + csv + " has no column 7");
}

TEST(FundsImportCommand, OptionsThatGoTogether) {
    ScratchFolder scratch;
    const std::string file = scratch.File("FUNDA.FND", FundAFile);
    const std::string csv = scratch.File("broker.csv", Transactions);
    const std::string output = scratch.Path("NEW.FND");
    // Argument lists with the refusal expected for each. Some have no --import and use options
    // that need it or leave out the file; the others have --import but lack --output, add a report
    // option, or give --force a value.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"funds", file, "--output", output}, "--output, --force and --map go with --import"},
        {{"funds", file, "--force"}, "--output, --force and --map go with --import"},
        {{"funds", "--fund", "Fund A"}, "a .fnd file is needed"},
        {{"funds", file, "--import", csv}, "--import needs --output NEW.fnd"},
        {{"funds", file, "--import", csv, "--output", output, "--fund", "Fund A"},
         "--import takes no --fund or --price"},
        {{"funds", file, "--import", csv, "--output", output, "--force=yes"}, "--force takes no value"},
    };
    for (const auto& [args, message] : cases) {
        ExpectRefused(RunCalc(args), message);
    }
    // Checked after the loop, because some of the refused argument lists name a good input and
    // this output: a refusal must come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(output));
    const Outcome help = RunCalc({"funds", "--help"});
    // Looks for the usage line within the help, so other help text can change without failing this
    // test.
    EXPECT_NE(help.out.find("purselane-calc funds [FILE] --import TRANSACTIONS.csv --output NEW.fnd"),
              std::string::npos);
}

} // namespace
