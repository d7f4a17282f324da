/*
 * Checks the fund file in both directions and the rules around opening and saving. FundFileOf
 * takes a comparable snapshot of the state, WriteFundFile turns it into bytes, and ReadFundFile or
 * OpenFundFile takes bytes back. Opening replaces the tables only after the whole text has been
 * accepted, and the file name is taken over from CurrentFilePath only then. Saving asks
 * SaveRefusal first and then hands the bytes to a writer passed in by the caller, so disk errors
 * can be played through without a disk.
 */
#include "fund_fixture.h"

#include "app/core/safe_write.h"
#include "app/core/text.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

namespace purselane::testing {
namespace {

// A failed write becomes a text that matches no expected file, so the comparison fails instead of
// dereferencing an empty optional.
std::string Written(const AppState& state) {
    return WriteFundFile(FundFileOf(state)).value_or("<no bytes>");
}

// Compares with fixed text rather than reading the bytes back, so a format change made in both
// writer and reader would still show up.
TEST(FundFile, SmallPortfolioIsWrittenByteForByte) {
    const AppState state = SmallPortfolio();
    EXPECT_EQ(Written(state), SmallPortfolioFile);
}

TEST(FundFile, SmallPortfolioReadsBackToTheSameTables) {
    const AppState written = SmallPortfolio();
    AppState read = FreshState();
    // The path is not read from here, as the bytes are passed in. It only supplies the name: its
    // last part becomes CurrentFileName, and the path is then cleared.
    read.CurrentFilePath = "/home/user/SAVINGS.FND";
    read.FileChanged = Flag::Off;
    // The result is an optional message, so false means that the file was opened.
    EXPECT_FALSE(OpenFundFile(read, SmallPortfolioFile));
    EXPECT_EQ(FundFileOf(read), FundFileOf(written));
    EXPECT_EQ(read.RowCount, 2);
    EXPECT_EQ(read.RecordCount, 4);
    EXPECT_EQ(read.CurrentFileName, "SAVINGS.FND");
    EXPECT_EQ(read.CurrentFilePath, "");
    // The sale keeps its signs: -40 shares, minus the proceeds plus the commission.
    EXPECT_EQ(read.WorkTable(SharesColumn, 4), Money("-40"));
    EXPECT_EQ(read.WorkTable(BookColumn, 4), Money("-475"));
    EXPECT_EQ(FormatIsoDate(read.RecordCodeDates(4).date), "1998-09-01");
    EXPECT_EQ(ShowFundInfo(read), " SAVINGS.FND    Funds = 2    Records = 4 ");
}

// Names are UTF-8 in memory and Windows-1252 in the file, where Ö is the byte D6 and € is 80.
// Commas inside a name are harmless because the field is quoted.
TEST(FundFile, NamesWithCommasAndWindows1252Letters) {
    AppState state = FreshState();
    AddFundNamed(state, "Growth, Income, and More");
    AddFundNamed(state, "Ökofonds €uro");
    AddRecord(state, 2, "B", "3/1/2001", "0.5", "0.25", "0", "0");
    const std::string bytes = Written(state);
    // The writer drops the zero before the decimal point: 0.5 x 0.25 is written as .125. In these
    // literals a hex escape runs on as long as hex digits follow, so a name with a letter from a
    // to f right after \xD6 would have to be split.
    EXPECT_EQ(bytes, "1,2,\"All Records\",\"31\"\r\n"
                     "\"Growth, Income, and More\",\" 1\"\r\n"
                     "\"\xD6kofonds \x80uro\",\" 2\"\r\n"
                     "2,.5,.25,0,0,.125,\"B\",#2001-03-01#\r\n");
    const std::optional<FundFile> read = ReadFundFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->funds[0].name, "Growth, Income, and More");
    EXPECT_EQ(read->funds[1].name, "Ökofonds €uro");
}

// Commas and line ends both separate fields, so line layout does not matter to the reader, while
// the writer restores the usual one. Amounts are rounded to four decimals: 0.49995 becomes .5. The
// book value is taken from the file and not recomputed, since 0.5 x 1 - 0.25 would be .25.
TEST(FundFile, FieldsMayBeSpreadOverLinesAndNumbersWrittenWithAZero) {
    const std::string loose = "1,1\r\n\"All Records\",\"31\"\r\n\"A\"\r\n\" 1\"\r\n1,0.5,1.00000,-0.25,0,"
                              "0.49995\r\n\"B\",#2000-02-29#";
    const std::optional<FundFile> read = ReadFundFile(loose);
    ASSERT_TRUE(read);
    EXPECT_EQ(WriteFundFile(*read), "1,1,\"All Records\",\"31\"\r\n\"A\",\" 1\"\r\n"
                                    "1,.5,1,-.25,0,.5,\"B\",#2000-02-29#\r\n");
}

// A count of zero records is valid and must not stop the funds from loading.
TEST(FundFile, NoRecordsAndTwoFundsOpensWithTheFunds) {
    AppState state = FreshState();
    state.CurrentFilePath = "/tmp/TWO.FND";
    EXPECT_FALSE(OpenFundFile(state, std::string("0,2,\"All Records\",\"31\"\r\n\"A\",\" 1\"\r\n\"B\",\" 2\"\r\n")));
    EXPECT_EQ(state.RowCount, 2);
    EXPECT_EQ(state.RecordCount, 0);
    EXPECT_EQ(state.SummaryNames(0, 2), "B");
}

// The counts are written as given and not compared with what follows, which lets a case announce
// two records and supply one.
std::string Header(int records, int funds) {
    return std::to_string(records) + "," + std::to_string(funds) + ",\"All Records\",\"31\"\r\n";
}

// The number text must equal the fund's row, or the reader refuses the file; the same formatting
// is used here as for real funds.
std::string Funds(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        out += "\"F" + std::to_string(i) + "\",\"" + FundNumberText(i) + "\"\r\n";
    }
    return out;
}

