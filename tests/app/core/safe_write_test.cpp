#include "app/core/safe_write.h"

#include "support/ordinary_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane {
namespace {

namespace fs = std::filesystem;
using testing::AsOrdinaryUser;
using testing::OrdinaryGid;
using testing::OrdinaryUid;
using testing::RunningAsRoot;

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
// The names in a folder, sorted, hidden ones included.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}
uid_t OwnerOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_uid;
}
// Sets a file's time of last change the given number of seconds back.
void Age(const fs::path& path, int seconds) {
    const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}
std::string Outcome(std::error_code error) {
    return error ? SaveFailureText(error) : "saved";
}

class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("purselane-safe-write-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "Statement.nwt").string();
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }
    // A folder of the ordinary user's own, for the steps that run as that user.
    fs::path OrdinaryFolder(const std::string& name) const {
        const fs::path folder = folder_ / name;
        fs::create_directories(folder);
        EXPECT_EQ(::chown(folder.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
        return folder;
    }

    fs::path folder_;
    std::string path_;
};

// Writes half of what it is given, then reports a full disk.
long HalfThenFull(int fd, const void* data, unsigned long size) {
    // Static, to carry the state from one call to the next. The failing call resets it, so a
    // caller has to go on after the short write or the next use starts with the failure.
    static bool wroteHalf = false;
    if (!wroteHalf) {
        wroteHalf = true;
        return ::write(fd, data, size / 2);
    }
    wroteHalf = false;
    errno = ENOSPC;
    return -1;
}

int FsyncFails(int) {
    // The expected io_error comes from this errno value, so it must be set before returning.
    errno = EIO;
    return -1;
}

// A file system without unnamed temporary files (O_TMPFILE).
int NoUnnamedFiles(const char*) {
    errno = EOPNOTSUPP;
    return -1;
}

TEST_F(SafeWrite, ReplacesTheWholeFileAndKeepsItsPermissions) {
    WriteBytes(path_, "an old and much longer content\r\n");
    ::chmod(path_.c_str(), 0640);
    ASSERT_FALSE(SafeWriteFile(path_, "new\r\n"));
    EXPECT_EQ(ReadBytes(path_), "new\r\n");
    EXPECT_EQ(ModeOf(path_), 0640u);
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"Statement.nwt"});
}

TEST_F(SafeWrite, ANewFileGetsTheUsualPermissionsLessTheUmask) {
    for (SafeWriteCalls calls : {SafeWriteCalls{}, SafeWriteCalls{.openUnnamed = NoUnnamedFiles}}) {
        fs::remove(path_);
        const mode_t old = ::umask(027);
        const std::error_code error = SafeWriteFile(path_, "x", calls);
        ::umask(old);
        ASSERT_FALSE(error);
        EXPECT_EQ(ModeOf(path_), 0640u);
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"Statement.nwt"});
    }
}

// A rename onto the link's own path would turn it into a plain file, so the write has to reach the
// link's target.
TEST_F(SafeWrite, ALinkStaysALinkAndItsFileIsReplaced) {
    const std::string real = (folder_ / "real.nwt").string();
    WriteBytes(real, "old");
    fs::create_symlink(real, path_);
    ASSERT_FALSE(SafeWriteFile(path_, "new"));
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(ReadBytes(real), "new");
}

