#pragma once

#include "app/core/app_state.h"

#include <string>
#include <vector>

namespace purselane {

enum class ChartType { Bar2D, Bar3D, Pie3D };

// GraphKind: which of the seven drawings of the graph window is on screen.
enum class GraphKind {
    None = 0,         // nothing drawn yet
    FundGains = 1,    // funds: the gain or loss in percent of each fund, 2D bars with a legend
    FundValues = 2,   // funds: the value of each fund, a 3D pie
    Yearly = 3,       // calculators: a value per year under the year's number, 2D bars
    Funds3D = 4,      // the funds drawing on screen (the pie included) as 3D bars
    Yearly3D = 5,     // Yearly as 3D bars
    Comparison = 6,   // comparisons: a value per line of the comparison, 2D bars with a legend
    Comparison3D = 7, // Comparison as 3D bars
};
// How the values read on the axis and beside the points.
enum class ValueUnit { Plain, Money, Percent };

// One of the seven drawings of the graph window, as data: the core decides everything the painter shows.
struct GraphDrawing {
    GraphKind kind = GraphKind::None;
    ChartType chart = ChartType::Bar2D;
    std::string title;
    std::string valueAxisTitle; // empty when the drawing has none
    // true: the texts name the points in a colour legend (one colour per point); false: they stand under the
    // bars on the category axis.
    bool legend = false;
    std::vector<std::string> texts;
    std::vector<double> values;
    ValueUnit unit = ValueUnit::Plain;
    std::string currencySymbol;
    int printStyle = 0; // 0 monochrome, 1 colour
    // Shown in place of the points when the results could not be read (empty otherwise).
    std::string note;
};

// The note of a drawing whose tables are not there or too small.
inline constexpr const char* UnreadableGraphNote = "The results for this graph could not be read.";

// The number of points drawn: RowCount (a one-year result is one bar; the row below it is the totals row).
int GraphPointCount(Integer rowCount);

// The balance at the start of each year of the last mortgage calculation, into SummaryTable columns 1 and 5
// (rows 1 to Y); RowCount becomes Y. Throws RuntimeFailure when a table is missing or too small.
void PrepareMortgageGraph(AppState& state);
// The preparation the graph window runs when it loads, by GraphSource (it writes only WorkTable column 5
// and, for the mortgage, SummaryTable and RowCount). Throws RuntimeFailure like PrepareMortgageGraph.
void PrepareGraph(AppState& state);
// The 2D kind the window draws first for its GraphSource: FundGains, Yearly or Comparison.
GraphKind LoadKind(const AppState& state);
// The kinds the two switch buttons draw.
GraphKind ThreeDeeKind(const AppState& state);
GraphKind Sav2DKind(const AppState& state);
// Funds3D, Yearly3D and Comparison3D redraw the data on screen; the other kinds read the tables.
bool IsThreeDee(GraphKind kind);

// The 2D drawings (FundGains, FundValues, Yearly, Comparison) from the tables. A table that is missing or too
// small gives the titles without points, and UnreadableGraphNote.
GraphDrawing Draw2D(const AppState& state, GraphKind kind, int printStyle);
// The 3D bars (Funds3D, Yearly3D, Comparison3D): the data on screen again in the given print style.
GraphDrawing Draw3D(const GraphDrawing& onScreen, GraphKind kind, int printStyle);
// Loading in one step: prepare the source's data and draw its first kind; a preparation that fails gives the
// drawing without points and the note.
GraphDrawing LoadGraph(AppState& state, int printStyle);

// The window the graph window shows again when it closes, by GraphSource; the main menu for a code no
// window sets, so that the user is never left in front of the bare background.
std::string OpenerWindow(Integer graphSource);

} // namespace purselane