// Every line is the same valid purchase, 1 x 1 = 1. The fund number can be chosen so that records
// point at a fund that does not exist.
std::string Records(int n, int fund = 1) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        out += std::to_string(fund) + ",1,1,0,0,1,\"B\",#2000-01-01#\r\n";
    }
    return out;
}

TEST(FundFile, DamagedFilesAreRefusedAndMemoryIsKept) {
    // Apart from the named fault the rows are well formed. The 31 funds and 1001 records, for
    // instance, are all present, so it is the limit that refuses them and not a wrong count.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty file", ""},
        {"header cut short", "1,1,\"All Records\"\r\n"},
        {"31 funds", Header(0, 31) + Funds(31)},
        {"1001 records", Header(1001, 1) + Funds(1) + Records(1001)},
        {"fewer records than counted", Header(2, 1) + Funds(1) + Records(1)},
        {"more fields than counted", Header(1, 1) + Funds(1) + Records(2)},
        {"record of a fund that is not there", Header(1, 2) + Funds(2) + Records(1, 3)},
        {"record of fund 0", Header(1, 1) + Funds(1) + Records(1, 0)},
        {"records without funds", Header(1, 0) + Records(1)},
        {"fund number 1.5", Header(1, 1) + Funds(1) + "1.5,1,1,0,0,1,\"B\",#2000-01-01#\r\n"},
        {"30 February", Header(1, 1) + Funds(1) + "1,1,1,0,0,1,\"B\",#2000-02-30#\r\n"},
        {"date without number signs", Header(1, 1) + Funds(1) + "1,1,1,0,0,1,\"B\",2000-01-01\r\n"},
        {"date in another form", Header(1, 1) + Funds(1) + "1,1,1,0,0,1,\"B\",#1/15/2000#\r\n"},
        {"quote not closed", Header(0, 1) + "\"F1,\" 1\"\r\n"},
        {"number with an exponent", Header(1, 1) + Funds(1) + "1,1e2,1,0,0,1,\"B\",#2000-01-01#\r\n"},
        {"number beyond the money range",
         Header(1, 1) + Funds(1) + "1,1,99999999999999999,0,0,1,\"B\",#2000-01-01#\r\n"},
        {"number text not the fund's row", Header(0, 2) + "\"A\",\" 2\"\r\n\"B\",\" 1\"\r\n"},
        {"undefined Windows-1252 byte", Header(0, 1) + "\"A\x81\",\" 1\"\r\n"},
        {"control character in a name", Header(0, 1) + "\"A\tB\",\" 1\"\r\n"},
        {"text where a number belongs", Header(1, 1) + Funds(1) + "\"1\",1,1,0,0,1,\"B\",#2000-01-01#\r\n"},
        {"negative count", "-1,1,\"All Records\",\"31\"\r\n" + Funds(1)},
    };
    for (const auto& [what, bytes] : damaged) {
        AppState state = SmallPortfolio();
        // These values differ from what a load would leave behind. The summary amount is set by
        // hand, so clearing or recalculating the table on a failed open would be noticed.
        state.CurrentFileName = "KEEP.FND";
        state.CurrentFilePath = "/tmp/BAD.FND";
        state.SummaryTable(2, 1) = Money("20");
        const FundFile before = FundFileOf(state);
        const std::optional<FundMessage> message = OpenFundFile(state, bytes);
        ASSERT_TRUE(message) << what;
        EXPECT_EQ(message->title, "Load File");
        EXPECT_EQ(message->text, "File not found or wrong format. Check Filename and/or Directory");
        EXPECT_EQ(FundFileOf(state), before) << what;
        EXPECT_EQ(state.CurrentFileName, "KEEP.FND") << what;
        EXPECT_EQ(state.FileChanged, Flag::On) << what;
        EXPECT_EQ(state.SummaryTable(2, 1), Money("20")) << what;
        // Unlike the name, the path is cleared on failure too, so a refused file's path does not
        // linger.
        EXPECT_EQ(state.CurrentFilePath, "");
    }
    // The largest file that fits is read.
    EXPECT_TRUE(ReadFundFile(Header(1000, 30) + Funds(30) + Records(1000, 30)));
}