// Every failure: an error comes back, the old file is left byte for byte and no temporary file remains.
TEST_F(SafeWrite, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const std::string old = "\"House\",200000,\"Mortgage\",120000\r\n";
    WriteBytes(path_, old);

    for (SafeWriteCalls calls : {SafeWriteCalls{}, SafeWriteCalls{.openUnnamed = NoUnnamedFiles}}) {
        calls.write = HalfThenFull;
        EXPECT_EQ(Outcome(SafeWriteFile(path_, std::string(4096, 'x'), calls)), "The disk is full.");
        EXPECT_EQ(ReadBytes(path_), old);
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"Statement.nwt"});

        calls.write = nullptr;
        calls.fsync = FsyncFails;
        EXPECT_EQ(Outcome(SafeWriteFile(path_, "new", calls)), "The disk reported an error.");
        EXPECT_EQ(ReadBytes(path_), old);
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"Statement.nwt"});
    }

    // A folder where the file should be: refused, the folder and its contents stay.
    fs::create_directories(folder_ / "Folder.nwt" / "inside");
    EXPECT_EQ(Outcome(SafeWriteFile((folder_ / "Folder.nwt").string(), "new")), "A folder has that name.");
    EXPECT_TRUE(fs::is_directory(folder_ / "Folder.nwt" / "inside"));

    // A folder that does not exist, and a "folder" that is a file.
    EXPECT_EQ(Outcome(SafeWriteFile((folder_ / "missing" / "a.nwt").string(), "new")), "The folder does not exist.");
    EXPECT_EQ(Outcome(SafeWriteFile(path_ + "/a.nwt", "new")), "The folder does not exist.");
    EXPECT_EQ(Outcome(SafeWriteFile("", "new")), "The folder does not exist.");
    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Folder.nwt", "Statement.nwt"}));
}

// A file made read-only is kept byte for byte, also by the superuser, who could write it; a pipe is refused
// at once instead of being replaced (and nothing waits on it).
TEST_F(SafeWrite, AReadOnlyFileOrAPipeIsRefusedAndKept) {
    const std::string locked = (folder_ / "Locked.nwt").string();
    WriteBytes(locked, "kept\r\n");
    ::chmod(locked.c_str(), 0444);
    const std::string pipe = (folder_ / "Pipe.nwt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    EXPECT_EQ(Outcome(SafeWriteFile(locked, "new")), "The file is read-only.");
    EXPECT_EQ(Outcome(SafeWriteFile(pipe, "new")), "The name is not that of an ordinary file.");
    EXPECT_EQ(ReadBytes(locked), "kept\r\n");
    EXPECT_EQ(ModeOf(locked), 0444u);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Locked.nwt", "Pipe.nwt"}));
}

// What an ordinary user may not do, run as one: each case sets up its folder (as the test's own user), then the
// ordinary user saves and reports the outcome, the file's bytes, whether its owner stayed, and the folder.
TEST_F(SafeWrite, AsAnOrdinaryUserPermissionsDecide) {
    struct Case {
        const char* what;
        bool otherUsersFile; // the file belongs to root (only when the tests run as root)
        mode_t fileMode;     // 0: no file
        mode_t folderMode;
        bool keeper;   // the caller keeps a copy of the old file
        bool fullDisk; // the in-place write fails halfway
        const char* report;
    };
    const Case cases[] = {
        {"own read-only file", false, 0444, 0755, true, false,
         "The file is read-only. | old | same owner | Statement.nwt | not kept"},
        {"writable file in a read-only folder", false, 0644, 0555, true, false,
         "saved | new | same owner | Statement.nwt | kept in place"},
        {"the same without a copy kept", false, 0644, 0555, false, false,
         "The folder is read-only. | old | same owner | Statement.nwt | not kept"},
        {"in place, disk full halfway", false, 0644, 0555, true, true,
         "The disk is full. | old | same owner | Statement.nwt | kept in place"},
        {"new file in a read-only folder", false, 0, 0555, true, false,
         "The folder is read-only. | none | - | (empty) | not kept"},
        {"another user's read-only file", true, 0644, 0755, true, false,
         "The file is read-only. | old | same owner | Statement.nwt | not kept"},
        {"another user's writable file", true, 0666, 0755, true, false,
         "saved | new | same owner | Statement.nwt | kept in place"},
    };
    for (const Case& c : cases) {
        // Without root there is no other user's file to try.
        if (c.otherUsersFile && !RunningAsRoot()) {
            continue;
        }
        const fs::path folder = OrdinaryFolder(c.what);
        const std::string path = (folder / "Statement.nwt").string();
        if (c.fileMode != 0) {
            WriteBytes(path, "old");
            ::chmod(path.c_str(), c.fileMode);
            if (!c.otherUsersFile) {
                ASSERT_EQ(::chown(path.c_str(), OrdinaryUid(), OrdinaryGid()), 0);
            }
        }
        const uid_t owner = c.fileMode != 0 ? OwnerOf(path) : 0;
        const std::string report = AsOrdinaryUser([&] {
            ::chmod(folder.c_str(), c.folderMode);
            std::string kept = "not kept";
            const OldFileKeeper keeper = [&](const std::string& oldFile, bool inPlace) {
                kept = ReadBytes(oldFile) == "old" ? (inPlace ? "kept in place" : "kept") : "kept wrong bytes";
                return std::error_code();
            };
            SafeWriteCalls calls;
            calls.write = c.fullDisk ? HalfThenFull : nullptr;
            const std::error_code error =
                SafeWriteFile(path, std::string(4096, 'n'), calls, c.keeper ? keeper : OldFileKeeper());
            const std::string bytes = !fs::exists(path)                           ? "none"
                                      : ReadBytes(path) == "old"                  ? "old"
                                      : ReadBytes(path) == std::string(4096, 'n') ? "new"
                                                                                  : "damaged";
            const std::string sameOwner = !fs::exists(path) ? "-" : OwnerOf(path) == owner ? "same owner" : "new owner";
            const std::string entries = Entries(folder).empty() ? "(empty)" : Joined(Entries(folder));
            ::chmod(folder.c_str(), 0755);
            return Outcome(error) + " | " + bytes + " | " + sameOwner + " | " + entries + " | " + kept;
        });
        EXPECT_EQ(report, c.report) << c.what;
    }
}

// The user's file-size limit (ulimit -f): the write fails with EFBIG, and the old file stays, instead of the
// program ending with SIGXFSZ and leaving its temporary file.
TEST_F(SafeWrite, AWritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    const fs::path folder = OrdinaryFolder("limited");
    const std::string path = (folder / "Statement.nwt").string();
    const std::string report = AsOrdinaryUser([&] {
        WriteBytes(path, "old");
        IgnoreFileSizeLimitSignal();
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return std::string("<no limit>");
        }
        const std::error_code error = SafeWriteFile(path, std::string(1 << 20, 'n'));
        return Outcome(error) + " | " + ReadBytes(path) + " | " + Joined(Entries(folder));
    });
    EXPECT_EQ(report, "The file is larger than this user's file size limit. | old | Statement.nwt");
}

