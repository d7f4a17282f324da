#include "graph/core/chart_layout.h"

#include "app/core/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace purselane {

namespace {

// The proportions of the window's graph area; sizes are laid out for 640 x 400 and scaled from there.
constexpr double ReferenceWidth = 640;
constexpr double ReferenceHeight = 400;

// Font sizes in reference pixels.
constexpr double TitlePixels = 16;
constexpr double NotePixels = 12;
constexpr double LegendPixels = 11;
constexpr double LegendLeastPixels = 8; // many entries shrink the font down to this, then take more columns
constexpr double LegendShrinkStep = 0.5;
constexpr double LabelPixels = 10.5;
constexpr double AxisTitlePixels = 11.5;
constexpr double ValuePixels = 9.5;

// The legend: rows a little taller than their text, square swatches three quarters of the text's height, at
// most three columns, together at most about a third of the width.
constexpr double LegendLineSpacing = 1.3;
constexpr double SwatchShare = 0.75;
constexpr int LegendMostColumns = 3;
constexpr double LegendWidthShare = 0.34;
constexpr double LegendGap = 14; // between the chart and the legend

// The bars: tick labels at least this far apart (in reference pixels), between two and eight steps.
constexpr double LeastTickSpacing = 38;
constexpr int FewestTicks = 2;
constexpr int MostTicks = 8;
// The 3D depth: this share of a slot, within the bounds below; it rises at this ratio of its width.
constexpr double DepthShare = 0.35;
constexpr double LeastDepth = 1.5;
constexpr double MostDepth = 16;
constexpr double DepthRise = 0.7;
// A bar takes this share of its slot (3D bars leave room for their side face), at most MostBarWidth wide.
constexpr double BarShare2D = 0.66;
constexpr double BarShare3D = 0.58;
constexpr double MostBarWidth = 90;
// 3D bars narrower than this lose the edges of their faces, which would turn them into dark stripes.
constexpr double LeastEdgedSlot = 8;
// Values are written over the bars only for few points, and only when the widest fits in this share of a slot
// with room left between neighbours.
constexpr int MostValueLabels = 16;
constexpr double ValueLabelRoom = 0.96;

// The pie: the ellipse half as high as wide, the rim a seventh of the radius, shares written with room around
// the disc.
constexpr double PieTilt = 0.5;
constexpr double PieRimRatio = 0.14;
constexpr double PieMarginLines = 1.6;
// Shares below half a percent are not written; from 6 % (and when the text is narrow enough) inside the
// slice, on an ellipse at 62 % of the top face.
constexpr double LeastLabelledShare = 0.005;
constexpr double LeastInsideShare = 0.06;
constexpr double InsideLabelWidthShare = 0.3;
constexpr double InsideLabelRadius = 0.31;
// An outside share's leader reaches this share of the margin beyond the rim.
constexpr double LeaderReachX = 0.6;
constexpr double LeaderReachY = 0.45;

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

ChartFrame LayOutFrame(const ChartRect& target, const std::string& title, const ChartTextMeasure& measure) {
    ChartFrame f;
    f.u = std::min(target.width / ReferenceWidth, target.height / ReferenceHeight);
    const double u = f.u;
    const double pad = 12 * u;
    f.area = target.Adjusted(pad, pad, -pad, -pad);
    f.title = std::string(TrimBlanks(title));
    if (f.title.empty()) {
        return f;
    }
    f.titleFont = {TitlePixels * u, true};
    const double height = measure.Height(f.titleFont);
    f.titleLine = {f.area.Left(), f.area.Top(), f.area.width, height};
    f.area = f.area.Adjusted(0, height + 8 * u, 0, 0);
    return f;
}

namespace {

// Many entries take a smaller font and then more columns; the columns are as wide as the longest name needs,
// within bounds. Returns the size of a swatch.
double SizeLegend(LegendLayout& l, const ChartRect& area, const std::vector<std::string>& texts, double u,
                  const ChartTextMeasure& measure) {
    const int n = static_cast<int>(texts.size());
    double pixels = LegendPixels * u;
    const double leastPixels = LegendLeastPixels * u;
    for (;;) {
        l.font = {pixels};
        const double lineHeight = measure.Height(l.font);
        l.rowHeight = lineHeight * LegendLineSpacing;
        const int fit = std::max(1, static_cast<int>((area.height - l.headingHeight) / l.rowHeight));
        l.columns = n <= fit ? 1 : (n + fit - 1) / fit;
        if (l.columns == 1 || pixels <= leastPixels) {
            l.columns = std::min(l.columns, LegendMostColumns);
            l.rows = (n + l.columns - 1) / l.columns;
            double textWidth = 0;
            for (const std::string& text : texts) {
                textWidth = std::max(textWidth, measure.Width(l.font, std::string(TrimBlanks(text))));
            }
            const double swatch = lineHeight * SwatchShare;
            const double mostColumn = area.width * LegendWidthShare / l.columns;
            l.columnWidth = std::min(mostColumn, swatch + 6 * u + textWidth + 8 * u);
            l.columnWidth = std::max(l.columnWidth, swatch + 40 * u);
            l.width = l.columnWidth * l.columns;
            return swatch;
        }
        pixels = std::max(leastPixels, pixels - LegendShrinkStep * u);
    }
}

// The block stands against the right edge, centred in the height; the entries fill a column, then the next.
void PlaceLegendEntries(LegendLayout& l, const ChartRect& area, const std::vector<std::string>& texts, double swatch,
                        double u) {
    const double blockHeight = l.headingHeight + l.rows * l.rowHeight;
    double top = area.Top() + std::max(0.0, (area.height - blockHeight) / 2);
    const double left = area.Right() - l.width;
    if (!l.heading.empty()) {
        l.headingBox = {left, top, l.width, l.headingHeight};
        top += l.headingHeight;
    }
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const int column = i / l.rows;
        const int row = i % l.rows;
        const double x = left + column * l.columnWidth;
        const double y = top + row * l.rowHeight;
        LegendEntry entry;
        entry.swatch = {x, y + (l.rowHeight - swatch) / 2, swatch, swatch};
        entry.text = {x + swatch + 6 * u, y, l.columnWidth - swatch - 10 * u, l.rowHeight};
        entry.name = std::string(TrimBlanks(texts[Index(i)]));
        l.entries.push_back(std::move(entry));
    }
}

} // namespace

