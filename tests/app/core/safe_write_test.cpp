/*
 * Runs SafeWriteFile on real files in a temporary folder and checks that it either replaces the
 * whole content or returns an error and leaves the old file as it was. The SafeWrite fixture gives
 * each test its own folder, and the tests compare bytes, permission bits and the number of entries
 * there. Replacement system calls passed in through SafeWriteCalls bring on a full disk and a
 * failed sync. A returned error_code that tests false means success.
 */
#include "app/core/safe_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace purselane {
namespace {

namespace fs = std::filesystem;

class SafeWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep simultaneous runs apart; leftovers of an earlier run
        // with the same id are removed first.
        folder_ =
            fs::temp_directory_path() / ("purselane-safe-write-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "Statement.nwt").string();
    }
    void TearDown() override {
        // If the read-only case ends early, the folder could not be emptied without its write
        // permission back.
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }

    // The stream closes on return, so the bytes are in the file before the next step looks at it.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream file(path, std::ios::binary);
        file << bytes;
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Counts direct entries, not those in subfolders, so a temporary file left behind shows as one
    // too many.
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        // Drops the file type and keeps the permission, set-id and sticky bits.
        return info.st_mode & 07777;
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

// The new content is shorter, so writing over the old file in place without cutting it would leave
// a tail. Mode 0640 differs from the 0644 that a common umask of 022 gives a new file.
TEST_F(SafeWrite, ReplacesTheWholeFileAndKeepsItsPermissions) {
    WriteBytes(path_, "an old and much longer content\r\n");
    ::chmod(path_.c_str(), 0640);
    ASSERT_FALSE(SafeWriteFile(path_, "new\r\n"));
    EXPECT_EQ(ReadBytes(path_), "new\r\n");
    EXPECT_EQ(ModeOf(path_), 0640u);
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(SafeWrite, ANewFileGetsTheUsualPermissionsLessTheUmask) {
    // 0666 less 027 is 0640. The umask belongs to the whole process, so it is put back before an
    // assertion can leave the test.
    const mode_t old = ::umask(027);
    const std::error_code error = SafeWriteFile(path_, "x");
    ::umask(old);
    ASSERT_FALSE(error);
    EXPECT_EQ(ModeOf(path_), 0640u);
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

    SafeWriteCalls fullDisk;
    fullDisk.write = HalfThenFull;
    // The first call takes 2048 of the 4096 bytes and the second fails, so half-written content
    // exists when the error arises.
    EXPECT_EQ(SafeWriteFile(path_, std::string(4096, 'x'), fullDisk), std::errc::no_space_on_device);
    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_EQ(EntriesInFolder(), 1u);

    SafeWriteCalls brokenDisk;
    brokenDisk.fsync = FsyncFails;
    // The sync has to succeed before the old file is replaced, otherwise its content would already
    // be gone here.
    EXPECT_EQ(SafeWriteFile(path_, "new", brokenDisk), std::errc::io_error);
    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_EQ(EntriesInFolder(), 1u);

    // A superuser writes into a read-only folder all the same, so this case needs an ordinary user.
    if (geteuid() != 0) {
        // Read and execute still let the folder be listed, but no new entry can be created in it.
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(SafeWriteFile(path_, "new"));
        // The cases below create entries in this folder, so it must be writable again.
        fs::permissions(folder_, fs::perms::owner_all);
        EXPECT_EQ(ReadBytes(path_), old);
        EXPECT_EQ(EntriesInFolder(), 1u);
    }

    // A folder where the file should be: the rename is refused, the folder and its contents stay.
    fs::create_directories(folder_ / "Folder.nwt" / "inside");
    EXPECT_TRUE(SafeWriteFile((folder_ / "Folder.nwt").string(), "new"));
    EXPECT_TRUE(fs::is_directory(folder_ / "Folder.nwt" / "inside"));
    // The old file and Folder.nwt.
    EXPECT_EQ(EntriesInFolder(), 2u);

    // A folder that does not exist, and a "folder" that is a file.
    EXPECT_TRUE(SafeWriteFile((folder_ / "missing" / "a.nwt").string(), "new"));
    EXPECT_TRUE(SafeWriteFile(path_ + "/a.nwt", "new"));
    EXPECT_TRUE(SafeWriteFile("", "new"));
    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_EQ(EntriesInFolder(), 2u);
}

} // namespace
} // namespace purselane
