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

// The annual compound growth calculator: the yearly rate R = (V / C)^(1/n) - 1 and the total gain
// G = (V - C) / C of an investment, one line per Calculate in a list that only grows. Its load values, grid
// layout, messages, engine and Quick Help live here; the window moves values between its widgets, AppState
// and these functions, and keeps EntryCount (the lines in its grid), which it hands to them.

inline constexpr std::string_view CompoundCaption = "Find Annual Compound Rate";
inline constexpr std::string_view CompoundGraphTitle = "Annual compound growth comparisons";
inline constexpr Integer CompoundGraphSource = GraphSourceCode::CompoundGrowth;
inline constexpr int CompoundGridRows = 24;  // the grid's Rows at load and at the first line
inline constexpr int CompoundLineLimit = 22; // lines in the list
inline constexpr int CompoundYearsLimit = 60;
inline constexpr int CompoundNameLength = 25; // characters of NamInv
// ReportPages entry 1 takes lines 1 to 12, entry 2 lines 13 to 22.
inline constexpr int CompoundFirstPageLines = 12;

using CompoundMessage = CalculatorMessage;

// The grid at load: 24 rows, a header row 500 twips high, six columns the name and term centred, the
// amounts and rates right-aligned, header cells centred. The columns start narrower than the grid's default
// width, so that with their widenings all six fit beside the scroll bar and the gain column is never cut.
GridSetup CompoundGridSetup();

// Load values of slots 1 to 3 (10000, 20000, 5 years) and of NamInv.
extern const std::array<Currency, 3> CompoundLoadValues;
inline constexpr std::string_view CompoundLoadName = "XYZ mutual fund.";
// InTerm at load: "5" right-justified in 16 characters (after an edit its field rule gives 19).
std::string CompoundLoadTermText();

// The window's load handling as far as the state goes: allocates WorkTable (columns 0 to 5, rows 0 to 101),
// SummaryTable (0 to 6 x 0 to 28), SummaryNames (0 to 1 x 0 to 28), InputValues (0 to 3) and ReportPages
// (0 to 3); HelpShown 0, FieldDirty 0, CurrentIndex 24, RowCount 0, Mode 0 (the graph then reads the lines
// as rates, "Gain %"), slots 1 to 3 the load values. The window sets its EntryCount to 0.
void LoadCompoundState(AppState& state);
// "E&xit to Menu": InputValues, ReportPages, WorkTable, SummaryTable and SummaryNames released; Mode,
// RowCount and GraphSource 0.
void LeaveCompoundState(AppState& state);

// The state side of the reset as the command line runs it before each line: FieldDirty 1; unless HelpShown
// is 1, HelpShown 0, and FieldDirty back to 0 when the help caption read "Close &Help". RowCount keeps its
// value and lines already in the grid stay. (The window runs the calculator kit's reset.)
struct CompoundResetView {
    bool keep = false;      // the Quick Help text is on screen and stays: nothing else to do
    bool clearGrid = false; // no line yet: every grid cell below the header emptied, selection on (1, 0)
    bool closeHelp = false; // "Quick &Help", FPrinter and FGraphs enabled, FTextBox hidden, grid shown
};
CompoundResetView ResetCompound(AppState& state, Integer entryCount, bool helpCaptionIsClose);

// Show Graph once there are lines: GraphTitle "Annual compound growth comparisons" and GraphSource 6.
void CompoundShowGraph(AppState& state);

// The name as NamInv holds it: no double quote and no line break or other control character (what the
// field refuses by key it refuses on paste too), at most 25 characters.
std::string CompoundNameText(std::string_view typed);
// Whether NamInv takes a typed character (code point).
bool CompoundNameAcceptsKey(int code);

struct CompoundResult {
    bool completed = false;
    std::vector<CompoundMessage> messages; // at most one, with an OK button
    bool firstLine = false;                // the grid first gets 24 rows and every cell below the header is emptied
    int gridRow = 0;                       // the grid row of the new line (EntryCount after the call)
    std::array<std::string, 6> cells;      // its six texts
    double rate = 0;                       // R, a fraction (0.148698 for 14.8698 %)
    double gain = 0;                       // G, a fraction
};

// Calculate, after the window's reset. Reads InputValues slots 1 to 3 (cost, value, years), CurrencySymbol,
// RowCount and entryCount; `name` is the NamInv text (CompoundNameText is applied). The tests run in this
// order: 61 years or more ("Wrong entry, 60 Years limit.", titled with the caption), a zero ("All three boxes
// must contain figures"), 22 lines ("Limit of 22 entries"). A negative value or cost, or a rate or gain out
// of the money range, gives "Wrong entry, try again". A line is committed only when it is complete: RowCount,
// entryCount, SummaryNames column 0 and SummaryTable column 5 of row k, ReportPages entry 1 (k <= 12) or 2,
// and the returned grid texts change together, or nothing changes. HelpShown and FieldDirty become 0.
CompoundResult CalculateCompound(AppState& state, Integer& entryCount, std::string_view name);

// The report text of one line (ReportPages), as Calculate appends it: the name line when there is a name,
// the figures line and the rule, joined by CR LF.
std::string CompoundReportLine(std::string_view currencySymbol, std::string_view name, Currency years, Currency cost,
                               Currency value, double rate, double gain);

// The Quick Help text: 30 lines joined by CR LF, the last without a line break.
std::vector<std::string> CompoundQuickHelpLines(std::string_view currencySymbol);
std::string CompoundQuickHelp(std::string_view currencySymbol);

} // namespace purselane