LegendLayout LayOutLegend(const ChartRect& area, const std::vector<std::string>& texts, const std::string& heading,
                          double u, const ChartTextMeasure& measure) {
    LegendLayout l;
    l.heading = heading;
    l.headingFont = {LegendPixels * u, true};
    if (!heading.empty()) {
        l.headingHeight = measure.Height(l.headingFont) * LegendLineSpacing;
    }
    const double swatch = SizeLegend(l, area, texts, u, measure);
    PlaceLegendEntries(l, area, texts, swatch, u);
    return l;
}

double BarLayout::YOf(double value) const {
    return plot.Bottom() - (value - scale.low) / (scale.high - scale.low) * plot.height;
}

int LabelStep(double slot, double labelWidth) {
    const int steps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500};
    for (int step : steps) {
        if (step * slot >= labelWidth) {
            return step;
        }
    }
    return 1000;
}

namespace {

// The value scale and the room it needs at the left: the tick labels and the axis title.
void LayOutValueAxis(BarLayout& b, const GraphDrawing& d, double top, double bottom, const ChartTextMeasure& measure) {
    const double u = b.u;
    const int maxTicks = std::clamp(static_cast<int>((bottom - top) / (LeastTickSpacing * u)), FewestTicks, MostTicks);
    b.scale = NiceScale(d.values, maxTicks);
    for (double tick : b.scale.ticks) {
        TickPlace place;
        place.value = tick;
        place.label = ScaleLabel(tick, d.unit, d.currencySymbol, b.scale.decimals);
        b.tickWidth = std::max(b.tickWidth, measure.Width(b.labelFont, place.label));
        b.ticks.push_back(std::move(place));
    }
}

// The front plane, the slot of each point and the 3D depth, which takes its share of a slot.
void LayOutPlot(BarLayout& b, int n, double top, double bottom, const ChartTextMeasure& measure) {
    const double u = b.u;
    double left = b.rest.Left() + b.tickWidth + 8 * u;
    if (!b.axisTitle.empty()) {
        left += measure.Height(b.axisFont) + 6 * u;
    }
    const double right = b.rest.Right() - 4 * u;
    const double slotGuess = (right - left) / std::max(1, n);
    b.depth = b.threeD ? std::clamp(slotGuess * DepthShare, LeastDepth * u, MostDepth * u) : 0;
    b.dx = b.depth;
    b.dy = b.depth * DepthRise;
    b.plot = {left, top + b.dy, right - left - b.dx, bottom - top - b.dy};
    b.slot = b.plot.width / std::max(1, n);
}

void PlaceTicksAndAxisTitle(BarLayout& b, const ChartTextMeasure& measure) {
    const double u = b.u;
    const double labelHeight = measure.Height(b.labelFont);
    for (TickPlace& tick : b.ticks) {
        tick.y = b.YOf(tick.value);
        tick.labelBox = {b.plot.Left() - 6 * u - b.tickWidth, tick.y - labelHeight / 2, b.tickWidth, labelHeight};
    }
    if (!b.axisTitle.empty()) {
        b.axisTitleCentre = {b.rest.Left() + measure.Height(b.axisFont) / 2, b.plot.Center().y};
        b.axisTitleLength = b.plot.height + b.dy;
    }
}

void PlaceBars(BarLayout& b, const GraphDrawing& d, const ChartTextMeasure& measure) {
    const double u = b.u;
    const int n = static_cast<int>(d.values.size());
    double valueWidth = 0;
    for (double v : d.values) {
        BarPlace bar;
        bar.value = v;
        bar.valueLabel = PointLabel(v, d.unit, d.currencySymbol);
        valueWidth = std::max(valueWidth, measure.Width(b.valueFont, bar.valueLabel));
        b.bars.push_back(std::move(bar));
    }
    b.showValues = n > 0 && n <= MostValueLabels && valueWidth <= b.slot * ValueLabelRoom;
    b.zeroY = b.YOf(0);
    b.barWidth = std::min(b.slot * (b.threeD ? BarShare3D : BarShare2D), MostBarWidth * u);
    b.barEdges = b.slot >= LeastEdgedSlot * u;
    const double valueHeight = measure.Height(b.valueFont);
    for (int i = 0; i < n; ++i) {
        BarPlace& bar = b.bars[Index(i)];
        bar.centre = b.plot.Left() + b.slot * (i + 0.5);
        bar.left = bar.centre - b.barWidth / 2;
        bar.right = bar.centre + b.barWidth / 2;
        const double y = b.YOf(bar.value);
        bar.top = std::min(b.zeroY, y);
        bar.bottom = std::max(b.zeroY, y);
        // Above a gain, behind its top face; below a loss.
        bar.valueBox = bar.value < 0 ? ChartRect{bar.centre - b.slot / 2, bar.bottom + 2 * u, b.slot, valueHeight}
                                     : ChartRect{bar.centre - b.slot / 2 + b.dx / 2,
                                                 bar.top - b.dy - valueHeight - 1 * u, b.slot, valueHeight};
    }
}

// The category labels under the bars, thinned to those that fit: every step-th one, and the first when the
// room before the first step-th holds it.
void PlaceCategories(BarLayout& b, const GraphDrawing& d, const ChartTextMeasure& measure) {
    const double u = b.u;
    const int n = static_cast<int>(d.values.size());
    double labelWidth = 0;
    for (const std::string& text : d.texts) {
        labelWidth = std::max(labelWidth, measure.Width(b.labelFont, std::string(TrimBlanks(text))));
    }
    const double needed = labelWidth + 6 * u;
    b.labelStep = LabelStep(b.slot, needed);
    const int step = b.labelStep;
    const double labelTop = b.plot.Bottom() + 4 * u;
    const double labelHeight = measure.Height(b.labelFont);
    for (int i = 0; i < n && i < static_cast<int>(d.texts.size()); ++i) {
        const bool shown = (i + 1) % step == 0 || (i == 0 && (step - 1) * b.slot >= needed);
        if (!shown) {
            continue;
        }
        CategoryPlace place;
        place.centre = b.plot.Left() + b.slot * (i + 0.5);
        place.labelBox = {place.centre - step * b.slot / 2, labelTop, step * b.slot, labelHeight};
        place.text = std::string(TrimBlanks(d.texts[Index(i)]));
        b.categories.push_back(std::move(place));
    }
}

} // namespace

