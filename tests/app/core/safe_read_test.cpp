#include "app/core/safe_read.h"

#include "support/special_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace purselane {
namespace {

using testing::ScratchFolder;

constexpr std::size_t Limit = 10;

TEST(SafeRead, ReadsARegularFileWholeUpToItsLimit) {
    ScratchFolder folder;
    const std::string bytes("a\0b\r\nc\xFF", 7);
    const struct {
        std::string path;
        std::optional<std::string> read;
    } cases[] = {
        {folder.File("some.nwt", bytes), bytes},
        {folder.File("empty.nwt", ""), std::string()},
        {folder.File("limit.nwt", "0123456789"), std::string("0123456789")},
        {folder.Sparse("holes.nwt", Limit, "ab"), std::string("ab") + std::string(Limit - 2, '\0')},
    };
    for (const auto& c : cases) {
        std::string why = "untouched";
        EXPECT_EQ(SafeReadFile(c.path, Limit, &why), c.read) << c.path;
        EXPECT_EQ(why, "untouched") << c.path;
    }
    std::filesystem::create_symlink(folder.Path("some.nwt"), folder.Path("link.nwt"));
    EXPECT_EQ(SafeReadFile(folder.Path("link.nwt"), Limit), bytes);
    // A file the user may not read (a superuser reads it all the same).
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder.Path("some.nwt"), std::filesystem::perms::none);
        std::string why;
        EXPECT_EQ(SafeReadFile(folder.Path("some.nwt"), Limit, &why), std::nullopt);
        EXPECT_EQ(why, "permission denied");
    }
}

// Nothing but a regular file within the limit is read, and nothing waits: a FIFO without a writer would
// block an ordinary open for ever (the test's time limit is the backstop).
TEST(SafeRead, RefusesWhatIsNoFileOrTooLargeAtOnce) {
    ScratchFolder folder;
    std::filesystem::create_symlink(folder.Fifo("fifo.nwt"), folder.Path("link-to-fifo.nwt"));
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {folder.Path("fifo.nwt"), "a FIFO, not a file"},
        {folder.Path("link-to-fifo.nwt"), "a FIFO, not a file"},
        {folder.Folder("folder.nwt"), "a folder, not a file"},
        {folder.Socket("socket.nwt"), "a socket, not a file"},
        {"/dev/zero", "a device, not a file"},
        {"/dev/null", "a device, not a file"},
        {folder.Path("missing.nwt"), "no such file"},
        {folder.Path("missing/inside.nwt"), "no such file"},
        {folder.Path("oversized.nwt"), "larger than 10 bytes, too large for a file of this kind"},
        {folder.Path("huge.nwt"), "larger than 16 MiB, too large for a file of this kind"},
        // A file that tells no size (as those of /proc) is read up to the limit and no further.
        {"/proc/self/status", "larger than 10 bytes, too large for a file of this kind"},
    };
    folder.File("oversized.nwt", "0123456789A");
    folder.Sparse("huge.nwt", 1024ull * 1024 * 1024);
    for (const auto& c : cases) {
        std::string why;
        const std::size_t limit = c.path.ends_with("huge.nwt") ? 16 * 1024 * 1024 : Limit;
        EXPECT_EQ(SafeReadFile(c.path, limit, &why), std::nullopt) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
    }
}

} // namespace
} // namespace purselane