// Temporary files of an earlier save that was killed are removed once they are older than a minute: only the
// helper's own pattern, only regular files of this user. Younger ones may belong to a save running now.
TEST_F(SafeWrite, TemporaryFilesOfKilledSavesAreRemovedAfterAMinute) {
    for (SafeWriteCalls calls : {SafeWriteCalls{}, SafeWriteCalls{.openUnnamed = NoUnnamedFiles}}) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::vector<std::string> kept = {".purselane-AB_DEF", ".purselane-DIR123", ".purselane-NEW123",
                                         ".purselane-notes",  "Statement.nwt",     "purselane-OLD456"};
        for (const char* name : {".purselane-OLD123", ".purselane-Zz9aB0", ".purselane-NEW123", ".purselane-notes",
                                 ".purselane-AB_DEF", "purselane-OLD456"}) {
            WriteBytes((folder_ / name).string(), "left by a killed save");
            Age(folder_ / name, std::string(name) == ".purselane-NEW123" ? 30 : 120);
        }
        fs::create_directory(folder_ / ".purselane-DIR123");
        Age(folder_ / ".purselane-DIR123", 120);
        if (RunningAsRoot()) {
            WriteBytes((folder_ / ".purselane-NOBODY").string(), "another user's");
            ASSERT_EQ(::chown((folder_ / ".purselane-NOBODY").c_str(), testing::NobodyId, testing::NobodyId), 0);
            Age(folder_ / ".purselane-NOBODY", 120);
            kept.insert(kept.begin() + 3, ".purselane-NOBODY");
        }
        ASSERT_FALSE(SafeWriteFile(path_, "new", calls));
        EXPECT_EQ(Entries(folder_), kept);
        EXPECT_EQ(ReadBytes(path_), "new");
    }
}

