#pragma once

#include "graph/core/chart_scale.h"
#include "graph/core/graph_data.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace purselane {

// Where everything of a chart goes, worked out before anything is painted: the painter measures texts in its
// fonts and draws what the layout places. Sizes are laid out for a graph area of 640 x 400 and scaled by the
// unit u from there, so the same picture comes out on screen, in an image and on paper.

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

// A rectangle as the painter's: its left, top, width and height; right and bottom follow from them.
struct ChartRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Left() const { return x; }
    double Top() const { return y; }
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    ChartPoint Center() const { return {x + width / 2, y + height / 2}; }
    // Moves the right edge, keeping the left.
    void SetRight(double right) { width = right - x; }
    ChartRect Adjusted(double left, double top, double right, double bottom) const {
        return {x + left, y + top, width + right - left, height + bottom - top};
    }
    ChartRect Translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    bool operator==(const ChartRect&) const = default;
};

// A font of the chart: its size in pixels (the painter rounds it to whole pixels) and its style.
struct ChartFont {
    double pixels = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const ChartFont&) const = default;
};

// The sizes of texts in the chart's fonts on the device painted on.
class ChartTextMeasure {
public:
    virtual ~ChartTextMeasure() = default;
    // The height of a line.
    virtual double Height(const ChartFont& font) const = 0;
    virtual double Width(const ChartFont& font, const std::string& text) const = 0;
};

// The unit and the areas of the whole chart: the padding around it, the title line at the top.
struct ChartFrame {
    double u = 1;      // the scale from the 640 x 400 reference
    std::string title; // the title without its blanks at either end; empty: no title line
    ChartFont titleFont;
    ChartRect titleLine;
    ChartRect area; // below the title, for the chart and its legend
};

ChartFrame LayOutFrame(const ChartRect& target, const std::string& title, const ChartTextMeasure& measure);

// The legend at the right of the chart area: a column of swatches and names, a smaller font and more columns
// (at most three) when the entries do not fit.
struct LegendEntry {
    ChartRect swatch;
    ChartRect text; // the name is cut to its width
    std::string name;
};
struct LegendLayout {
    ChartFont font;
    double rowHeight = 0;
    double columnWidth = 0;
    int columns = 1;
    int rows = 0;
    double width = 0;
    std::string heading; // empty: none
    ChartFont headingFont;
    double headingHeight = 0;
    ChartRect headingBox;
    std::vector<LegendEntry> entries;
};

LegendLayout LayOutLegend(const ChartRect& area, const std::vector<std::string>& texts, const std::string& heading,
                          double u, const ChartTextMeasure& measure);

// The bar chart: the plot rectangle and its value scale, the 3D depth, each bar and which labels show.
struct BarPlace {
    double value = 0;
    double centre = 0;          // x of the middle of its slot
    double left = 0, right = 0; // the front face
    double top = 0, bottom = 0; // from the zero line to the value, whichever is higher
    std::string valueLabel;     // written above a gain, below a loss, when showValues
    ChartRect valueBox;
};
struct TickPlace {
    double value = 0;
    double y = 0;
    std::string label;
    ChartRect labelBox;
};
struct CategoryPlace {
    double centre = 0;
    ChartRect labelBox;
    std::string text;
};
struct BarLayout {
    double u = 1;
    bool threeD = false;
    std::optional<LegendLayout> legend; // the points' names, when the drawing has a legend
    ChartRect rest;                     // the area left of the legend
    ChartFont labelFont;                // tick and category labels
    ChartFont axisFont;                 // the value axis title
    ChartFont valueFont;                // the value above each bar
    ValueScale scale;
    std::vector<TickPlace> ticks;
    double tickWidth = 0;       // the widest tick label
    std::string axisTitle;      // empty: none
    ChartPoint axisTitleCentre; // the title is written upwards, centred here
    double axisTitleLength = 0;
    double depth = 0; // the 3D offset: dx to the right, dy upwards
    double dx = 0;
    double dy = 0;
    ChartRect plot;  // the front plane; the back wall lies dx, dy behind it
    double slot = 0; // the width each point has
    double barWidth = 0;
    bool barEdges = false; // 3D bars wide enough for the edges of their faces
    bool showValues = false;
    double zeroY = 0;
    std::vector<BarPlace> bars;
    int labelStep = 1; // every labelStep-th category label shows
    std::vector<CategoryPlace> categories;

    // The y of a value on the front plane.
    double YOf(double value) const;
};

BarLayout LayOutBars(const ChartRect& area, const GraphDrawing& drawing, double u, const ChartTextMeasure& measure);

// The category labels that fit under slots of this width: every step-th one, the step a round number.
int LabelStep(double slot, double labelWidth);

// The pie: a tilted disc with a rim, its slices clockwise from twelve o'clock and their shares written inside a
// wide enough slice or outside the rim with a leader.
struct PieSlice {
    int index = 0;    // the point
    double start = 0; // degrees, counter-clockwise from three o'clock
    double span = 0;  // degrees, negative: clockwise
    // The parts of the rim the slice shows (the front half, 180 to 360 degrees), as from..to in degrees.
    std::vector<std::pair<double, double>> rim;
};
struct PieLabel {
    int slice = 0; // index into slices
    std::string text;
    bool inside = false;
    ChartRect box;
    ChartPoint leaderFrom, leaderTo; // outside labels only
};
struct PieLayout {
    std::optional<LegendLayout> legend;
    ChartRect rest;
    ChartFont labelFont;
    double margin = 0;
    double width = 0;      // of the disc
    double rim = 0;        // the depth of the rim
    ChartRect top;         // the ellipse of the top face
    ChartRect bottom;      // the top ellipse moved down by the rim
    bool anything = false; // some value is positive
    std::string emptyNote; // when nothing is positive
    ChartRect emptyNoteBox;
    std::vector<PieSlice> slices;
    std::vector<PieLabel> labels;
};

PieLayout LayOutPie(const ChartRect& area, const GraphDrawing& drawing, double u, const ChartTextMeasure& measure);

// A point on the rim of an ellipse at an angle in degrees, counter-clockwise from three o'clock.
ChartPoint OnEllipse(const ChartRect& ellipse, double degrees);

// The note written in place of the points.
ChartFont NoteFont(double u);

// The largest rectangle of the chart's on-screen proportions at the top of a page, inside a small margin: how
// a printed page holds the graph.
ChartRect ChartPlaceOnPage(const ChartRect& page);

} // namespace purselane
