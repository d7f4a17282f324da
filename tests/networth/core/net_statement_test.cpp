/*
 * Checks how the net worth statement behaves on an AppState: tidying lines, sub totals and totals,
 * typing, deleting, inserting and leaving. A test fills the line tables, mostly through Statement,
 * runs a calculation that closes gaps and sets counts and totals, then reads the outcome as grid
 * texts from ShowStatement. Calculating and inserting return an optional message, so ASSERT_FALSE
 * on them means success. LoadNetWorth comes before the tables are touched, and counts and totals
 * lag behind the cells until the next calculation.
 */
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane {
namespace {

// One line of a side: the description goes to column 0 of the table, the amount to column 1. Empty
// braces leave a cell empty.
struct Line {
    CellValue description;
    CellValue amount;
};

// Builds a statement that is filled in but not calculated, so a test that needs counts, sub totals
// or totals has to calculate first. Lines start at row 1, because row 0 of the shown grid carries
// the heading of the side.
AppState Statement(const std::vector<Line>& assets, const std::vector<Line>& liabilities) {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    int row = 1;
    for (const Line& line : assets) {
        state.AssetLines(0, row) = line.description;
        // The row moves on with the amount, so both cells of a line land in the same row.
        state.AssetLines(1, row++) = line.amount;
    }
    row = 1;
    for (const Line& line : liabilities) {
        state.LiabilityLines(0, row) = line.description;
        state.LiabilityLines(1, row++) = line.amount;
    }
    return state;
}

// The checked at() throws for a row outside the grid, so a wrong row fails the test instead of
// reading past the end. A negative row becomes a huge index in the cast and is caught the same
// way.
std::string Amount(const NetGridTexts& grid, int row) {
    return grid.rows.at(static_cast<std::size_t>(row))[1];
}
std::string Description(const NetGridTexts& grid, int row) {
    return grid.rows.at(static_cast<std::size_t>(row))[0];
}

// A total stands three rows below the last line: five asset lines put it in row 8, one liability
// line in row 4. The first sub total is 200,000 + 15,000 = 215,000; the second starts afresh and
// gets 5,000.50. The net worth is 220,000.50 - 120,000 = 100,000.50.
TEST(NetStatement, SubTotalsTotalsAndNetWorth) {
    AppState state =
        Statement({{"House", 200000.0}, {"Car", 15000.0}, {"Sub Total", {}}, {"Savings", 5000.5}, {"Sub Total", 999.0}},
                  {{"Mortgage", 120000.0}});
    ASSERT_FALSE(NetCalculate(state));
    // NetCalculate marks the statement as changed. CalculateStatement leaves the flag alone, which
    // the delete test below relies on.
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    const NetStatementView view = ShowStatement(state);
    // The grid has 35 rows however short the list is. A full side of 30 lines would have its total
    // in row 33, still inside.
    ASSERT_EQ(view.assets.rows.size(), 35u);
    EXPECT_EQ(Description(view.assets, 0), " Assets");
    EXPECT_EQ(Description(view.liabilities, 0), " Liabilities");
    EXPECT_EQ(Amount(view.assets, 3), "215,000.00");
    EXPECT_EQ(Amount(view.assets, 5), "5,000.50") << "a sub total's own amount is not counted";
    EXPECT_EQ(Description(view.assets, 8), "Total Assets");
    EXPECT_EQ(Amount(view.assets, 8), "$220,000.50");
    EXPECT_EQ(Description(view.liabilities, 4), "Total Liabilities");
    EXPECT_EQ(Amount(view.liabilities, 4), "$120,000.00");
    EXPECT_EQ(view.net, "$100,000.50");
}

// The words match in any case, but a leading blank makes " Sub Total" an ordinary line, so its
// amount joins the total: 1 + 2 + 5 = 8.
TEST(NetStatement, SubTotalWordsInAnyCaseButNotAfterABlank) {
    AppState state = Statement({{"A", 1.0}, {"sub total", {}}, {"B", 2.0}, {"SUB TOTAL", {}}, {" Sub Total", 5.0}}, {});
    ASSERT_FALSE(CalculateStatement(state));
    const NetStatementView view = ShowStatement(state);
    EXPECT_EQ(Amount(view.assets, 2), "1.00");
    EXPECT_EQ(Amount(view.assets, 4), "2.00");
    EXPECT_EQ(Amount(view.assets, 5), "5.00");
    EXPECT_EQ(Amount(view.assets, 8), "$8.00");
}

// The description decides whether a line stays. An empty cell and "" drop their lines together
// with the amounts 50 and 7, while " " is a text and stays. Three of the five lines remain, so the
// sub total is 100 + 3 = 103 and the total stands in row 6.
TEST(NetStatement, TidyUpClosesGapsKeepsBlankLinesAndDropsRow31) {
    AppState state = Statement({{"House", 100.0}, {{}, 50.0}, {"", 7.0}, {" ", 3.0}, {"Sub Total", {}}}, {});
    // Row 31 exists in the table but lies below the last row for lines, 30. Calculating empties it
    // and leaves its 1000 out of the total.
    state.AssetLines(0, 31) = std::string("Beyond");
    state.AssetLines(1, 31) = 1000.0;
    ASSERT_FALSE(CalculateStatement(state));
    EXPECT_EQ(state.AssetLineCount, 3);
    const NetStatementView view = ShowStatement(state);
    EXPECT_EQ(Description(view.assets, 2), " ");
    EXPECT_EQ(Amount(view.assets, 3), "103.00") << "a blank line counts in the sub total";
    EXPECT_EQ(Amount(view.assets, 6), "$103.00");
    EXPECT_TRUE(IsEmptyCell(state.AssetLines(0, 31)));
    // Zero and negative amounts show as empty cells; the net worth shows its sign after the symbol.
    AppState negative = Statement({{"Nothing", 0.0}}, {{"Debt", 12.5}, {"Credit", -2.0}});
    // The credit is hidden in its cell but still counts: 12.50 - 2.00 = 10.50 of debt against
    // assets of 0 gives -10.50.
    ASSERT_FALSE(CalculateStatement(negative));
    const NetStatementView shown = ShowStatement(negative);
    EXPECT_EQ(Amount(shown.assets, 1), "");
    EXPECT_EQ(Amount(shown.liabilities, 2), "");
    EXPECT_EQ(Amount(shown.assets, 4), "$0.00");
    EXPECT_EQ(shown.net, "$-10.50");
    AppState empty;
    empty.CurrencySymbol = "$";
    LoadNetWorth(empty);
    // A net worth that was never calculated shows as "$.00", unlike the calculated zero total
    // above, which shows as "$0.00". With no lines, the total row is row 3.
    EXPECT_EQ(ShowStatement(empty).net, "$.00");
    EXPECT_EQ(Description(ShowStatement(empty).assets, 3), "Total Assets");
}

// Either amount is in range alone, but their sum of 1,800,000,000,000,000 is not. Nothing may be
// stored until both sides have been worked out, or a failure would leave new counts beside old
// totals.
TEST(NetStatement, ATotalOutOfTheMoneyRangeChangesNothing) {
    AppState state = Statement({{"A", 900000000000000.0}, {"B", 900000000000000.0}}, {{"L", 1.0}});
    // Two lines stand in the table, so a calculation that stored its count before noticing the bad
    // total would turn this 7 into 2.
    state.AssetLineCount = 7;
    const Table<CellValue> before = state.AssetLines;
    const std::optional<NetMessage> message = NetCalculate(state);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, (NetMessage{"Help", "Wrong entry, try again"}));
    EXPECT_EQ(state.AssetLineCount, 7);
    EXPECT_EQ(state.LiabilityLineCount, 0);
    EXPECT_EQ(state.AssetLines(1, 2), before(1, 2));
    EXPECT_EQ(state.TotalAssets, Currency());
}

// The keys of a grid cell, one typed after the other into the same cell.
struct KeyCase {
    int col;
    // One element is one character here, also for € and 中, while the texts expected below hold
    // several bytes for them.
    std::u32string keys;
    NetKeyAction lastAction;
    const char* keyBuffer;
    const char* cellText; // of the last Store
    CellValue stored;
};

// In an amount, a third decimal is swallowed, a second point stays in the buffer but not in the
// value, and a backspace clears the whole cell. The fifteenth digit of the long number beeps and
// leaves fourteen. In a description, a backspace takes one character, quotes and tabs disappear,
// and 中 beeps.
TEST(NetStatement, KeysEachColumnTakes) {
    const KeyCase cases[] = {
        {1, U"12.345", NetKeyAction::Swallow, "12.34", "12.34", 12.34},
        {1, U"1.2.", NetKeyAction::Store, "1.2.", "1.20", 1.2},
        {1, U"1234567", NetKeyAction::Store, "1234567", "1,234,567.00", 1234567.0},
        {1, U"5a", NetKeyAction::Beep, "5", "5.00", 5.0},
        {1, U"5\"", NetKeyAction::Swallow, "5", "5.00", 5.0},
        {1, U"99\b", NetKeyAction::Store, "", "", CellValue{}},
        {1, U"922337203685477", NetKeyAction::Beep, "92233720368547", "92,233,720,368,547.00", 92233720368547.0},
        {0, U"Car\b", NetKeyAction::Store, "Ca", "Ca", std::string("Ca")},
        {0, U"Öl €", NetKeyAction::Store, "Öl €", "Öl €", std::string("Öl €")},
        {0, U"A\"B", NetKeyAction::Store, "AB", "AB", std::string("AB")},
        {0, U"A\tB", NetKeyAction::Store, "AB", "AB", std::string("AB")},
        {0, U"A中", NetKeyAction::Beep, "A", "A", std::string("A")},
        {0, U"A\r", NetKeyAction::MoveDown, "A", "A", std::string("A")},
    };
    for (const KeyCase& c : cases) {
        AppState state;
        LoadNetWorth(state);
        // Buffer and cell text belong to the caller and last from key to key. NetKeyPress changes
        // the buffer itself, but hands back the new cell text in its result.
        std::string keyBuffer;
        std::string cell;
        NetKeyResult result;
        for (char32_t key : c.keys) {
            result = NetKeyPress(state, NetSide::Liabilities, 4, c.col, keyBuffer, cell, key);
            // The cell text is taken over for Store alone. After a beep or a swallowed key the
            // cell keeps what it showed, so "5a" ends as "5.00".
            if (result.action == NetKeyAction::Store) {
                cell = result.cellText;
            }
        }
        const std::string name(keyBuffer);
        EXPECT_EQ(result.action, c.lastAction) << name;
        EXPECT_EQ(keyBuffer, c.keyBuffer) << name;
        EXPECT_EQ(cell, c.cellText) << name;
        // The value reaches the table with the key itself, without waiting for a Calculate.
        EXPECT_EQ(state.LiabilityLines(c.col, 4), c.stored) << name;
        EXPECT_EQ(state.NetWorthChanged, Flag::On) << name;
    }
    // Backspace in a description shortens what the cell shows, even when nothing was typed yet.
    AppState state;
    LoadNetWorth(state);
    std::string keyBuffer;
    // The backspace removes a character, not a byte: the € is three bytes long in UTF-8. On an
    // empty cell it leaves the cell empty.
    EXPECT_EQ(NetKeyPress(state, NetSide::Assets, 2, 0, keyBuffer, "Crédit €", 8).cellText, "Crédit ");
    EXPECT_EQ(NetKeyPress(state, NetSide::Assets, 2, 0, keyBuffer, "", 8).cellText, "");
    // Past row 30 nothing is typed.
    EXPECT_EQ(NetKeyPress(state, NetSide::Assets, 31, 0, keyBuffer, "", 'x').action, NetKeyAction::RowLimit);
    EXPECT_TRUE(IsEmptyCell(state.AssetLines(0, 31)));
    // Paste and drop follow the same rules.
    EXPECT_TRUE(NetCellTextAllowed(0, "Öl tank, 2nd"));
    EXPECT_FALSE(NetCellTextAllowed(0, "Say \"hi\""));
    EXPECT_FALSE(NetCellTextAllowed(0, "two\nlines"));
    // An amount may not be pasted with the commas that the grid itself shows, and a third decimal
    // refuses the whole text, where typing would just swallow the key.
    EXPECT_TRUE(NetCellTextAllowed(1, "1250.5"));
    EXPECT_FALSE(NetCellTextAllowed(1, "1,250"));
    EXPECT_FALSE(NetCellTextAllowed(1, "12.345"));
}

// Deleting empties one cell; the line itself goes at the next calculation. Without its description
// Car is a gap, so its 50 is dropped, Boat moves up to row 2 and the total is 100 + 25 = 125.
TEST(NetStatement, DeleteEmptiesALineCellOnlyWithinTheTable) {
    AppState state = Statement({{"House", 100.0}, {"Car", 50.0}, {"Boat", 25.0}}, {});
    ASSERT_FALSE(CalculateStatement(state));
    // Set after the calculation, which would have emptied row 31.
    state.AssetLines(0, 31) = std::string("kept");
    EXPECT_FALSE(NetDeleteCell(state, NetSide::Assets, 31, 0));
    EXPECT_FALSE(NetDeleteCell(state, NetSide::Assets, 33, 1));
    EXPECT_EQ(state.AssetLines(0, 31), CellValue{std::string("kept")});
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_TRUE(NetDeleteCell(state, NetSide::Assets, 2, 0));
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    ASSERT_FALSE(CalculateStatement(state));
    const NetStatementView view = ShowStatement(state);
    EXPECT_EQ(Description(view.assets, 2), "Boat");
    EXPECT_EQ(Amount(view.assets, 5), "$125.00");
}

// The lines from the given number on move down by one. The new line carries the text "BlankLine",
// so the tidy-up keeps it instead of closing it as a gap.
TEST(NetStatement, InsertingABlankLineByItsNumber) {
    AppState state =
        Statement({{"A1", 1.0}, {"A2", 2.0}, {"A3", 3.0}, {"A4", 4.0}, {"A5", 5.0}}, {{"L1", 1.0}, {"L2", 2.0}});
    ASSERT_FALSE(CalculateStatement(state));
    // The dialog suggests the line being edited.
    EXPECT_EQ(InsertDialogPrompt(3), "   Insert a blank line       at line number  3 ?");
    ASSERT_FALSE(InsertBlankLine(state, NetSide::Assets, "3"));
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    const NetStatementView view = ShowStatement(state);
    const std::vector<std::string> expected{"A1", "A2", "BlankLine", "A3", "A4", "A5"};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(Description(view.assets, r), expected[static_cast<std::size_t>(r - 1)]);
    }
    EXPECT_TRUE(IsEmptyCell(state.AssetLines(1, 3)));
    // A liability line gets the amount 0; a number beyond the last line puts it after the last line.
    EXPECT_EQ(InsertDialogPrompt(1), "   Insert a blank line       at line number  1 ?");
    // There are two liability lines, so 9.5 is brought back to row 3 and no gap arises.
    ASSERT_FALSE(InsertBlankLine(state, NetSide::Liabilities, "9.5"));
    EXPECT_EQ(state.LiabilityLineCount, 3);
    EXPECT_EQ(state.LiabilityLines(0, 3), CellValue{std::string("BlankLine")});
    EXPECT_EQ(state.LiabilityLines(1, 3), CellValue{0.0});
    // No line number, 0, a negative one, 29 or more: nothing happens.
    for (const char* answer : {"", "0", "0.5", "-2", "29", "29.5", "1000", "abc"}) {
        // A fresh copy per answer keeps the answers independent, and the flag is reset because the
        // insertions above had set it.
        AppState s = state;
        s.NetWorthChanged = Flag::Off;
        bool calculated = true;
        ASSERT_FALSE(InsertBlankLine(s, NetSide::Assets, answer, &calculated)) << answer;
        EXPECT_FALSE(calculated) << answer;
        EXPECT_EQ(s.AssetLineCount, 6) << answer;
        EXPECT_EQ(s.NetWorthChanged, Flag::Off) << answer;
    }
    // A full side takes no more.
    AppState full;
    LoadNetWorth(full);
    for (int r = 1; r <= 30; ++r) {
        full.AssetLines(0, r) = "Line " + std::to_string(r);
    }
    ASSERT_FALSE(CalculateStatement(full));
    bool calculated = false;
    ASSERT_FALSE(InsertBlankLine(full, NetSide::Assets, "2", &calculated));
    EXPECT_TRUE(calculated); // tidied again, as the window then redraws it
    EXPECT_EQ(full.AssetLineCount, 30);
    EXPECT_EQ(full.AssetLines(0, 2), CellValue{std::string("Line 2")});
    EXPECT_EQ(full.AssetLines(0, 30), CellValue{std::string("Line 30")});
}

