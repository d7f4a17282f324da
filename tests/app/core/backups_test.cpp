#include "app/core/backups.h"

#include "support/ordinary_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace purselane {
namespace {

namespace fs = std::filesystem;
using testing::AsOrdinaryUser;
using testing::OrdinaryGid;
using testing::OrdinaryUid;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
constexpr int At(int hours, int minutes, int seconds) {
    return hours * 3600 + minutes * 60 + seconds;
}

TEST(KeptVersions, NamesCarryTheTimeBeforeTheExtension) {
    const DateNumber day = MakeDate(2027, 1, 15);
    const struct {
        const char* file;
        int second;
        const char* kept;
    } cases[] = {
        {"Home.nwt", At(10, 30, 0), "Home-2027-01-15-103000.nwt"},
        {"NetSampl.NWT", At(23, 59, 59), "NetSampl-2027-01-15-235959.NWT"},
        {"Savings 2027.fnd", 0, "Savings 2027-2027-01-15-000000.fnd"},
        {"old.statement.nwt", At(9, 5, 7), "old.statement-2027-01-15-090507.nwt"},
        {"Statement", At(12, 0, 0), "Statement-2027-01-15-120000"},
        {".nwt", At(12, 0, 0), ".nwt-2027-01-15-120000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeptVersionName(c.file, {day, c.second}), c.kept) << c.file;
    }
}

TEST(KeptVersions, TheFolderIsThePerUserDataFolder) {
    EXPECT_EQ(BackupsFolderFor("/data/anna", "/home/anna"), "/data/anna/Purselane/backups");
    // An empty or relative XDG_DATA_HOME is not a folder to use.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "data"}) {
        EXPECT_EQ(BackupsFolderFor(xdg, "/home/anna"), "/home/anna/.local/share/Purselane/backups");
    }
    EXPECT_EQ(BackupsFolderFor(nullptr, nullptr), "");
}

class KeptVersionsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("purselane-backups-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "records");
        versions_.folder = (folder_ / "data" / "Purselane" / "backups").string();
        versions_.time = {MakeDate(2027, 1, 15), At(10, 30, 0)};
    }
    void TearDown() override {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
            if (entry.is_directory()) {
                fs::permissions(entry.path(), fs::perms::owner_all);
            }
        }
        fs::remove_all(folder_);
    }

    fs::path folder_;
    KeptVersions versions_;
};

// Every save over a file keeps what it replaced; the newest ten per name stay, versions of other names and
// other files are left alone, and the folder is the user's alone.
TEST_F(KeptVersionsOnDisk, EachSaveKeepsThePreviousVersionAndTheNewestTenStay) {
    const fs::path home = folder_ / "records" / "Home.nwt";
    const fs::path backups = versions_.folder;
    ASSERT_FALSE(SaveKeepingVersions(home.string(), "version 0", versions_));
    EXPECT_FALSE(fs::exists(backups)) << "a new file replaces nothing";
    versions_.time.secondOfDay = At(10, 30, 1);
    ASSERT_FALSE(SaveKeepingVersions(home.string(), "version 1", versions_));
    struct stat info {};
    ASSERT_EQ(::stat(backups.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the copies are the user's accounts";
    for (const char* other :
         {"Home-2027-01-14-1200.nwt", "Home2-2020-01-01-000000.nwt", "Home-2020-01-01-000000.fnd", "notes.txt"}) {
        WriteBytes(backups / other, "not a version of Home.nwt");
    }
    for (int save = 2; save <= 12; ++save) {
        versions_.time.secondOfDay = At(10, 30, save);
        ASSERT_FALSE(SaveKeepingVersions(home.string(), "version " + std::to_string(save), versions_)) << save;
    }
    EXPECT_EQ(ReadBytes(home), "version 12");
    std::vector<std::string> expected = {"Home-2020-01-01-000000.fnd", "Home-2027-01-14-1200.nwt"};
    for (int save = 3; save <= 12; ++save) {
        const std::string name =
            "Home-2027-01-15-1030" + std::string(save < 10 ? "0" : "") + std::to_string(save) + ".nwt";
        expected.push_back(name);
        // The version stamped with a save's time holds what that save replaced.
        EXPECT_EQ(ReadBytes(backups / name), "version " + std::to_string(save - 1)) << name;
    }
    expected.push_back("Home2-2020-01-01-000000.nwt");
    expected.push_back("notes.txt");
    EXPECT_EQ(Entries(backups), expected);
    EXPECT_EQ(KeptVersionsOf(backups.string(), "Home.nwt").size(), KeptVersionsPerName);
    EXPECT_EQ(Entries(folder_ / "records"), std::vector<std::string>{"Home.nwt"});
}

// Saving what the file already holds loses nothing, so it keeps no copy that would push out an older one.
// Without a versions folder nothing is kept; a folder that cannot be made does not stop the save.
TEST_F(KeptVersionsOnDisk, AnUnchangedFileIsNotKeptTwiceAndAMissingFolderDoesNotStopTheSave) {
    const fs::path fund = folder_ / "records" / "SAVINGS.FND";
    WriteBytes(fund, "same");
    ASSERT_FALSE(SaveKeepingVersions(fund.string(), "same", versions_));
    EXPECT_FALSE(fs::exists(versions_.folder));

    ASSERT_FALSE(SaveKeepingVersions(fund.string(), "changed", {}));
    EXPECT_FALSE(fs::exists(versions_.folder));

    fs::create_directories(folder_ / "data");
    WriteBytes(folder_ / "data" / "Purselane", "a file where the folder would be");
    ASSERT_FALSE(SaveKeepingVersions(fund.string(), "changed again", versions_));
    EXPECT_EQ(ReadBytes(fund), "changed again");
}

// A file the ordinary user may write, in a folder they may not: no new file can be made beside it, so its copy
// is kept first and it is then written in place. Without a place for the copy it is not put at risk.
TEST_F(KeptVersionsOnDisk, AFileInAReadOnlyFolderIsSavedInPlaceWithItsCopy) {
    const fs::path records = folder_ / "records";
    ASSERT_EQ(::chown(records.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
    ASSERT_EQ(::chown(folder_.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
    const fs::path home = records / "Home.nwt";
    const std::string report = AsOrdinaryUser([&] {
        WriteBytes(home, "as it was");
        fs::permissions(records, fs::perms::owner_read | fs::perms::owner_exec);
        std::string text;
        const std::error_code saved = SaveKeepingVersions(home.string(), "saved in place", versions_);
        text += (saved ? SaveFailureText(saved) : "saved") + " | " + ReadBytes(home) + " | ";
        for (const std::string& name : Entries(records)) {
            text += name + " ";
        }
        text += "| " + ReadBytes(fs::path(versions_.folder) / "Home-2027-01-15-103000.nwt") + " | ";

        KeptVersions nowhere = versions_;
        nowhere.folder = (records / "backups").string(); // inside the read-only folder: cannot be made
        const std::error_code refused = SaveKeepingVersions(home.string(), "not saved", nowhere);
        text += (refused ? SaveFailureText(refused) : "saved") + " | " + ReadBytes(home);
        fs::permissions(records, fs::perms::owner_all);
        return text;
    });
    EXPECT_EQ(report, "saved | saved in place | Home.nwt | as it was | The folder is read-only. | saved in place");
}

} // namespace
} // namespace purselane
