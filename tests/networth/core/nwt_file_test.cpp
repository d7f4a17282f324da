/*
 * Checks reading and writing of statement files, from the exact bytes to what a failed or
 * cancelled open or save leaves behind. A file holds a line with the two counts and then 31 rows
 * of four fields: asset text and amount, liability text and amount. Opening parses, tidies and
 * calculates before it replaces the statement; saving writes the tables as they stand. Both take
 * Mode and CurrentFilePath from the AppState and reset them afterwards, so the fixture's Open and
 * Save set them anew for each call.
 */
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace purselane {
namespace {

namespace fs = std::filesystem;

const std::string Data = PURSELANE_TEST_DATA "/networth/";

// Binary mode keeps CR LF as it is in the file, which the byte comparisons need. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Rows of four empty fields, used to fill a file up to its 31 data rows; the example has two rows
// of its own and so needs 29.
std::string EmptyRows(int n) {
    std::string rows;
    for (int i = 0; i < n; ++i) {
        rows += ",,,\r\n";
    }
    return rows;
}

// Compares the cells, row 0 and the last table row included, then counts and totals. File name,
// mode and changed flag are left out, so tests check those separately.
bool SameTables(const AppState& a, const AppState& b) {
    for (int row = 0; row <= NetLastTableRow; ++row) {
        for (int col = 0; col <= 1; ++col) {
            if (a.AssetLines(col, row) != b.AssetLines(col, row) ||
                a.LiabilityLines(col, row) != b.LiabilityLines(col, row)) {
                return false;
            }
        }
    }
    return a.AssetLineCount == b.AssetLineCount && a.LiabilityLineCount == b.LiabilityLineCount &&
           a.TotalAssets == b.TotalAssets && a.TotalLiabilities == b.TotalLiabilities &&
           a.NetWorthValue == b.NetWorthValue;
}

class NwtFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Process number and test name keep tests that run side by side out of each other's
        // folder. Removing the folder first clears what an aborted run with the same number may
        // have left.
        folder_ =
            fs::temp_directory_path() / ("purselane-nwt-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Opens a file as the window does after the open dialog.
    static std::optional<NetMessage> Open(AppState& state, const std::string& path) {
        state.Mode = NetWorthMode::Open;
        state.CurrentFilePath = path;
        // Returns no message on success. Mode and path are used up by the call, whether or not it
        // succeeds.
        return OpenStatement(state);
    }
    std::optional<NetMessage> Save(AppState& state, const std::string& name) const {
        state.Mode = NetWorthMode::Save;
        state.CurrentFilePath = (folder_ / name).string();
        return SaveStatement(state);
    }
    // An empty statement with its tables ready for writing, not calculated.
    static AppState Fresh() {
        AppState state;
        state.CurrencySymbol = "$";
        LoadNetWorth(state);
        return state;
    }
    // House 200000, Car 15000 and Mortgage 120000, calculated.
    static AppState Example() {
        // NetCalculate leaves the changed flag On, and the tests of refused files and failed saves
        // count on finding it so afterwards.
        AppState state = Fresh();
        state.AssetLines(0, 1) = std::string("House");
        state.AssetLines(1, 1) = 200000.0;
        state.AssetLines(0, 2) = std::string("Car");
        state.AssetLines(1, 2) = 15000.0;
        state.LiabilityLines(0, 1) = std::string("Mortgage");
        state.LiabilityLines(1, 1) = 120000.0;
        // A fatal ASSERT works just in functions that return void, so this one has to be an
        // EXPECT.
        EXPECT_FALSE(NetCalculate(state));
        return state;
    }

    fs::path folder_;
};

TEST_F(NwtFile, TheExampleFileByteForByte) {
    // Texts are quoted and numbers are not, and an empty cell is an empty field: Car has no
    // liability beside it, so its row ends in two commas. The first line counts two assets and one
    // liability.
    const std::string expected = "2,1\r\n\"House\",200000,\"Mortgage\",120000\r\n\"Car\",15000,,\r\n" + EmptyRows(29);
    AppState state = Example();
    EXPECT_EQ(NwtBytes(state), expected);
    EXPECT_EQ(ReadBytes(Data + "example.nwt"), expected);

    ASSERT_FALSE(Save(state, "Example.nwt"));
    EXPECT_EQ(ReadBytes((folder_ / "Example.nwt").string()), expected);
    // A completed save takes the last part of the path as the file name and clears the changed
    // flag.
    EXPECT_EQ(state.CurrentFileName, "Example.nwt");
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.CurrentFilePath, "");

    AppState read = Fresh();
    read.NetWorthChanged = Flag::On;
    ASSERT_FALSE(Open(read, Data + "example.nwt"));
    EXPECT_TRUE(SameTables(read, state));
    EXPECT_EQ(read.NetWorthValue, Currency::FromWhole(95000));
    EXPECT_EQ(read.CurrentFileName, "example.nwt");
    EXPECT_EQ(read.NetWorthChanged, Flag::On) << "opening leaves the flag as it was";
    EXPECT_EQ(read.Mode, NeutralMode);
    EXPECT_EQ(read.CurrentFilePath, "");
}

// Six assets and one liability are calculated, then a line is inserted on either side, which gives
// the counts 7 and 2. Sub totals are saved as amounts: 1,500.5 + 250,000 = 251,500.5 and 20.25 +
// .75 = 21.
TEST_F(NwtFile, RoundTripOfSubTotalsBlankAndInsertedLinesAndOtherLetters) {
    AppState state = Fresh();
    const char* assets[] = {"Öl tank", "Haus €", "Sub Total", " ", "Savings", "Sub Total"};
    const double amounts[] = {1500.5, 250000, 0, 20.25, 0.75, 0};
    for (int r = 1; r <= 6; ++r) {
        state.AssetLines(0, r) = std::string(assets[r - 1]);
        if (amounts[r - 1] != 0) {
            state.AssetLines(1, r) = amounts[r - 1];
        }
    }
    state.LiabilityLines(0, 1) = std::string("Crédit «auto»");
    state.LiabilityLines(1, 1) = 8000.0;
    ASSERT_FALSE(NetCalculate(state));
    ASSERT_FALSE(InsertBlankLine(state, NetSide::Assets, "2"));
    ASSERT_FALSE(InsertBlankLine(state, NetSide::Liabilities, "1"));
    // Typed after the last Calculate: saved where it stands.
    state.AssetLines(0, 12) = std::string("Typed later");
    state.AssetLines(1, 12) = 5.0;

    ASSERT_FALSE(Save(state, "Round.nwt"));
    const std::string bytes = ReadBytes((folder_ / "Round.nwt").string());
    EXPECT_EQ(bytes.substr(0, 5), "7,2\r\n");
    // Letters such as Ö and € become one byte each in the file, while the program holds them as
    // UTF-8.
    EXPECT_NE(bytes.find("\"\xD6l tank\",1500.5,\"BlankLine\",0\r\n"), std::string::npos) << bytes;
    // The literal is split because d and a are hexadecimal digits: written in one piece, they
    // would be read as part of the escape before them.
    EXPECT_NE(bytes.find("\"BlankLine\",,\"Cr\xE9"
                         "dit \xAB"
                         "auto\xBB\",8000\r\n"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\"Haus \x80\",250000,,\r\n\"Sub Total\",251500.5,,\r\n\" \",20.25,,\r\n"
                         "\"Savings\",.75,,\r\n\"Sub Total\",21,,\r\n"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\"Typed later\",5,,\r\n"), std::string::npos);

    AppState read = Fresh();
    ASSERT_FALSE(Open(read, (folder_ / "Round.nwt").string()));
    // Opening has tidied the statement that was read, so the one in memory needs the same before
    // the two can be equal.
    ASSERT_FALSE(CalculateStatement(state));
    EXPECT_TRUE(SameTables(read, state));
    EXPECT_EQ(read.AssetLines(0, 1), CellValue{std::string("Öl tank")});
    EXPECT_EQ(read.LiabilityLines(0, 2), CellValue{std::string("Crédit «auto»")});
    EXPECT_EQ(read.AssetLineCount, 8);
    EXPECT_EQ(read.TotalAssets, Currency::FromDouble(1500.5 + 250000 + 20.25 + 0.75 + 5));
}

// The counts in the file do not decide how many lines there are; opening counts the lines again
// after closing gaps. In the second file three assets and two liabilities remain, so the totals
// stand in rows 6 and 5.
TEST_F(NwtFile, CountsAreRecountedAndGapsClosedUp) {
    AppState state = Fresh();
    ASSERT_FALSE(Open(state, Data + "counts-5-5.nwt"));
    EXPECT_EQ(state.AssetLineCount, 2);
    EXPECT_EQ(state.LiabilityLineCount, 1);

    // Opened into the same state, so the lines of the first file have to give way to those of the
    // second.
    ASSERT_FALSE(Open(state, Data + "gaps.nwt"));
    const NetStatementView view = ShowStatement(state);
    EXPECT_EQ(state.AssetLineCount, 3);
    EXPECT_EQ(view.assets.rows[2][0], "Car");
    EXPECT_EQ(view.assets.rows[3][0], "Savings");
    EXPECT_EQ(view.assets.rows[3][1], ".75") << "a number below 1 read without its leading zero";
    EXPECT_EQ(view.assets.rows[6][1], "$215,000.75") << "an amount without a description is dropped";
    EXPECT_EQ(view.liabilities.rows[2][0], "Car loan");
    EXPECT_EQ(view.liabilities.rows[5][1], "$128,000.50");
}

// A text amount is accepted on the asset side as far as its leading number goes, so "15k" adds 15.
// On the liability side a text that is no number refuses the file, as the damaged cases below
// show.
TEST_F(NwtFile, QuotedAmountsAndOtherLettersRead) {
    AppState state = Fresh();
    ASSERT_FALSE(Open(state, Data + "quoted-amounts.nwt"));
    // "15k" is a text amount of an asset: its leading number counts.
    EXPECT_EQ(state.TotalAssets, Currency::FromDouble(200015.5));
    EXPECT_EQ(state.TotalLiabilities, Currency::FromDouble(119999.5));
    EXPECT_EQ(ShowStatement(state).assets.rows[2][1], "15.00");

    ASSERT_FALSE(Open(state, Data + "code-page.nwt"));
    EXPECT_EQ(state.AssetLines(0, 1), CellValue{std::string("Öl tank")});
    EXPECT_EQ(state.LiabilityLines(0, 1), CellValue{std::string("Crédit €")});
    // Amounts below 1 are read as numbers without their leading zero and written back in that same
    // form.
    EXPECT_EQ(state.AssetLines(1, 1), CellValue{0.5});
    EXPECT_EQ(state.LiabilityLines(1, 1), CellValue{-0.25});
    EXPECT_EQ(state.AssetLines(1, 2), CellValue{0.5});
    const std::string start = "2,1\r\n\"\xD6l tank\",.5,\"Cr\xE9"
                              "dit \x80\",-.25\r\n\"Sub Total\",.5,,\r\n";
    EXPECT_EQ(NwtBytes(state).substr(0, start.size()), start);
}

// Quotes and control characters are left out of a text, since a quote inside it would end the
// field early. A character that the file's letters lack and a byte that is not valid UTF-8 both
// become "?". The type of a cell decides the quotes: the number 12 has none even as a description,
// the text "7.5" keeps them as an amount.
TEST_F(NwtFile, TheWriterKeepsEveryTextReadable) {
    AppState state = Fresh();
    state.AssetLines(0, 1) = std::string("Say \"hi\"\r\nthere\t\x7F");
    state.AssetLines(0, 2) = std::string("中 \xFF");
    state.AssetLines(0, 3) = 12.0;
    state.AssetLines(1, 3) = std::string("7.5");
    state.LiabilityLines(1, 1) = 0.1 + 0.2;
    const std::string bytes = NwtBytes(state);
    const std::string rows = "\"Say hithere\",,,.30000000000000004\r\n\"? ?\",,,\r\n12,\"7.5\",,\r\n";
    // Nothing was calculated, so the file starts with "0,0" and a line break, five bytes that are
    // skipped here.
    EXPECT_EQ(bytes.substr(5, rows.size()), rows);
    ASSERT_TRUE(ParseNwt(bytes));
    // ParseNwt does not tidy: this liability amount has no description and is still there.
    EXPECT_EQ(ParseNwt(bytes)->liabilities(1, 1), CellValue{0.1 + 0.2}) << "numbers are written exactly";
}

// A refused file must leave lines, totals, name and flag untouched, whether it fails while being
// parsed or, like the last case, has the right form but totals that are out of range. So the new
// statement has to be complete before it replaces the old one.
TEST_F(NwtFile, ADamagedFileIsRefusedAndNothingChanges) {
    // One filled row and 30 empty ones make the full 31, so the cases built on it fail through
    // their count line or the cut at the end.
    const std::string good = "\"House\",200000,\"Mortgage\",120000\r\n" + EmptyRows(30);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a count that is not a number", "x,1\r\n" + good},
        {"a count in quotes", "\"2\",1\r\n" + good},
        {"an empty count", ",1\r\n" + good},
        {"a count out of range", "40000,1\r\n" + good},
        {"20 data lines", ReadBytes(Data + "twenty-lines.nwt")},
        {"one field short", "1,1\r\n" + good.substr(0, good.size() - 3)},
        {"nothing", ""},
        {"a text never closed", "1,1\r\n\"House,200000,,\r\n" + EmptyRows(30)},
        {"a liability amount that is a text", "1,1\r\n\"House\",1,\"Mortgage\",\"lots\"\r\n" + EmptyRows(30)},
        {"an unquoted liability text", "1,1\r\n\"House\",1,\"Mortgage\",12abc\r\n" + EmptyRows(30)},
        {"totals out of range", "2,0\r\n\"A\",900000000000000,,\r\n\"B\",900000000000000,,\r\n" + EmptyRows(29)},
    };
    for (const Case& c : cases) {
        const std::string path = (folder_ / "damaged.nwt").string();
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before Open reads it.
        std::ofstream(path, std::ios::binary) << c.bytes;
        AppState state = Example();
        state.CurrentFileName = "Mine.nwt";
        const AppState before = state;
        const std::optional<NetMessage> message = Open(state, path);
        ASSERT_TRUE(message) << c.what;
        EXPECT_EQ(*message,
                  (NetMessage{"Loading Error", "File not found or wrong format. Check Filename and/or Directory."}))
            << c.what;
        EXPECT_TRUE(SameTables(state, before)) << c.what;
        EXPECT_EQ(state.CurrentFileName, "Mine.nwt") << c.what;
        EXPECT_EQ(state.NetWorthChanged, Flag::On) << c.what;
        EXPECT_EQ(state.Mode, NeutralMode) << c.what;
    }
    AppState state = Example();
    EXPECT_TRUE(Open(state, (folder_ / "missing.nwt").string()));
    // Something other than a regular file is refused like a missing one.
    EXPECT_TRUE(Open(state, folder_.string())) << "a folder";
    // A liability text in a row the tidy-up drops is never met.
    EXPECT_FALSE(ParseNwt("0,0\r\n,,,\"lots\"\r\n" + EmptyRows(30)) == std::nullopt);
}

