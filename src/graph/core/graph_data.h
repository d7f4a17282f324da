#pragma once

#include "app/core/app_state.h"

#include <string>
#include <vector>

namespace purselane {

enum class ChartType { Bar2D, Bar3D, Pie3D };
// How the values read on the axis and beside the points.
enum class ValueUnit { Plain, Money, Percent };

// One of the seven drawings of the graph window, as data: the core decides everything the painter shows.
struct GraphDrawing {
    int kind = 0; // GraphKind, 1 to 7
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
// The 2D kind the window draws first for its GraphSource: 1, 3 or 6.
int LoadKind(const AppState& state);
// The kinds the two switch buttons draw.
int ThreeDeeKind(const AppState& state);
int Sav2DKind(const AppState& state);

// Drawings 1, 2, 3 and 6 from the tables. A table that is missing or too small gives the titles
// without points, and UnreadableGraphNote.
GraphDrawing Draw2D(const AppState& state, int kind, int printStyle);
// Drawings 4, 5 and 7: the data on screen again as 3D bars in the given print style.
GraphDrawing Draw3D(const GraphDrawing& onScreen, int kind, int printStyle);
// Loading in one step: prepare the source's data and draw its first kind; a preparation that fails gives the
// drawing without points and the note.
GraphDrawing LoadGraph(AppState& state, int printStyle);

// The window the graph window shows again when it closes, by GraphSource; the main menu for a code no
// window sets, so that the user is never left in front of the bare background.
std::string OpenerWindow(Integer graphSource);

} // namespace purselane