// Lines typed since the last Calculate are not counted yet: inserting commits them first, as Calculate would,
// so that moving the lines down overwrites none of them.
TEST(NetStatement, InsertingKeepsTheLinesTypedSinceCalculate) {
    AppState state = Statement({{"House", 200000.0}, {"Car", 15000.0}}, {{"Mortgage", 1000.0}});
    ASSERT_FALSE(CalculateStatement(state));
    // The asset count is still 2 here. Moving down just the counted lines would put Car into row
    // 3, on top of Boat.
    state.AssetLines(0, 3) = std::string("Boat");
    state.AssetLines(1, 3) = 300.0;
    state.LiabilityLines(0, 3) = std::string("Loan"); // below an empty row
    state.LiabilityLines(1, 3) = 50.0;
    bool calculated = false;
    // Both sides are tidied although the new line goes to the assets: Loan moves up to row 2 and
    // the liabilities become 1,000 + 50. The net worth is 215,300 - 1,050 = 214,250.
    ASSERT_FALSE(InsertBlankLine(state, NetSide::Assets, "1", &calculated));
    EXPECT_TRUE(calculated);
    const NetStatementView view = ShowStatement(state);
    const std::vector<std::string> assets{"BlankLine", "House", "Car", "Boat"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(Description(view.assets, r), assets[static_cast<std::size_t>(r - 1)]) << r;
    }
    EXPECT_EQ(Amount(view.assets, 4), "300.00");
    EXPECT_EQ(Amount(view.assets, 7), "$215,300.00");
    EXPECT_EQ(Description(view.liabilities, 2), "Loan");
    EXPECT_EQ(Amount(view.liabilities, 5), "$1,050.00");
    EXPECT_EQ(view.net, "$214,250.00");
}

