/*
 * Compares the printed net worth report and the quick help with the texts expected of them. The
 * report takes lines, totals and net worth from an AppState as they stand and calculates nothing
 * itself, so a test has to calculate or open a statement before printing. PrintNetWorthReport
 * returns pages, which ToText turns into one string for comparison.
 */
#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "networth/core/net_statement.h"
#include "networth/core/networth_report.h"
#include "networth/core/nwt_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane {
namespace {

using testing::At;
using testing::Joined;

// The longer side sets the number of printed rows, here five, and the asset half stays empty
// beside the last two. The house description is cut to 25 characters, which leaves a gap before
// the amount in column 28. Totals start one column earlier than amounts to make room for the
// currency sign, so the digits line up. Unlike the grid on screen, the report prints zero as ".00"
// and shows negative amounts.
TEST(NetWorthReport, ThreeAssetsAndFiveLiabilitiesSideBySide) {
    AppState state;
    state.CurrencySymbol = "$";
    state.PrintHeaderText = "The Smith household";
    LoadNetWorth(state);
    const char* assets[] = {"House at 12 Long Lane, Springfield", "Car", "Sub Total"};
    const double assetAmounts[] = {200000, 15000.5, 0};
    for (int r = 1; r <= 3; ++r) {
        state.AssetLines(0, r) = std::string(assets[r - 1]);
        // The sub total gets no amount here; the calculation writes 215,000.50 into its cell.
        if (r < 3) {
            state.AssetLines(1, r) = assetAmounts[r - 1];
        }
    }
    const char* liabilities[] = {"Mortgage", "Car loan", "Card", "Owed to Öla", " "};
    const double liabilityAmounts[] = {120000, 8000, 0, 1234567.891, -5};
    for (int r = 1; r <= 5; ++r) {
        state.LiabilityLines(0, r) = std::string(liabilities[r - 1]);
        state.LiabilityLines(1, r) = liabilityAmounts[r - 1];
    }
    ASSERT_FALSE(CalculateStatement(state));
    // Typed after the tidy-up: printed in the lines, not in the totals.
    state.AssetLines(1, 2) = 1.0;

    const PrintJob job = PrintNetWorthReport(state);
    ASSERT_EQ(job.pages.size(), 1u);
    const std::string rule = " " + std::string(78, '_');
    // Totals by hand: assets 200,000.00 + 15,000.50; liabilities 120,000 + 8,000 + 0 + 1,234,567.891 - 5, the
    // last two rounded to currency on the way (1,234,567.891 stays: it has four decimals or fewer).
    EXPECT_EQ(job.ToText(),
              Joined({
                  "",
                  "",
                  " The Smith household",
                  "",
                  At({{32, "NET WORTH STATEMENT"}}),
                  "",
                  "",
                  At({{2, "ASSETS"}, {42, "LIABILITIES"}}),
                  At({{2, "______"}, {42, "___________"}}),
                  "",
                  At({{2, "House at 12 Long Lane, Sp"}, {28, "  200,000.00"}, {42, "Mortgage"}, {68, "  120,000.00"}}),
                  At({{2, "Car"}, {28, "        1.00"}, {42, "Car loan"}, {68, "    8,000.00"}}),
                  At({{2, "Sub Total"}, {28, "  215,000.50"}, {42, "Card"}, {68, "         .00"}}),
                  At({{42, "Owed to Öla"}, {68, "1,234,567.89"}}),
                  At({{42, " "}, {68, "       -5.00"}}),
                  "",
                  rule,
                  "",
                  At({{2, "Total Assets"}, {27, "  $215,000.50"}, {42, "Total Liabilities"}, {67, "$1,362,562.89"}}),
                  "",
                  "",
                  At({{30, "Net Worth = "}, {42, "$-1,147,562.39"}}),
              }));
    // The stored value keeps the third decimal that the printout drops: 215,000.5 - 1,362,562.891
    // = -1,147,562.391.
    EXPECT_EQ(state.NetWorthValue, Currency::FromDouble(215000.5) - Currency::FromDouble(1362562.891));
}

TEST(NetWorthReport, TheSamplePrints) {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    state.Mode = NetWorthMode::Open;
    // The macro is a string literal joined to the path at compile time. The sample has to be in
    // that folder before the test runs.
    state.CurrentFilePath = PURSELANE_BINARY_DIR "/samples/NetSampl.NWT";
    ASSERT_FALSE(OpenStatement(state));
    const std::string text = PrintNetWorthReport(state).ToText();
    EXPECT_NE(text.find("Total Assets"), std::string::npos);
    // The expected figure comes from the opened statement, so the sample's amounts can change
    // without breaking this test.
    EXPECT_NE(text.find(FormatPattern(state.NetWorthValue, "####,,###.00")), std::string::npos) << text;
}

TEST(NetWorthReport, QuickHelp) {
    const auto& lines = NetWorthHelpLines();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[1], "Open File from disk or start a new file. Load NetSampl.NWT to try out the various features.");
    EXPECT_EQ(lines[15], "You must Calculate after any changes, to reformat the spreadsheet and Totals.");
    EXPECT_EQ(lines[17], std::string(70, ' ') + "End");
    // The lines are joined by CR LF with none after the last. The text starts with a line break
    // because the first line is empty.
    const std::string text = NetWorthHelpText();
    EXPECT_EQ(text.substr(0, 4), "\r\nOp");
    // 75 characters are the line break (2), the blanks (70) and "End" (3).
    EXPECT_EQ(text.substr(text.size() - 75), "\r\n" + std::string(70, ' ') + "End");
}

} // namespace
} // namespace purselane
