#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The two sides of the statement.
enum class NetSide { Assets, Liabilities };

constexpr int NetLastLineRow = 30;  // lines live in rows 1 to 30
constexpr int NetLastTableRow = 31; // row 31 is saved and read, and dropped by every tidy-up
constexpr int NetGridRows = 35;     // rows of each grid after a redraw, the header row included

constexpr std::string_view NetWorthCaption = "Net Worth Statement";
constexpr std::string_view SubTotalText = "Sub Total";
constexpr std::string_view BlankLineText = "BlankLine";
constexpr std::string_view NetInfoText = "Changes made, Calculate";

// A message for the window to show (title, text, OK button).
using NetMessage = CalculatorMessage;

Table<CellValue>& LinesOf(AppState& state, NetSide side);
const Table<CellValue>& LinesOf(const AppState& state, NetSide side);

// A line exists when its description is neither empty nor the empty text.
bool IsLine(const CellValue& description);
// "Sub Total" in any letter case, not trimmed.
bool IsSubTotalLine(const CellValue& description);
// The amount a cell counts for in totals and sub totals: a number as it is; an empty cell 0; a text, for an
// asset its LeadingNumber, for a liability the number it spells (nothing when it spells none).
std::optional<double> AmountValue(const CellValue& amount, NetSide side);
// A description cell as the grid shows it: the text, or a number in the file's form.
std::string CellDisplayText(const CellValue& cell);

// Loading the window: both line tables allocated empty, ReportPages 0 to 3, then CalculateStatement.
void LoadNetWorth(AppState& state);

// Tidy-up, recount, sub totals, totals and net worth of both sides. Computed on new tables, which replace
// the statement only when both sides are done: a total that leaves the money range, or a liability amount
// that is a text spelling no number, leaves the statement as it was and returns the message to show
// ("Wrong entry, try again", "Help"). Does not touch NetWorthChanged (opening a file runs it too).
std::optional<NetMessage> CalculateStatement(AppState& state);
// The Calculate button: CalculateStatement, and NetWorthChanged = 1. The window then hides NetInfo.
std::optional<NetMessage> NetCalculate(AppState& state);

// What the window shows after a tidy-up: each grid's 35 rows of two cells (row 0 the header), and the Net label.
struct NetGridTexts {
    std::vector<std::array<std::string, 2>> rows;
};
struct NetStatementView {
    NetGridTexts assets;
    NetGridTexts liabilities;
    std::string net;
};
NetStatementView ShowStatement(const AppState& state);

// Inserting a blank line: the value dialog's prompt, suggesting the line of the side's EditRow (0 to 35), and
// the answer's handling.
std::string InsertDialogPrompt(int editRow);
// After the dialog (`answer` the text typed, empty when cancelled): the line number it spells, rounded half to
// even; a number
// below 1 or from 29 up inserts nothing and changes nothing. Otherwise the statement is first calculated, so
// that lines typed since the last Calculate are counted and kept; then, unless the side has 30 lines, the
// lines from there move down one and the line becomes "BlankLine" (amount empty for assets, 0 for
// liabilities), the statement is calculated again and NetWorthChanged = 1. Returns a message only when a
// calculation fails (the first one changes nothing then). `calculated` (when given) tells whether the
// statement was tidied, so that the window redraws only then.
std::optional<NetMessage> InsertBlankLine(AppState& state, NetSide side, std::string_view answer,
                                          bool* calculated = nullptr);

// The edit cycle of a grid cell. The window keeps EditRow, EditCol and KeyBuffer per grid and calls these.
enum class NetKeyAction {
    Store,    // KeyBuffer changed: show `cellText` in the cell, show NetInfo
    MoveDown, // Enter: move the current cell one row down (KeyBuffer is emptied by the cell change)
    Swallow,  // the key does nothing, silently
    Beep,     // the key does nothing, with a beep
    RowLimit, // message "30 Row limit." titled "Help"; nothing changes
};
struct NetKeyResult {
    NetKeyAction action = NetKeyAction::Swallow;
    std::string cellText; // for Store: what the grid cell shows now
};
// A character typed into cell (EditRow, EditCol) of a side (8 Backspace, 13 Enter). `cellText` is what the
// cell shows now (Backspace in a description shortens it). KeyBuffer is updated, and for Store the line
// table cell as well (NetWorthChanged = 1). Column 0 takes any character the file can hold except the
// double quote and control characters; column 1 takes digits and "." with at most two decimals after a
// point (a second "." typed before that is taken, as typed amounts always were).
NetKeyResult NetKeyPress(AppState& state, NetSide side, int editRow, int editCol, std::string& keyBuffer,
                         const std::string& cellText, char32_t key);
// The same check without a change: whether a pasted, dropped or composed text may go into a description
// (column 0) or an amount (column 1) as typed keys would.
bool NetCellTextAllowed(int editCol, std::string_view text);
// Delete on the recorded cell: the line table cell becomes empty (NetWorthChanged = 1) and the window empties
// the grid cell, empties KeyBuffer and shows NetInfo. Rows outside 1 to 30 address no line: false, nothing
// changes.
bool NetDeleteCell(AppState& state, NetSide side, int editRow, int editCol);

// Leaving the window.
enum class NetExitStep { LeaveAtOnce, Ask, Clear };
// LeaveAtOnce: changed but nothing in either table; Ask: the question below (Yes stays, No runs
// ClearNetWorth); Clear: run ClearNetWorth and leave.
NetExitStep NetExitDecision(const AppState& state);
// CurrentFileName followed by " file in memory will be erased. ...", titled "Changed File in Memory".
NetMessage NetExitQuestion(const AppState& state);
void ClearNetWorth(AppState& state);

} // namespace purselane