BarLayout LayOutBars(const ChartRect& area, const GraphDrawing& d, double u, const ChartTextMeasure& measure) {
    BarLayout b;
    b.u = u;
    b.threeD = d.chart == ChartType::Bar3D;
    const int n = static_cast<int>(d.values.size());
    b.axisTitle = std::string(TrimBlanks(d.valueAxisTitle));
    b.rest = area;
    if (d.legend && n > 0) {
        b.legend = LayOutLegend(b.rest, d.texts, std::string(), u, measure);
        b.rest.SetRight(b.rest.Right() - b.legend->width - LegendGap * u);
    }
    b.labelFont = {LabelPixels * u};
    b.axisFont = {AxisTitlePixels * u, true};
    b.valueFont = {ValuePixels * u, true};

    // Half a label's height above the highest tick and below the lowest one, or room for the category labels.
    const bool categories = !d.legend && n > 0;
    const double labelHeight = measure.Height(b.labelFont);
    const double top = b.rest.Top() + labelHeight / 2;
    const double bottom = b.rest.Bottom() - (categories ? labelHeight + 8 * u : labelHeight / 2);
    LayOutValueAxis(b, d, top, bottom, measure);
    LayOutPlot(b, n, top, bottom, measure);
    PlaceTicksAndAxisTitle(b, measure);
    PlaceBars(b, d, measure);
    if (categories) {
        PlaceCategories(b, d, measure);
    }
    return b;
}