// An empty optional stands for a file whose bytes could not be obtained. It leads to a message,
// like damaged content.
TEST(FundFile, AFileThatCannotBeReadKeepsMemory) {
    AppState state = SmallPortfolio();
    const FundFile before = FundFileOf(state);
    EXPECT_TRUE(OpenFundFile(state, std::nullopt));
    EXPECT_EQ(FundFileOf(state), before);
}

// The real reader on what is no fund file: refused at once (a FIFO nobody writes to would block an ordinary
// open), memory and the name as they were. A file of exactly the limit is still read.
TEST(FundFile, OnlyARegularFileWithinTheLimitIsRead) {
    ScratchFolder scratch;
    // HUGE.FND has a size of 1 GiB but, being sparse, takes up little disk space. OVER.FND is
    // padded to one byte beyond the limit, and /dev/zero never reaches an end.
    const std::string refused[] = {
        scratch.Fifo("FIFO.FND"),
        scratch.Folder("FOLDER.FND"),
        scratch.Socket("SOCKET.FND"),
        "/dev/zero",
        scratch.Sparse("HUGE.FND", 1024ull * 1024 * 1024, SmallPortfolioFile),
        scratch.File("OVER.FND", SmallPortfolioFile + std::string(FundFileLimit + 1 - SmallPortfolioFile.size(), '\n')),
    };
    for (const std::string& path : refused) {
        AppState state = SmallPortfolio();
        state.CurrentFileName = "KEEP.FND";
        state.CurrentFilePath = path;
        const FundFile before = FundFileOf(state);
        // The reader must give a reason along with the empty result, so a silent refusal fails
        // too.
        std::string why;
        const std::optional<std::string> bytes = ReadFundFileBytes(path, &why);
        EXPECT_EQ(bytes, std::nullopt) << path;
        EXPECT_NE(why, "") << path;
        const std::optional<FundMessage> message = OpenFundFile(state, bytes);
        ASSERT_TRUE(message) << path;
        EXPECT_EQ(message->title, "Load File");
        EXPECT_EQ(FundFileOf(state), before) << path;
        EXPECT_EQ(state.CurrentFileName, "KEEP.FND") << path;
    }
    // Padding with line ends brings the file to exactly the limit, and the reader has to ignore
    // them after the last record. The subtraction is unsigned, so the limit must not be smaller
    // than the portfolio text.
    const std::string atLimit =
        scratch.File("LIMIT.FND", SmallPortfolioFile + std::string(FundFileLimit - SmallPortfolioFile.size(), '\n'));
    AppState state = FreshState();
    state.CurrentFilePath = atLimit;
    ASSERT_FALSE(OpenFundFile(state, ReadFundFileBytes(atLimit)));
    EXPECT_EQ(FundFileOf(state), FundFileOf(SmallPortfolio()));
    EXPECT_EQ(state.CurrentFileName, "LIMIT.FND");
}

