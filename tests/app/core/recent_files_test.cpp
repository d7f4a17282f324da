#include "app/core/recent_files.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace purselane {
namespace {

using Files = std::vector<std::string>;

TEST(RecentFiles, AFileUsedGoesToTheFrontOnceAndFiveOfAKindAreKept) {
    RecentFiles recent;
    for (const char* path : {"/a/1.nwt", "/a/2.nwt", "/a/3.nwt", "/a/4.nwt", "/a/5.nwt"}) {
        EXPECT_TRUE(recent.Add("nwt", path));
    }
    EXPECT_EQ(recent.Of("nwt"), (Files{"/a/5.nwt", "/a/4.nwt", "/a/3.nwt", "/a/2.nwt", "/a/1.nwt"}));
    // Used again: to the front, not listed twice, nothing dropped.
    recent.Add("nwt", "/a/3.nwt");
    EXPECT_EQ(recent.Of("nwt"), (Files{"/a/3.nwt", "/a/5.nwt", "/a/4.nwt", "/a/2.nwt", "/a/1.nwt"}));
    // A sixth file drops the oldest.
    recent.Add("nwt", "/a/6.nwt");
    EXPECT_EQ(recent.Of("nwt"), (Files{"/a/6.nwt", "/a/3.nwt", "/a/5.nwt", "/a/4.nwt", "/a/2.nwt"}));
    // Each kind keeps its own five: fund files push out no statement. Names differing in letter case are two
    // files, as the file system has them.
    for (const char* path : {"/f/1.fnd", "/f/2.fnd", "/f/3.fnd", "/f/4.fnd", "/f/5.fnd", "/f/6.fnd", "/f/6.FND"}) {
        recent.Add("fnd", path);
    }
    EXPECT_EQ(recent.Of("fnd"), (Files{"/f/6.FND", "/f/6.fnd", "/f/5.fnd", "/f/4.fnd", "/f/3.fnd"}));
    EXPECT_EQ(recent.Of("nwt").size(), 5u);
    EXPECT_EQ(recent.Of("purselane"), Files{});
}

TEST(RecentFiles, WhatTheFileCannotHoldIsNotAdded) {
    const struct {
        const char* kind;
        std::string path;
    } refused[] = {
        {"nwt", ""},
        {"nwt", "Home.nwt"},          // not a full path
        {"nwt", "/a/two\nlines.nwt"}, // would read back as two lines
        {"nwt", "/a/carriage\r.nwt"}, // would lose its last character
        {"nwt", std::string("/a/\0.nwt", 8)},
        {"", "/a/Home.nwt"},
        {"NWT", "/a/Home.nwt"},
        {"n t", "/a/Home.nwt"},
        {"abcdefghijklmnopq", "/a/Home.nwt"}, // 17 letters
    };
    for (const auto& r : refused) {
        RecentFiles recent;
        EXPECT_FALSE(recent.Add(r.kind, r.path)) << r.kind << " " << r.path;
        EXPECT_EQ(recent.Text(), "# Purselane recent files\n") << r.kind << " " << r.path;
    }
}

TEST(RecentFiles, TheFileHoldsOneLineAFileAndReadsBackTheSame) {
    RecentFiles recent;
    recent.Add("nwt", "/home/anna/Old.nwt");
    recent.Add("fnd", "/home/anna/My Funds/Savings.FND");
    recent.Add("nwt", "/home/anna/Home.nwt");
    const std::string text = recent.Text();
    EXPECT_EQ(text, "# Purselane recent files\n"
                    "nwt /home/anna/Home.nwt\n"
                    "fnd /home/anna/My Funds/Savings.FND\n"
                    "nwt /home/anna/Old.nwt\n");
    EXPECT_EQ(RecentFiles::FromText(text), recent);
}

TEST(RecentFiles, ReadingSkipsWhatIsNotAnEntryAndKeepsUnknownKinds) {
    const RecentFiles read = RecentFiles::FromText("# a comment\n"
                                                   "\n"
                                                   "nwt /a/1.nwt\r\n"      // written on another system
                                                   "nwt relative.nwt\n"    // not a full path
                                                   "nwt\n"                 // no path
                                                   "NWT /a/upper.nwt\n"    // not a kind
                                                   "nwt /a/1.nwt\n"        // listed twice
                                                   "scenario9 /a/Plan.x\n" // a later version's kind
                                                   "nwt /a/2.nwt\nnwt /a/3.nwt\nnwt /a/4.nwt\nnwt /a/5.nwt\n"
                                                   "nwt /a/6.nwt\n"            // a sixth
                                                   "fnd /a/with blanks .fnd"); // no line end
    EXPECT_EQ(read.Of("nwt"), (Files{"/a/1.nwt", "/a/2.nwt", "/a/3.nwt", "/a/4.nwt", "/a/5.nwt"}));
    EXPECT_EQ(read.Of("fnd"), Files{"/a/with blanks .fnd"});
    EXPECT_EQ(read.Of("scenario9"), Files{"/a/Plan.x"});
    EXPECT_EQ(read.Text(), "# Purselane recent files\n"
                           "nwt /a/1.nwt\n"
                           "scenario9 /a/Plan.x\n"
                           "nwt /a/2.nwt\nnwt /a/3.nwt\nnwt /a/4.nwt\nnwt /a/5.nwt\n"
                           "fnd /a/with blanks .fnd\n");
}

TEST(RecentFiles, LivesBesideTheSettingsFile) {
    EXPECT_EQ(RecentFilesPath("/home/anna/.config/Purselane/Personal.psl"), "/home/anna/.config/Purselane/Recent.txt");
    EXPECT_EQ(RecentFilesPath("Personal.psl"), "Recent.txt");
}

TEST(RecentFiles, WrittenAndReadThroughTheSafeHelpers) {
    testing::ScratchFolder folder;
    RecentFiles recent;
    recent.Add("fnd", "/data/Savings.fnd");
    const std::string path = folder.Path("Recent.txt");
    ASSERT_FALSE(WriteRecentFiles(path, recent));
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "# Purselane recent files\nfnd /data/Savings.fnd\n");
    EXPECT_EQ(ReadRecentFiles(path), recent);
    // No file yet, a FIFO nobody writes to, a folder, a file beyond 64 KiB: an empty list, at once.
    for (const std::string& unreadable : {folder.Path("missing.txt"), folder.Fifo("fifo"), folder.Folder("folder"),
                                          folder.Sparse("large", 64 * 1024 + 1, "fnd /data/Savings.fnd\n")}) {
        std::string why;
        EXPECT_EQ(ReadRecentFiles(unreadable, &why), RecentFiles()) << unreadable;
        EXPECT_FALSE(why.empty()) << unreadable;
    }
    // A write that cannot be made says so and leaves nothing.
    EXPECT_TRUE(WriteRecentFiles(folder.Path("no folder/Recent.txt"), recent));
}

} // namespace
} // namespace purselane