// The real reader on what is no statement file: refused at once (a FIFO nobody writes to would block an
// ordinary open), the statement and its name as they were. A file at the limit is still read.
TEST_F(NwtFile, OnlyARegularFileWithinTheLimitIsRead) {
    testing::ScratchFolder scratch;
    const std::string example = NwtBytes(Example());
    const std::string refused[] = {
        scratch.Fifo("fifo.nwt"),
        scratch.Folder("folder.nwt"),
        scratch.Socket("socket.nwt"),
        "/dev/zero",
        scratch.Sparse("oversized.nwt", NwtFileLimit + 1, example),
    };
    for (const std::string& path : refused) {
        AppState state = Example();
        state.CurrentFileName = "Mine.nwt";
        const AppState before = state;
        // Receives the reason for the refusal, which the message does not give: its wording is the
        // same as for a damaged file.
        std::string why;
        state.Mode = NetWorthMode::Open;
        state.CurrentFilePath = path;
        const std::optional<NetMessage> message = OpenStatement(state, &why);
        ASSERT_TRUE(message) << path;
        EXPECT_EQ(*message,
                  (NetMessage{"Loading Error", "File not found or wrong format. Check Filename and/or Directory."}))
            << path;
        EXPECT_NE(why, "") << path;
        EXPECT_TRUE(SameTables(state, before)) << path;
        EXPECT_EQ(state.CurrentFileName, "Mine.nwt") << path;
    }
    // What follows the 126 fields is never read as part of the statement: zeros up to the limit load.
    AppState state = Fresh();
    ASSERT_FALSE(Open(state, scratch.Sparse("at-limit.nwt", NwtFileLimit, example)));
    EXPECT_TRUE(SameTables(state, Example()));
    EXPECT_EQ(state.CurrentFileName, "at-limit.nwt");
}