// The question depends on the changed flag: the same records with the flag off may be replaced
// without asking.
TEST(FundFile, OpeningOverUnsavedWorkAsksFirst) {
    AppState state = SmallPortfolio();
    state.CurrentFileName = "SAVINGS.FND";
    const std::optional<FundMessage> question = ChangedFileQuestion(state);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title, "Changed File in Memory");
    EXPECT_EQ(question->text,
              "SAVINGS.FND file in memory will be erased. Do you want to go back and Save Current File to Disk?.");
    state.FileChanged = Flag::Off;
    EXPECT_FALSE(ChangedFileQuestion(state));
}

struct SaveCase {
    const char* what;
    // Only zero or not zero matters: zero picks a fresh state, anything else the small portfolio.
    int records;
    bool dialogCancelled;
    // A default error code means that the write succeeded.
    std::error_code writeError;
    int fileChangedAfter;
    const char* message; // empty: no message
};

// A failed save says why on its second line and keeps the name and the flag of the file in memory.
TEST(FundFile, OnlyACompleteWriteClearsTheChangedFlag) {
    const SaveCase cases[] = {
        {"written", 4, false, {}, 0, ""},
        {"disk full", 4, false, std::make_error_code(std::errc::no_space_on_device), 1,
         "NEW.FND Bad filename, must be in the form MYFILE.FND\r\nThe disk is full."},
        {"read-only file", 4, false, SafeWriteError::FileReadOnly, 1,
         "NEW.FND Bad filename, must be in the form MYFILE.FND\r\nThe file is read-only."},
        {"read-only folder", 4, false, SafeWriteError::FolderReadOnly, 1,
         "NEW.FND Bad filename, must be in the form MYFILE.FND\r\nThe folder is read-only."},
        {"not allowed", 4, false, std::make_error_code(std::errc::permission_denied), 1,
         "NEW.FND Bad filename, must be in the form MYFILE.FND\r\nPermission denied."},
        {"dialog cancelled", 4, true, {}, 1, ""},
        {"no records", 0, false, {}, 1, "No Records to Save"},
    };
    for (const SaveCase& c : cases) {
        AppState state = c.records ? SmallPortfolio() : FreshState();
        state.FileChanged = Flag::On;
        state.CurrentFileName = "OLD.FND";
        std::string writtenPath, writtenBytes;
        // Takes the place of the disk: it notes what it was asked to write and answers with the
        // error of the row.
        const auto writer = [&](const std::string& path, const std::string& bytes) {
            writtenPath = path;
            writtenBytes = bytes;
            return c.writeError;
        };
        // The order matters: a state without records is refused before any path is chosen, and
        // only an uncancelled dialog leads to a write.
        std::optional<FundMessage> message = SaveRefusal(state);
        if (!message) {
            if (c.dialogCancelled) {
                CancelSaveFundFile(state);
            } else {
                state.CurrentFilePath = "/home/user/NEW.FND";
                // Set to Save so that the check for NeutralMode below proves that SaveFundFile
                // resets the mode after failures as well as after success.
                state.Mode = FundMode::Save;
                message = SaveFundFile(state, writer);
            }
        }
        EXPECT_EQ(state.FileChanged, c.fileChangedAfter) << c.what;
        EXPECT_EQ(message ? message->text : "", c.message) << c.what;
        EXPECT_EQ(state.Mode, NeutralMode) << c.what;
        EXPECT_EQ(state.CurrentFilePath, "") << c.what;
        // Converted to a string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(c.what) == "written") {
            EXPECT_EQ(writtenPath, "/home/user/NEW.FND");
            EXPECT_EQ(writtenBytes, SmallPortfolioFile);
            EXPECT_EQ(state.CurrentFileName, "NEW.FND");
        } else {
            EXPECT_EQ(state.CurrentFileName, "OLD.FND") << c.what;
        }
        if (c.writeError) {
            EXPECT_EQ(message->title, "Saving Error");
        }
    }
}

} // namespace
} // namespace purselane::testing
