#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/cell_texts.h"
#include "app/core/currency.h"
#include "app/core/grid_setup.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The capital required calculator: the yearly investment that, invested at the start of every year and
// compounded once a year, grows to a wanted capital after a number of years. Its load values, lists, grid
// layout, messages, engine and Quick Help live here; the window moves values between its widgets, AppState
// and these functions.

inline constexpr std::string_view CapitalCaption = "Amount of Annual Investment Required";
inline constexpr std::string_view CapitalGraphTitle = "Investment value at end of each Year";
// The grid's rows at load and for a term that fits (row 0 the header row).
inline constexpr int CapitalGridRows = 25;
// The most years the calculation takes; the entry field stops at 50 before.
inline constexpr int CapitalYearsLimit = 100;

using CapitalMessage = CalculatorMessage;

// The grid at load: 25 rows, a header row 500 twips high, four columns widened from the grid's default
// width (their header texts' runs of blanks wrap them into two lines), the year centred and the amounts
// right-aligned, the header cells centred.
GridSetup CapitalGridSetup();

// The drop-down lists of the three entry fields (InLumpInv, InRate, InTerm).
extern const std::array<std::string_view, 6> CapitalCapitalList;
extern const std::array<std::string_view, 5> CapitalRateList;
extern const std::array<std::string_view, 6> CapitalTermList;

// Load values of slots 1 to 3: 100000, 20 (percent), 25 years.
extern const std::array<Currency, 3> CapitalLoadValues;

// The window's load handling as far as the state goes: allocates WorkTable (columns 0 to 5, rows 0 to 101)
// and InputValues (0 to 3), HelpShown 0, FieldDirty 0, RowCount 0, CurrentIndex 25, slots 1 to 3 the load
// values. The fields then show FieldDisplayText of their slots (rules "CapitalReqdCalc" in field_rules).
void LoadCapitalState(AppState& state);
// "E&xit to Menu": ReportPages, InputValues and WorkTable released; Mode, RowCount and GraphSource 0.
void LeaveCapitalState(AppState& state);

struct CapitalResult {
    bool completed = false;
    std::vector<CapitalMessage> messages; // shown in order, each with an OK button
    double payment = 0;                   // the required yearly investment P, unrounded
    int years = 0;                        // N
    int gridRows = 0;                     // the grid's Rows, header row included: 25 or N + 4
    int totalsRow = 0;                    // the grid row that shows "Total:" (N + 2)
    // One entry per grid row (index = grid row; row 0 the four header texts); columns 0 to 3. Empty when the
    // calculation did not complete.
    std::vector<std::array<std::string, 4>> cells;
};

// Calculate. Reads InputValues slots 1 to 3 (capital, rate in percent, years) and CurrencySymbol; writes
// WorkTable rows 1 to N + 1 (columns 1 to 4), RowCount (N, or 0 when the calculation stops), GraphTitle,
// HelpShown 0 and FieldDirty 0. The window runs it as the kit's Calculate (RunCalculation): sets the grid's
// Rows to gridRows, writes the rows of `cells` below the header and leaves the selection on (1, 0), then shows
// the messages. A rate of 0 gives the capital divided evenly over the years; a term of 0 or any run-time
// failure gives the wrong-entry message (WrongEntryMessage) and RowCount 0.
CapitalResult CalculateCapital(AppState& state, CellTexts texts = CellTexts::Make);

// The Quick Help text: 28 lines joined by CR LF, the last without a line break; `currencySymbol` in line 26.
std::vector<std::string> CapitalQuickHelpLines(std::string_view currencySymbol);
std::string CapitalQuickHelp(std::string_view currencySymbol);

} // namespace purselane