// Reading accepts a sign, blanks around the number, a bare decimal point beside digits and an
// exponent. The whole text has to be a number, so "1,000" and "12abc" fail, and so do inf, nan and
// 1e999, which is too large for a double.
TEST_F(NwtFile, NumbersWithAndWithoutTheirLeadingZero) {
    for (const char* text : {".5", "0.5", "+.5", " 0.50 ", "5e-1"}) {
        EXPECT_EQ(ParseNumberText(text), 0.5) << text;
    }
    EXPECT_EQ(ParseNumberText("-.25"), -0.25);
    EXPECT_EQ(ParseNumberText("-0.25"), -0.25);
    EXPECT_EQ(ParseNumberText("12."), 12.0);
    for (const char* text : {"", ".", "-", "1.2.3", "1,000", "12abc", "inf", "nan", "1e", "1e999"}) {
        EXPECT_FALSE(ParseNumberText(text)) << text;
    }
    // Writing drops the zero before the decimal point, after a minus sign too, and uses no
    // exponent even for 1e20.
    EXPECT_EQ(NwtNumberText(0.5), ".5");
    EXPECT_EQ(NwtNumberText(-0.25), "-.25");
    EXPECT_EQ(NwtNumberText(200000), "200000");
    EXPECT_EQ(NwtNumberText(5000.5), "5000.5");
    EXPECT_EQ(NwtNumberText(1e20), "100000000000000000000");
}

