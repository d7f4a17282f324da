#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The annual compound growth calculator: the yearly rate R = (V / C)^(1/n) - 1 and the total gain
// G = (V - C) / C of an investment, one line per Calculate in a list that only grows. Its load values, grid
// layout, reset, messages, engine and Quick Help live here; the window moves values between its widgets,
// AppState and these functions, and keeps EntryCount (the lines in its grid), which it hands to them.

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

// The grid at load: six columns, header texts, widening from the grid's default width in twips, alignment
// of the cells below the header (header cells are all centred) and the header row's height.
enum class CompoundAlign { Centre, Right };
extern const std::array<std::string_view, 6> CompoundColumnHeaders;
extern const std::array<int, 6> CompoundColumnWidening;
extern const std::array<CompoundAlign, 6> CompoundColumnAlignment;
inline constexpr int CompoundHeaderRowTwips = 500;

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

// What the window does to its view after the state part of its reset.
struct CompoundResetView {
    bool keep = false;      // the Quick Help text is on screen and stays: nothing else to do
    bool clearGrid = false; // no line yet: every grid cell below the header emptied, selection on (1, 0)
    bool closeHelp = false; // "Quick &Help", FPrinter and FGraphs enabled, FTextBox hidden, grid shown
};
// The reset run by a first key, Delete, every key in NamInv, Calculate and the closing of the help text:
// FieldDirty 1; unless HelpShown is 1, HelpShown 0, and FieldDirty back to 0 when the help caption read
// "Close &Help". RowCount keeps its value and lines already in the grid stay.
CompoundResetView ResetCompound(AppState& state, Integer entryCount, bool helpCaptionIsClose);

// Show Graph: with lines, GraphTitle "Annual compound growth comparisons", GraphSourceCode::CompoundGrowth and nullopt
// (the window then hides itself and shows GraphsAll); without, the "Advisory" message and nothing changes.
std::optional<CompoundMessage> CompoundShowGraph(AppState& state);
// To Printer: the message to show instead of printing when the list is empty.
std::optional<CompoundMessage> CompoundPrintRefusal(const AppState& state);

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