ChartPoint OnEllipse(const ChartRect& e, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {e.Center().x + e.width / 2 * std::cos(a), e.Center().y - e.height / 2 * std::sin(a)};
}

namespace {

// Slices go clockwise from twelve o'clock; each shows the parts of its rim on the front half of the disc.
void PlaceSlices(PieLayout& pie, const std::vector<double>& shares) {
    double angle = 90;
    for (int i = 0; i < static_cast<int>(shares.size()); ++i) {
        const double share = shares[Index(i)];
        if (share <= 0) {
            continue;
        }
        PieSlice slice;
        slice.index = i;
        slice.start = angle;
        slice.span = -share * 360.0;
        angle += slice.span;
        // The slice covers a .. b counter-clockwise.
        double a = slice.start + slice.span;
        double b = slice.start;
        while (a < 0) {
            a += 360;
            b += 360;
        }
        for (double base : {180.0, 540.0}) {
            const double from = std::max(a, base);
            const double to = std::min(b, base + 180.0);
            if (to > from) {
                slice.rim.emplace_back(from, to);
            }
        }
        pie.slices.push_back(std::move(slice));
    }
}

// Shares inside a slice wide enough, else just outside the rim with a short leader.
void PlaceShares(PieLayout& pie, const std::vector<double>& shares, double u, const ChartTextMeasure& measure) {
    const double lineHeight = measure.Height(pie.labelFont);
    for (int k = 0; k < static_cast<int>(pie.slices.size()); ++k) {
        const PieSlice& s = pie.slices[Index(k)];
        const double share = shares[Index(s.index)];
        if (share < LeastLabelledShare) {
            continue;
        }
        PieLabel label;
        label.slice = k;
        label.text = ShareLabel(share);
        const double mid = s.start + s.span / 2;
        const double textWidth = measure.Width(pie.labelFont, label.text);
        label.inside = share >= LeastInsideShare && textWidth < pie.width * InsideLabelWidthShare;
        if (label.inside) {
            const ChartRect& top = pie.top;
            const ChartRect inner{top.Center().x - top.width * InsideLabelRadius,
                                  top.Center().y - top.height * InsideLabelRadius, top.width * (2 * InsideLabelRadius),
                                  top.height * (2 * InsideLabelRadius)};
            const ChartPoint at = OnEllipse(inner, mid);
            label.box = {at.x - textWidth / 2 - 2 * u, at.y - lineHeight / 2, textWidth + 4 * u, lineHeight};
        } else {
            const double sinMid = std::sin(mid * std::numbers::pi / 180.0);
            const ChartRect& edge = sinMid < 0 ? pie.bottom : pie.top;
            const ChartRect outer = edge.Adjusted(-pie.margin * LeaderReachX, -pie.margin * LeaderReachY,
                                                  pie.margin * LeaderReachX, pie.margin * LeaderReachY);
            label.leaderFrom = OnEllipse(edge, mid);
            label.leaderTo = OnEllipse(outer, mid);
            const bool rightSide = std::cos(mid * std::numbers::pi / 180.0) >= 0;
            const ChartPoint& to = label.leaderTo;
            label.box = {rightSide ? to.x + 2 * u : to.x - 2 * u - textWidth, to.y - lineHeight / 2, textWidth,
                         lineHeight};
        }
        pie.labels.push_back(std::move(label));
    }
}

} // namespace