// The changed flag may go Off after a completed write alone; otherwise leaving the window would
// erase the statement without asking. Cancelling counts as no error and returns no message, while
// a failed save returns one and also keeps the file name.
TEST_F(NwtFile, SavingKeepsTheFlagUnlessTheFileIsComplete) {
    AppState state = Example();
    state.CurrentFileName = "Home.nwt";
    EXPECT_FALSE(NoRecordsToSave(state));
    state.Mode = FileDialogMode::Cancelled;
    state.CurrentFilePath = "";
    EXPECT_FALSE(SaveStatement(state));
    EXPECT_EQ(state.NetWorthChanged, Flag::On) << "a cancelled save writes nothing and keeps the flag";
    EXPECT_EQ(state.Mode, NeutralMode);

    // Both files get known contents, so the end of the test can show that the failed saves did not
    // touch them.
    std::ofstream((folder_ / "Home.nwt").string(), std::ios::binary) << "old";
    std::ofstream((folder_ / "Locked.nwt").string(), std::ios::binary) << "locked";
    fs::permissions(folder_ / "Locked.nwt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(folder_ / "Folder.nwt" / "inside");
    // The first line names the file the save was for, the second says why it failed.
    const struct {
        std::string name;
        std::string text;
    } failures[] = {
        {"missing/Other.nwt", "Other.nwt Bad Filename. Must be in the form MYFILE.NWT\r\nThe folder does not exist."},
        {"Folder.nwt", "Folder.nwt Bad Filename. Must be in the form MYFILE.NWT\r\nA folder has that name."},
        {"Locked.nwt", "Locked.nwt Bad Filename. Must be in the form MYFILE.NWT\r\nThe file is read-only."},
        {"", " Bad Filename. Must be in the form MYFILE.NWT\r\nThe folder does not exist."},
    };
    // Mode and path are set again in each round because a failed save clears them as well. The
    // last case has an empty path, so its message starts with a blank where the name would be.
    for (const auto& [name, text] : failures) {
        state.Mode = NetWorthMode::Save;
        state.CurrentFilePath = name.empty() ? "" : (folder_ / name).string();
        const std::optional<NetMessage> message = SaveStatement(state);
        ASSERT_TRUE(message) << name;
        EXPECT_EQ(*message, (NetMessage{"Saving Error", text}));
        EXPECT_EQ(state.NetWorthChanged, Flag::On) << name;
        EXPECT_EQ(state.CurrentFileName, "Home.nwt") << name;
        EXPECT_EQ(state.CurrentFilePath, "") << name;
    }
    EXPECT_EQ(ReadBytes((folder_ / "Home.nwt").string()), "old");
    EXPECT_EQ(ReadBytes((folder_ / "Locked.nwt").string()), "locked");

    AppState empty = Fresh();
    // A line in the table is not enough to save: until a calculation counts it, the statement has
    // no records.
    empty.AssetLines(0, 1) = std::string("Typed, not calculated");
    ASSERT_TRUE(NoRecordsToSave(empty));
    EXPECT_EQ(*NoRecordsToSave(empty), (NetMessage{"Help", "No Records to Save"}));
}

// A cancelled open returns no message and reads no file, but still calculates: the line moves from
// row 4 to row 1 and is counted. The file name stays.
TEST_F(NwtFile, ACancelledOpenTidiesTheStatementInMemory) {
    AppState state = Fresh();
    state.AssetLines(0, 4) = std::string("Typed");
    state.AssetLines(1, 4) = 3.0;
    state.CurrentFileName = "Mine.nwt";
    state.Mode = FileDialogMode::Cancelled;
    ASSERT_FALSE(OpenStatement(state));
    EXPECT_EQ(state.AssetLineCount, 1);
    EXPECT_EQ(state.AssetLines(0, 1), CellValue{std::string("Typed")});
    EXPECT_EQ(state.CurrentFileName, "Mine.nwt");
    EXPECT_EQ(state.Mode, NeutralMode);
}

// The counts are checked as lower limits, so the sample may grow, but it has to keep exactly two
// sub totals and at least one line with a blank description.
TEST_F(NwtFile, TheSampleStatementOpens) {
    AppState state = Fresh();
    ASSERT_FALSE(Open(state, PURSELANE_BINARY_DIR "/samples/NetSampl.NWT"));
    EXPECT_EQ(state.CurrentFileName, "NetSampl.NWT");
    EXPECT_GE(state.AssetLineCount, 5);
    EXPECT_GE(state.LiabilityLineCount, 2);
    int subTotals = 0;
    bool blank = false;
    for (int r = 1; r <= state.AssetLineCount; ++r) {
        subTotals += IsSubTotalLine(state.AssetLines(0, r)) ? 1 : 0;
        blank = blank || state.AssetLines(0, r) == CellValue{std::string(" ")};
    }
    EXPECT_EQ(subTotals, 2);
    // Opening tidies and recalculates, so equal bytes also mean that the sample's counts, sub
    // totals and line order were already in their final form.
    EXPECT_TRUE(blank);
    // Written by this program's writer: reading and writing again gives the same bytes.
    EXPECT_EQ(NwtBytes(state), ReadBytes(PURSELANE_BINARY_DIR "/samples/NetSampl.NWT"));
}

} // namespace
} // namespace purselane