// A save killed (SIGKILL) at a step: the child signals the parent when it reaches its n-th step and waits there
// to be killed.
namespace stopped {
int stopAt = 0;
int reached = 0;
int toParent = -1;

const char* NameOf(SafeWriteStep step) {
    switch (step) {
    case SafeWriteStep::Opened:
        return "opened";
    case SafeWriteStep::Written:
        return "written";
    case SafeWriteStep::Synced:
        return "synced";
    case SafeWriteStep::OldKept:
        return "old kept";
    case SafeWriteStep::Linked:
        return "linked";
    case SafeWriteStep::Replaced:
        return "replaced";
    }
    return "?";
}

void Reached(SafeWriteStep step) {
    if (++reached == stopAt) {
        const char code = static_cast<char>('0' + static_cast<int>(step));
        (void)::write(toParent, &code, 1);
        for (;;) {
            ::pause();
        }
    }
}

// Large saves are written a mebibyte at a time, so a kill also comes between two parts.
long MebibyteAtATime(int fd, const void* data, unsigned long size) {
    return ::write(fd, data, std::min(size, 1ul << 20));
}
} // namespace stopped

struct KillCase {
    const char* what;
    bool unnamed;      // the file system has unnamed temporary files
    bool targetExists; // the save replaces a file
    const char* kills; // per step: the step, what the folder held beyond the target
};

// Kills a save at each of its steps in turn, from the first until one runs to its end. After every kill the
// target is whole (the old bytes or the new ones), and the folder holds it and at most a temporary file; one
// more save, a minute later, leaves the target alone.
TEST_F(SafeWrite, ASaveKilledAtAnyStepLeavesNothingBehind) {
    const KillCase cases[] = {
        {"new file", true, false,
         "opened: - | written: - | written: - | written: - | written: - | synced: - | replaced: -"},
        {"replacing a file", true, true,
         "opened: - | written: - | written: - | written: - | written: - | synced: - | old kept: - | "
         "linked: 1 temporary | replaced: -"},
        {"no unnamed files, replacing", false, true,
         "opened: 1 temporary | written: 1 temporary | written: 1 temporary | written: 1 temporary | "
         "written: 1 temporary | synced: 1 temporary | old kept: 1 temporary | replaced: -"},
    };
    const std::string contents(4 << 20, 'n');
    for (const KillCase& c : cases) {
        std::string kills;
        for (int n = 1;; ++n) {
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            if (c.targetExists) {
                WriteBytes(path_, "old");
            }
            int toParent[2];
            ASSERT_EQ(::pipe(toParent), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(toParent[0]);
                stopped::stopAt = n;
                stopped::toParent = toParent[1];
                SafeWriteCalls calls;
                calls.write = stopped::MebibyteAtATime;
                calls.openUnnamed = c.unnamed ? nullptr : NoUnnamedFiles;
                calls.reached = stopped::Reached;
                const std::error_code error =
                    SafeWriteFile(path_, contents, calls, [](const std::string&, bool) { return std::error_code(); });
                const char done = error ? 'E' : 'D';
                (void)::write(toParent[1], &done, 1);
                ::_exit(0);
            }
            ::close(toParent[1]);
            char step = 0;
            ASSERT_EQ(::read(toParent[0], &step, 1), 1);
            ::close(toParent[0]);
            if (step != 'D' && step != 'E') {
                ::kill(child, SIGKILL);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_NE(step, 'E') << c.what;
            if (step == 'D') {
                break;
            }
            const bool whole = !c.targetExists || ReadBytes(path_) == "old" || ReadBytes(path_) == contents;
            std::vector<std::string> others = Entries(folder_);
            std::erase(others, "Statement.nwt");
            kills += std::string(kills.empty() ? "" : " | ") + stopped::NameOf(static_cast<SafeWriteStep>(step - '0')) +
                     ": " + (others.empty() ? "-" : std::to_string(others.size()) + " temporary") +
                     (whole ? "" : " (damaged)");
            // What a kill left is removed by the next save once it is a minute old.
            for (const std::string& name : others) {
                Age(folder_ / name, 120);
            }
            ASSERT_FALSE(SafeWriteFile(path_, "after"));
            EXPECT_EQ(Entries(folder_), std::vector<std::string>{"Statement.nwt"}) << c.what << " after " << kills;
        }
        EXPECT_EQ(kills, c.kills) << c.what;
    }
}

} // namespace
} // namespace purselane