PieLayout LayOutPie(const ChartRect& area, const GraphDrawing& d, double u, const ChartTextMeasure& measure) {
    PieLayout pie;
    const int n = static_cast<int>(d.values.size());
    pie.rest = area;
    if (n > 0) {
        pie.legend = LayOutLegend(pie.rest, d.texts, std::string(TrimBlanks(d.valueAxisTitle)), u, measure);
        pie.rest.SetRight(pie.rest.Right() - pie.legend->width - LegendGap * u);
    }
    const std::vector<double> shares = PieShares(d.values);
    pie.anything = std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0; });

    // The largest tilted disc that leaves a margin for the outside shares.
    pie.labelFont = {LabelPixels * u, true};
    pie.margin = measure.Height(pie.labelFont) * PieMarginLines;
    const ChartRect& rest = pie.rest;
    const double margin = pie.margin;
    pie.width = std::max(
        10.0, std::min(rest.width - 2 * margin - 24 * u, (rest.height - 2 * margin) / (PieTilt + PieRimRatio)));
    const double height = pie.width * PieTilt;
    pie.rim = pie.width / 2 * PieRimRatio;
    pie.top = {rest.Center().x - pie.width / 2, rest.Center().y - (height + pie.rim) / 2, pie.width, height};
    pie.bottom = pie.top.Translated(0, pie.rim);

    if (!pie.anything) {
        // Nothing positive to share out: the empty disc and a note in its lowest quarter.
        pie.emptyNote = d.note.empty() ? "No positive values to share out." : d.note;
        pie.emptyNoteBox = rest.Adjusted(0, rest.height * 0.75, 0, 0);
        return pie;
    }
    PlaceSlices(pie, shares);
    PlaceShares(pie, shares, u, measure);
    return pie;
}

ChartFont NoteFont(double u) {
    return {NotePixels * u, false, true};
}

ChartRect ChartPlaceOnPage(const ChartRect& page) {
    const double margin = std::min(page.width, page.height) * 0.04;
    const ChartRect inner = page.Adjusted(margin, margin, -margin, -margin);
    const double aspect = ReferenceWidth / ReferenceHeight;
    double width = inner.width;
    double height = width / aspect;
    if (height > inner.height) {
        height = inner.height;
        width = height * aspect;
    }
    return {inner.Left() + (inner.width - width) / 2, inner.Top(), width, height};
}

} // namespace purselane
