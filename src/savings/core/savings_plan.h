#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"
#include "app/core/grid_setup.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The savings calculator: one plan year by year (SavingsMode::Single) or comparison lines (Comparison). The
// window moves values between its widgets, AppState and these functions; every rule, text and number lives here.

inline constexpr std::string_view SavingsCaptionPlan = "Investment Growth Calculations";
inline constexpr std::string_view SavingsCaptionComparison = "Investment Growth Comparisons";
inline constexpr std::string_view SavingsGraphTitlePlan = "Investment value at end of each Year";
inline constexpr std::string_view SavingsGraphTitleComparison = "Savings Comparisons";
inline constexpr int SavingsLineLimit = 22;
// Show Graph sets GraphSourceCode::Savings; with RowCount 0 it shows this message, titled "Advisory", instead.
inline constexpr Integer SavingsGraphSource = GraphSourceCode::Savings;
inline constexpr std::string_view SavingsNoDataToGraph = "No Data to work with. Calculate.";
inline constexpr std::string_view SavingsNoDataToGraphTitle = "Advisory";

// The window caption for a Mode: the comparison caption for 2, the plan caption otherwise.
std::string_view SavingsCaption(Integer mode);

// The six entry fields in focus order (their rules are in the field rules table under "SavingsCalc").
inline constexpr std::array<std::string_view, 6> SavingsFields{"InLumpInv", "InInvest",     "InIncrRate",
                                                               "InRate",    "inInflatRate", "InTerm"};
// The list items of a field; empty for a name that is not one of the six.
std::vector<std::string_view> SavingsListItems(std::string_view field);
// The text a field shows at load, from its slot (InLumpInv is right-justified in 15 there, 13 after an edit).
std::string SavingsLoadText(const AppState& state, std::string_view field);

// The grid at load for a Mode: four plan columns (25 rows) or eight comparison columns (23 rows). Column 0 is
// centred and every other column right-aligned, all header cells centred. The eight comparison columns start
// narrower than the grid's default width, so that all of them fit beside the scroll bar.
GridSetup SavingsGridSetup(Integer mode);

// What the window keeps of its own between calculations: EntryCount and the grid texts of its comparison
// lines (line k at index k - 1). 0 and none at load; lines are never removed while the window stays loaded.
struct SavingsLines {
    Integer EntryCount = 0;
    std::vector<std::array<std::string, 8>> cells;
};

// The window's load handling as far as the state goes, for the Mode the menu set: allocates WorkTable
// (5 x 101), SummaryNames (1 x 24), SummaryTable (5 x 24), InputValues (0..8) and ReportPages (0..3);
// HelpShown, FieldDirty and RowCount 0; CurrentIndex 25; slots 1 to 8 the load values (0, 1000, 20, 25, 0, 0,
// 0, 0). The window starts with an empty SavingsLines.
void LoadSavingsState(AppState& state);
// What "E&xit to Menu" clears: ReportPages, InputValues and WorkTable released; Mode, RowCount and
// GraphSource 0.
void LeaveSavingsState(AppState& state);

using SavingsMessage = CalculatorMessage;

// The plan's figures: the totals row of WorkTable.
struct SavingsTotals {
    int years = 0; // M: the years computed, at least 1
    Currency invested;
    Currency growth; // final value - total invested
    Currency value;
};

struct SavingsResult {
    bool completed = false;
    std::vector<SavingsMessage> messages; // shown in order, each with an OK button
    // The whole grid as it stands after the calculation: set Rows to gridRows and copy every cell (index =
    // grid row; row 0 the header texts). In single plan mode the years, an empty row and "Total:"; in
    // comparison mode every line so far. A calculation that stopped gives the grid emptied or with its
    // lines as before.
    int gridRows = 0;
    std::vector<std::vector<std::string>> cells;
    SavingsTotals totals; // of a completed calculation
    int line = 0;         // comparison mode: the number k of the line added
};

// The calculation ("&Calculate"), run as the calculator kit's Calculate (RunCalculation: HelpShown 0, the
// reset, the hourglass): the window copies the grid, leaves the selection on cell (1, 0) and shows the
// messages.
// Reads InputValues slots 1 to 6, Mode and CurrencySymbol. On success writes WorkTable rows 1 to M + 1,
// RowCount and GraphTitle, and in comparison mode SummaryTable column 5, SummaryNames column 0 and
// ReportPages entry 1 or 2 of line k, and adds the line to `lines`. All or nothing: a run-time failure
// (WrongEntryMessage) or a stop leaves every table, `lines` and EntryCount as they were and RowCount 0 (22
// after "Limit is 22 entries").
SavingsResult CalculateSavings(AppState& state, SavingsLines& lines);

} // namespace purselane