// Lines without a recorded change are cleared with no question, a recorded change asks first, and
// a statement without lines is left at once, even after a Calculate.
TEST(NetStatement, LeavingTheWindow) {
    AppState state = Statement({{"House", 1.0}}, {});
    EXPECT_EQ(NetExitDecision(state), NetExitStep::Clear);
    ASSERT_FALSE(NetCalculate(state));
    state.CurrentFileName = "Home.nwt";
    EXPECT_EQ(NetExitDecision(state), NetExitStep::Ask);
    EXPECT_EQ(NetExitQuestion(state),
              (NetMessage{"Changed File in Memory",
                          "Home.nwt file in memory will be erased. Do you want to go back and save it to Disk?."}));
    // Lines typed but not calculated are asked about too.
    AppState typed;
    LoadNetWorth(typed);
    std::string keyBuffer;
    NetKeyPress(typed, NetSide::Liabilities, 1, 0, keyBuffer, "", 'L');
    EXPECT_EQ(NetExitDecision(typed), NetExitStep::Ask);
    AppState nothing;
    LoadNetWorth(nothing);
    ASSERT_FALSE(NetCalculate(nothing));
    EXPECT_EQ(NetExitDecision(nothing), NetExitStep::LeaveAtOnce);
    // Clearing gives up the tables themselves, not just their contents, so LoadNetWorth is needed
    // before they are used again.
    ClearNetWorth(state);
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_EQ(state.CurrentFileName, "");
    EXPECT_FALSE(state.AssetLines.IsAllocated());
    EXPECT_EQ(state.AssetLineCount, 0);
}

} // namespace
} // namespace purselane
