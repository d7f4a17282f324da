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

// The 401(k) plan: the window's texts and load values, its state handling and the projection engine, kept
// once here so that the window, the printout and the command line read the same texts and numbers.

inline constexpr std::string_view Plan401kWindowName = "Plan401KCalc";
inline constexpr std::string_view Plan401kCaption = "401(k) Investment Growth Calculations";
inline constexpr std::string_view Plan401kGraphTitle = "Investment value at end of each Year";
inline constexpr Integer Plan401kGraphSource = GraphSourceCode::Plan401K;
inline constexpr int Plan401kYearLimit = 50;

using Plan401kMessage = CalculatorMessage;

// Years of 51 or more at Calculate; titled with the window caption.
inline const Plan401kMessage YearsLimitMessage{std::string(Plan401kCaption), "Wrong entry, 50 Years limit."};
// To Printer with RowCount 0 (the command line's check; the window's is the calculator kit's).
inline const Plan401kMessage NoPrintDataMessage{"Help", "No data to print. Calculate."};

// The eight entry fields in focus order, each under its cyan label. The field's rule (slot, key filter,
// successor, display form, limit) is FieldRuleFor(Plan401kWindowName, field).
struct Plan401kField {
    std::string_view field;
    std::string_view label;
    std::string_view caption; // the label's caption, blanks included
    int slot;
    Currency loadValue;
};
extern const std::array<Plan401kField, 8> Plan401kFields;

// The grid's header texts, columns 0 to 4 (the blanks make them wrap into two lines).
extern const std::array<std::string_view, 5> Plan401kColumnHeaders;
// The grid at load: 5 columns, 25 rows (row 0 the header row, 550 twips high); columns 0 to 4 widened from
// the grid's default width; column 0 centred, columns 1 to 4 right-aligned, headers centred.
inline constexpr int Plan401kGridRows = 25;
GridSetup Plan401kGridSetup();

// The window's load handling as far as the state goes: allocates WorkTable (columns 0 to 5, rows 0 to 101),
// InputValues (slots 0 to 8) and ReportPages (entries 0 to 3); HelpShown, FieldDirty and RowCount 0; slots 1
// to 8 get their load values.
void LoadPlan401kState(AppState& state);
// What leaving the window releases and clears: ReportPages, InputValues and WorkTable released; Mode,
// RowCount and GraphSource 0.
void LeavePlan401kState(AppState& state);

// The text a field shows for the value in its slot (its display form); what every field shows at load.
std::string Plan401kFieldText(const AppState& state, std::string_view field);

// The number of years as the program uses it everywhere: slot 8 as a whole number, a half to the even number
// (12.5 gives 12, 13.5 gives 14). Throws RuntimeFailure outside the 16-bit range.
Integer Plan401kYears(Currency slotValue);
// The store step of InNumYears (its EntryField store hook): the number the text spells, rounded to currency
// and then to whole years as Plan401kYears does, goes into slot 8; returns the text the field shows, so the
// field never shows 13 while the table has 12 years. Throws RuntimeFailure for a number the slot cannot hold.
std::string StorePlan401kYears(AppState& state, double number);

struct Plan401kResult {
    bool completed = false;
    // Shown in order, after the grid was filled.
    std::vector<Plan401kMessage> messages;
    int years = 0;        // N, the years asked for (RowCount after a completed calculation)
    int yearRows = 0;     // the year rows shown: the larger of N and 1
    int gridRows = 0;     // the grid's Rows, header row included; 0 when the years could not be read
    int firstYearRow = 0; // grid row of year 1: 2 when the balance row shows, else 1
    int totalsRow = 0;    // grid row of "Total:"
    // One entry per grid row (index = grid row, row 0 the header texts), columns 0 to 4; gridRows entries.
    // When the calculation did not complete, only the header row holds texts (the grid is enlarged and
    // empty). Empty with CellTexts::Skip.
    std::vector<std::array<std::string, 5>> cells;
};

// The calculation (KCalc). Reads InputValues slots 1 to 8 and CurrencySymbol. Writes WorkTable (allocated
// afresh: row 0 column 4 the starting balance; year rows 1 to N, at least row 1, as salary, year number,
// contribution, interest/growth and value in columns 0 to 4; the totals row after them), RowCount (N when it
// completed, 0 otherwise), GraphTitle, and FieldDirty and HelpShown 0.
//
// Each rate is used as typed: money times a rate is exact and rounded to currency once, a tie to the even
// digit. The contribution of year 1 is the salary times the two contribution rates; every later one grows
// from its predecessor by the salary raise.
//
// The window runs it as the calculator kit's Calculate (RunCalculation: HelpShown 0 and the reset, the
// hourglass): when gridRows is not 0 it sets the grid's Rows to gridRows and writes `cells`, leaves the
// selection on cell (1, 0), then shows the messages (title, text, OK); a run-time failure gives
// WrongEntryMessage.
Plan401kResult CalculatePlan401k(AppState& state, CellTexts texts = CellTexts::Make);

} // namespace purselane
