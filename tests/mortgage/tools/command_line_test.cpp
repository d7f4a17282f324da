#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>

namespace purselane::testing {
namespace {

// An error is always one line: a control character typed into a value is written as an escape.
TEST(CommandLine, ErrorLinesShowControlCharactersAsEscapes) {
    const Outcome r = RunCalc({"mortgage", "--dates", "2027\n01\t\x01"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "purselane-calc: --dates: Not a valid date: 2027\\n01\\t\\x01 (YYYY-MM-DD expected)\n");
}

TEST(CommandLine, VersionIsOneLine) {
    const Outcome r = RunCalc({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string("purselane-calc ") + PURSELANE_TEST_VERSION + "\n");
}

} // namespace
} // namespace purselane::testing
