#include "app/core/rounding_preference.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace purselane {
namespace {

TEST(RoundingPreference, TheFileSaysOnOrOffAndAnythingElseIsDamaged) {
    const struct {
        const char* bytes;
        std::optional<bool> cents;
    } cases[] = {
        {"# Purselane rounding\ncents=on\n", true},
        {"# Purselane rounding\ncents=off\n", false},
        {"# Purselane rounding\r\ncents=on\r\n", true}, // saved by an editor with Windows line ends
        {"cents=on", true},                             // no heading, no last line end
        {"\n# a note\n\ncents=on\n\n", true},
        {"", std::nullopt},
        {"# Purselane rounding\n", std::nullopt},
        {"cents=yes\n", std::nullopt},
        {"cents = on\n", std::nullopt},
        {"CENTS=ON\n", std::nullopt},
        {"cents=on\ncents=on\n", std::nullopt},
        {"cents=on\ncents=off\n", std::nullopt},
        {"cents=on\nfont=1\n", std::nullopt},
        {" cents=on\n", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRoundingPreference(c.bytes), c.cents) << c.bytes;
    }
    // A NUL is no part of the line that says on.
    EXPECT_EQ(ParseRoundingPreference(std::string_view("cents=on\0\n", 10)), std::nullopt);
}

TEST(RoundingPreference, LivesBesideTheSettingsFile) {
    EXPECT_EQ(RoundingPreferencePath("/home/anna/.config/Purselane/Personal.psl"),
              "/home/anna/.config/Purselane/Rounding.txt");
    EXPECT_EQ(RoundingPreferencePath("Personal.psl"), "Rounding.txt");
}

TEST(RoundingPreference, WrittenAndReadThroughTheSafeHelpers) {
    testing::ScratchFolder folder;
    const std::string path = folder.Path("Rounding.txt");
    ASSERT_FALSE(WriteRoundingPreference(path, true));
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "# Purselane rounding\ncents=on\n");
    EXPECT_TRUE(ReadRoundingPreference(path));
    ASSERT_FALSE(WriteRoundingPreference(path, false));
    EXPECT_FALSE(ReadRoundingPreference(path));
    // No file yet, a FIFO nobody writes to, a folder, a file beyond 4 KiB, a damaged file: off, at once, with
    // the reason.
    for (const std::string& unreadable :
         {folder.Path("missing.txt"), folder.Fifo("fifo"), folder.Folder("folder"),
          folder.Sparse("large", 4097, "cents=on\n"), folder.File("damaged", "cents=yes\n")}) {
        std::string why;
        EXPECT_FALSE(ReadRoundingPreference(unreadable, &why)) << unreadable;
        EXPECT_FALSE(why.empty()) << unreadable;
    }
    // A write that cannot be made says so.
    EXPECT_TRUE(WriteRoundingPreference(folder.Path("no folder/Rounding.txt"), true));
}

} // namespace
} // namespace purselane
