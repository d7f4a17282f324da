#include "app/core/settings_file.h"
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

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Unique per process: other builds may run the same test at the same time.
        folder_ =
            fs::temp_directory_path() / ("purselane-settings-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "Personal.psl").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    void WriteBytes(const std::string& bytes) const {
        std::ofstream file(path_, std::ios::binary);
        file << bytes;
    }
    std::string ReadBytes() const {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(SettingsFile, WritesTheOneLineByteForByte) {
    AppState state;
    state.CurrencySymbol = "DM";
    state.PrinterFontChoice = FontChoice::Courier11;
    state.UserName = "Home Office";
    ASSERT_TRUE(WriteSettings(path_, state));
    EXPECT_EQ(ReadBytes(), "\"DM\",2,\"Home Office\"\r\n");
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, ReadsBackWhatItWrote) {
    AppState written;
    written.CurrencySymbol = "€";
    written.PrinterFontChoice = FontChoice::Courier12;
    written.UserName = "  Smith, Jane  ";
    ASSERT_TRUE(WriteSettings(path_, written));

    AppState read;
    EXPECT_TRUE(ReadSettings(path_, read));
    EXPECT_EQ(read.CurrencySymbol, "€");
    EXPECT_EQ(read.PrinterFontChoice, FontChoice::Courier12);
    EXPECT_EQ(read.UserName, "  Smith, Jane  ");
    EXPECT_EQ(read.LinesPerPage, 0) << "a good file leaves the lines per page to the printer set-up";
}

TEST_F(SettingsFile, AnEmptySymbolIsWrittenEmptyAndReadAsDollar) {
    AppState written;
    written.PrinterFontChoice = FontChoice::Courier10;
    written.UserName = "";
    ASSERT_TRUE(WriteSettings(path_, written));
    EXPECT_EQ(ReadBytes(), "\"\",1,\"\"\r\n");

    AppState read;
    EXPECT_FALSE(ReadSettings(path_, read)) << "an empty name hides the label";
    EXPECT_EQ(read.CurrencySymbol, "$");
    EXPECT_EQ(read.PrinterFontChoice, FontChoice::Courier10);
    EXPECT_EQ(read.LinesPerPage, 0);
}

struct ReadCase {
    const char* bytes; // nullptr: no file at all
    const char* symbol;
    int font; // the file holds the font choice as its number (FontChoice)
    const char* name;
    bool showName;
    int linesPerPage;
};

TEST_F(SettingsFile, ReadsLinesGoodAndDamaged) {
    const ReadCase cases[] = {
        // Blanks around the number are skipped, a quoted field may hold commas, the rest of the line and
        // further lines are ignored, a missing line end is no damage.
        {"\"DM\", 2 ,\"Home Office\"\r\n", "DM", 2, "Home Office", true, 0},
        {"\"DM\",2,\"Smith, Jane\",\"extra\"\r\nmore\r\n", "DM", 2, "Smith, Jane", true, 0},
        {"\"kr\",0,\"Home\"", "kr", 0, "Home", true, 0},
        {"\"$\",1,\"   \"\r\n", "$", 1, "   ", true, 0},
        {"  Fr , 3 , Home Office  \n", "Fr", 3, "Home Office", true, 0},
        {"\"\",0,\"\"\r\n", "$", 0, "", false, 0},
        // Damaged: defaults for what was not read, 53 lines, the name hidden.
        {nullptr, "$", 0, "", false, 53},
        {"", "$", 0, "", false, 53},
        {"\r\n", "$", 0, "", false, 53},
        {"\"DM\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",2\r\n", "DM", 2, "", false, 53},
        {"\"DM\",two,\"Home Office\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",2.5,\"Home Office\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",,\"Home Office\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",7,\"Home Office\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",-1,\"Home Office\"\r\n", "DM", 0, "", false, 53},
        {"\"DM\",2,\"Home Office\r\n", "DM", 2, "", false, 53},
        // A symbol the settings dialog cannot have typed: more than two characters, a control character.
        {"\"DM,2,\"Home Office\"\r\n", "$", 0, "", false, 53},
        {"\"\x01\x02\",2,\"Home Office\"\r\n", "$", 0, "", false, 53},
        {"\"\x7f\",2,\"Home Office\"\r\n", "$", 0, "", false, 53},
        {"\"\x81\",2,\"Home Office\"\r\n", "$", 0, "", false, 53},
        // The file is Windows-1252, as the record files are: the euro sign is one byte, 80, and three such
        // bytes are three characters, too many for a symbol. A line that reads whole as UTF-8 was written by an
        // earlier version and is read as UTF-8.
        {"\"\x80\",2,\"Home Office\"\r\n", "€", 2, "Home Office", true, 0},
        {"\"\xA3\",0,\"M\xFCller\"\r\n", "£", 0, "Müller", true, 0},
        {"\"\x80\x80\x80\",2,\"Home Office\"\r\n", "$", 0, "", false, 53},
        {"\"\xe2\x82\xac\",2,\"Home Office\"\r\n", "€", 2, "Home Office", true, 0},
        // A double quote inside an unquoted field is dropped, as the writer drops it.
        {"\"$\",1,Ann \"JJ\" Smith\r\n", "$", 1, "Ann JJ Smith", true, 0},
        {"$\"\",1,\"Ann\"\r\n", "$", 1, "Ann", true, 0},
    };
    for (const auto& c : cases) {
        fs::remove(path_);
        if (c.bytes != nullptr) {
            WriteBytes(c.bytes);
        }
        AppState state;
        const bool shown = ReadSettings(path_, state);
        const std::string which = c.bytes == nullptr ? "no file" : c.bytes;
        EXPECT_EQ(state.CurrencySymbol, c.symbol) << which;
        EXPECT_EQ(state.PrinterFontChoice, c.font) << which;
        EXPECT_EQ(state.UserName, c.name) << which;
        EXPECT_EQ(shown, c.showName) << which;
        EXPECT_EQ(state.LinesPerPage, c.linesPerPage) << which;
    }
}

// Binary junk where the settings line should be: a damaged file, read as the defaults.
TEST_F(SettingsFile, BinaryJunkReadsAsTheDefaults) {
    std::string junk;
    for (int i = 0; i < 60; ++i) {
        junk.push_back(static_cast<char>(0x80 + (i * 37) % 0x7F));
    }
    WriteBytes(junk + ",1,\"Home\"\r\n");
    AppState state;
    EXPECT_FALSE(ReadSettings(path_, state));
    EXPECT_EQ(state.CurrencySymbol, "$");
    EXPECT_EQ(state.PrinterFontChoice, FontChoice::Standard);
    EXPECT_EQ(state.UserName, "");
    EXPECT_EQ(state.LinesPerPage, 53);
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFile) {
    WriteBytes("\"DM\",2,\"Home Office\"\r\n");
    AppState state;
    state.CurrencySymbol = "$";

    // A read-only folder refuses the temporary file (a superuser writes there all the same).
    if (geteuid() != 0) {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(WriteSettings(path_, state));
        fs::permissions(folder_, fs::perms::owner_all);
        EXPECT_EQ(ReadBytes(), "\"DM\",2,\"Home Office\"\r\n");
    }
    // A settings file made read-only is refused, also by the superuser, who could write it.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteSettings(path_, state));
    EXPECT_EQ(ReadBytes(), "\"DM\",2,\"Home Office\"\r\n");
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    // A folder standing where the file should be cannot be replaced by it.
    fs::create_directories(folder_ / "Folder.psl" / "inside");
    EXPECT_FALSE(WriteSettings((folder_ / "Folder.psl").string(), state));
    EXPECT_TRUE(fs::is_directory(folder_ / "Folder.psl" / "inside"));

    EXPECT_FALSE(WriteSettings((folder_ / "missing" / "Personal.psl").string(), state));
    EXPECT_EQ(ReadBytes(), "\"DM\",2,\"Home Office\"\r\n");
    // Nothing is left beside the files: the old one and the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(SettingsFile, WritesWindows1252AndReadsBackTheSame) {
    AppState state;
    state.CurrencySymbol = "£";
    state.UserName = "Müller & Søn";
    ASSERT_TRUE(WriteSettings(path_, state));
    EXPECT_EQ(ReadBytes(), "\"\xA3\",0,\"M\xFCller & S\xF8n\"\r\n");
    // What was read from any line writes back and reads again the same, a double quote in an unquoted field too.
    for (const char* line : {"\"\x80\",3,\"Jos\xE9\"\r\n", "\"$\",1,Ann \"JJ\" Smith\r\n", "kr,2,\"x\"y\"\r\n"}) {
        WriteBytes(line);
        AppState first;
        ASSERT_TRUE(ReadSettings(path_, first)) << line;
        ASSERT_TRUE(WriteSettings(path_, first)) << line;
        AppState again;
        ASSERT_TRUE(ReadSettings(path_, again)) << line;
        EXPECT_EQ(again.CurrencySymbol, first.CurrencySymbol) << line;
        EXPECT_EQ(again.PrinterFontChoice, first.PrinterFontChoice) << line;
        EXPECT_EQ(again.UserName, first.UserName) << line;
    }
}

// A settings file of an earlier version, written in UTF-8, keeps its symbol and name; the next save writes
// them in Windows-1252.
TEST_F(SettingsFile, AnEarlierUtf8FileReadsAsItWasAndIsSavedInWindows1252) {
    WriteBytes("\"\xE2\x82\xAC\",2,\"M\xC3\xBCller\"\r\n");
    AppState state;
    ASSERT_TRUE(ReadSettings(path_, state));
    EXPECT_EQ(state.CurrencySymbol, "€");
    EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier11);
    EXPECT_EQ(state.UserName, "Müller");
    ASSERT_TRUE(WriteSettings(path_, state));
    EXPECT_EQ(ReadBytes(), "\"\x80\",2,\"M\xFCller\"\r\n");
}

// Whatever stands at the settings file's place is read only when it is a small regular file: a FIFO nobody
// writes to (an ordinary open waits for a writer for ever), a device or a folder give the defaults at once.
TEST_F(SettingsFile, OnlyARegularFileIsRead) {
    testing::ScratchFolder scratch;
    const std::string line = "\"DM\",2,\"Home Office\"\r\n";
    for (const std::string& path : {scratch.Fifo("fifo.psl"), scratch.Folder("folder.psl"), std::string("/dev/zero"),
                                    scratch.Sparse("huge.psl", 1024ull * 1024 * 1024, line)}) {
        AppState state;
        EXPECT_FALSE(ReadSettings(path, state)) << path;
        EXPECT_EQ(state.CurrencySymbol, "$") << path;
        EXPECT_EQ(state.UserName, "") << path;
        EXPECT_EQ(state.LinesPerPage, 53) << path;
    }
}

TEST_F(SettingsFile, TextsNeverBreakTheLine) {
    AppState state;
    state.CurrencySymbol = "\"$";
    state.UserName = "Jane \"JJ\"\nSmith";
    ASSERT_TRUE(WriteSettings(path_, state));
    EXPECT_EQ(ReadBytes(), "\"$\",0,\"Jane JJSmith\"\r\n");
}

} // namespace
} // namespace purselane
