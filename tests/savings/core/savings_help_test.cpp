/*
 * Checks the help text of the savings window in its two modes, first as a vector of lines and then
 * as one joined string. The line test pins both lengths, compares the shared part line against
 * line, and spells out a choice of lines by their number. The join test looks only at the start
 * and the end of the string, where a lost or extra break would show.
 */
#include "savings/core/savings_help.h"

#include <gtest/gtest.h>

namespace {

using namespace purselane;

TEST(SavingsHelp, BothTextsLineForLine) {
    const std::vector<std::string> plan = SavingsHelpLines(SavingsMode::Single, "DM");
    const std::vector<std::string> comparison = SavingsHelpLines(SavingsMode::Comparison, "DM");
    // The lengths are asserted, not just expected, because the fixed indices below, up to 158,
    // would otherwise read past the end of a short vector.
    ASSERT_EQ(plan.size(), 152U);
    ASSERT_EQ(comparison.size(), 159U);
    const std::string end = std::string(50, ' ') + "End";
    EXPECT_EQ(plan[151], end);
    EXPECT_EQ(comparison[158], end);
    EXPECT_EQ(plan[0], " Always PgDn to End to read all text.          For results click Calculate.");
    EXPECT_EQ(comparison[0], " Change entries in any Input Box and click Calculate for comparisions.");
    // Lines 2 to 135 are the same in both modes.
    for (std::size_t i = 1; i < 135; ++i) {
        EXPECT_EQ(plan[i], comparison[i]) << "line " << i + 1;
    }
    struct Line {
        std::size_t number;
        std::string text;
    };
    const Line expected[] = {
        {3, ""},
        {4, "      0"},
        {8, "1,000.00"},
        {12, "       0%"},
        {16, "      20%"},
        {25, "       25"},
        {26, ""},
        {27, "Shows the future value of DM1,000.00 invested each year for 25 years at a 20% Interest/Growth Rate "
             "compounded annually."},
        {79, "        25"},
        {107, "Shows you the future value of DM30,000.00 at a 5% annnual inflation Rate for 25 years. What its future "
              "purchasing power is compared to today."},
        {127, "       -5%"},
        {132, "        25"},
        {134, ""},
    };
    for (const Line& line : expected) {
        EXPECT_EQ(plan[line.number - 1], line.text) << "line " << line.number;
    }
    EXPECT_EQ(plan[141],
              "First find Total Current Value for 5 years, add this to the DM10,000.00, enter this figure in "
              "' Amount of Lump Sum Invested at Start' and calculate for the remaining 20 years.");
    EXPECT_TRUE(plan[138].empty());
    EXPECT_TRUE(plan[150].empty());
    for (std::size_t i = 135; i < 158; ++i) {
        EXPECT_TRUE(comparison[i].empty()) << "line " << i + 1;
    }
}

TEST(SavingsHelp, JoinedWithCrLfWithoutATrailingBreak) {
    const std::string text = SavingsHelpText(SavingsMode::Comparison, "$");
    EXPECT_TRUE(text.starts_with(" Change entries in any Input Box and click Calculate for comparisions.\r\n"
                                 " To change any number, click yellow box, delete and type in your own.\r\n\r\n"
                                 "      0\r\n"));
    // Line 135, the 23 empty lines 136 to 158, "End" on 159 with no break after it.
    std::string tail = "Year.";
    for (int i = 0; i < 24; ++i) {
        tail += "\r\n";
    }
    tail += std::string(50, ' ') + "End";
    EXPECT_TRUE(text.ends_with(tail));
}

} // namespace
