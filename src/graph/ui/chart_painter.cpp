/*
 * Paints a GraphDrawing with a QPainter in colour or in greys with hatching. PaintChart gets the
 * title line, the chart area and the unit u from LayOutFrame, then hands over to PaintBars or
 * PaintPie. Each of these asks the layout code for positions and paints from back to front, so the
 * order of the calls decides what covers what. PointFill picks the fill from a point's index,
 * which is how legend swatches match their bars and slices. The layout measures texts through
 * DeviceMeasure with the fonts and device used for painting, so boxes and texts agree.
 */
#include "graph/ui/chart_painter.h"

#include "app/ui/ui_style.h"
#include "graph/core/chart_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace purselane {

namespace {

// The defaults are the colour style. MakeTheme replaces all of them but the background for black
// and white, so a colour added here needs a grey there too.
struct Theme {
    bool colour = true;
    QColor background{255, 255, 255};
    QColor title{31, 41, 51};
    QColor text{62, 76, 89};
    QColor muted{123, 135, 148};
    QColor grid{228, 231, 235};
    QColor axis{130, 140, 152};
    QColor wall{247, 248, 250};
    QColor sideWall{236, 239, 243};
    QColor floor{222, 226, 231};
};

Theme MakeTheme(bool colour) {
    Theme t;
    t.colour = colour;
    if (!colour) {
        t.title = QColor(20, 20, 20);
        t.text = QColor(50, 50, 50);
        t.muted = QColor(110, 110, 110);
        t.grid = QColor(215, 215, 215);
        t.axis = QColor(90, 90, 90);
        t.wall = QColor(248, 248, 248);
        t.sideWall = QColor(236, 236, 236);
        t.floor = QColor(222, 222, 222);
    }
    return t;
}

// The lines drawn over a point's grey in the black and white style.
enum class Hatch { None, Rising, Falling, Horizontal, Vertical, Crossed };

// A point's fill: a colour, and for the black and white style a hatching drawn over its grey.
struct Fill {
    QColor colour;
    Hatch hatch = Hatch::None;
};

// The order matters beyond the legend: a chart without one uses entry 0 for its bars and entry 3
// for losses.
const QColor SeriesColours[] = {
    {78, 121, 167}, {242, 142, 43},  {89, 161, 79},   {225, 87, 89},  {118, 183, 178},
    {237, 201, 72}, {176, 122, 161}, {255, 157, 167}, {156, 117, 95}, {121, 112, 182},
};
constexpr int SeriesCount = static_cast<int>(std::size(SeriesColours));

// Grey levels and hatchings chosen so that neighbours in a legend differ in both.
const int GreyLevels[] = {70, 200, 130, 235, 100, 170};
constexpr int GreyCount = static_cast<int>(std::size(GreyLevels));
const Hatch Hatches[] = {Hatch::None,       Hatch::Rising,  Hatch::None, Hatch::Falling,
                         Hatch::Horizontal, Hatch::Crossed, Hatch::None, Hatch::Vertical};
constexpr int HatchCount = static_cast<int>(std::size(Hatches));

// The index is the point's position in the drawing and must not be negative. The value matters
// only without a legend, where it sets losses apart.
Fill PointFill(const GraphDrawing& d, int index, double value, const Theme& t) {
    if (!d.legend) {
        // One series: every bar alike, a loss set apart.
        if (t.colour) {
            return {value < 0 ? SeriesColours[3] : SeriesColours[0], Hatch::None};
        }
        return value < 0 ? Fill{QColor(90, 90, 90), Hatch::Rising} : Fill{QColor(140, 140, 140), Hatch::None};
    }
    if (t.colour) {
        QColor c = SeriesColours[index % SeriesCount];
        // Past the palette, the colours come again a shade lighter or darker so that neighbours still differ.
        const int round = index / SeriesCount;
        // Points 0 to 9 take the plain colours, 10 to 19 the lighter ones and 20 to 29 the darker
        // ones; 30 to 39 are lighter again, the same as 10 to 19.
        if (round % 2 == 1) {
            c = c.lighter(125);
        } else if (round > 0) {
            c = c.darker(125);
        }
        return {c, Hatch::None};
    }
    // Greys and hatchings run in cycles of different length: point 7 takes the second grey, 200,
    // but the eighth hatching, Vertical.
    const int g = GreyLevels[index % GreyCount];
    return {QColor(g, g, g), Hatches[index % HatchCount]};
}

// The value of a point, for its fill; a text without a value counts as 0.
double ValueAt(const GraphDrawing& d, int index) {
    return index < static_cast<int>(d.values.size()) ? d.values[static_cast<std::size_t>(index)] : 0;
}

// Sizes are set in pixels because the layout's rectangles use the same unit. Qt accepts only sizes
// above zero, so a very small chart still gets a font of 1 pixel.
QFont FontOf(const ChartFont& font) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixels))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QRectF R(const ChartRect& r) {
    return {r.x, r.y, r.width, r.height};
}

QPointF P(const ChartPoint& p) {
    return {p.x, p.y};
}

// Texts measured in the chart's fonts on the device the painter paints on (a screen, an image, a printer).
class DeviceMeasure final : public ChartTextMeasure {
public:
    // The device is only borrowed and must outlive this object, which the callers here create just
    // for one layout call.
    explicit DeviceMeasure(QPaintDevice* device) : device_(device) {}
    double Height(const ChartFont& font) const override { return QFontMetricsF(FontOf(font), device_).height(); }
    double Width(const ChartFont& font, const std::string& text) const override {
        return QFontMetricsF(FontOf(font), device_).horizontalAdvance(Q(text));
    }

private:
    QPaintDevice* device_;
};

// Needs u above zero, since the loops advance by a gap that is a multiple of it. The saved state
// brings back the caller's clip and pen afterwards.
void DrawHatch(QPainter& p, const QPainterPath& shape, const Fill& fill, double u) {
    if (fill.hatch == Hatch::None) {
        return;
    }
    p.save();
    // Lines are drawn across the whole bounding box and cut to the shape here. Intersecting also
    // keeps the clip to the target that PaintChart has set.
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF r = shape.boundingRect();
    // The lines must stand out from the grey below: a level of 130 gets light lines, a level of
    // 170 dark ones.
    const QColor line = fill.colour.lightness() > 140 ? QColor(40, 40, 40) : QColor(245, 245, 245);
    p.setPen(QPen(line, std::max(0.6, 0.8 * u)));
    const double gap = 5.0 * u;
    const double span = r.width() + r.height();
    auto diagonal = [&](bool rising) {
        // A diagonal moves sideways by the full height of the box, so the first one has to start
        // that far to the left for the corner to be covered.
        for (double s = -r.height(); s <= span; s += gap) {
            if (rising) {
                p.drawLine(QPointF(r.left() + s, r.bottom()), QPointF(r.left() + s + r.height(), r.top()));
            } else {
                p.drawLine(QPointF(r.left() + s, r.top()), QPointF(r.left() + s + r.height(), r.bottom()));
            }
        }
    };
    switch (fill.hatch) {
    case Hatch::Rising:
        diagonal(true);
        break;
    case Hatch::Falling:
        diagonal(false);
        break;
    case Hatch::Horizontal:
        for (double y = r.top() + gap / 2; y < r.bottom(); y += gap) {
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        break;
    case Hatch::Vertical:
        for (double x = r.left() + gap / 2; x < r.right(); x += gap) {
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        break;
    case Hatch::Crossed:
        diagonal(true);
        diagonal(false);
        break;
    case Hatch::None:
        break;
    }
    p.restore();
}

// The pen and brush stay set on the painter, so whoever draws next has to choose its own.
void FillShape(QPainter& p, const QPainterPath& shape, const QColor& colour, const QPen& edge) {
    p.setPen(edge);
    p.setBrush(colour);
    p.drawPath(shape);
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the path gives the outline its last edge, from the final point back to the first.
    path.closeSubpath();
    return path;
}

void DrawTitle(QPainter& p, const ChartFrame& frame, const Theme& t) {
    if (frame.title.empty()) {
        return;
    }
    const QFont font = FontOf(frame.titleFont);
    p.setFont(font);
    p.setPen(t.title);
    // Metrics for the painter's own device make the shortened title fit the line at that device's
    // resolution.
    const QFontMetricsF fm(font, p.device());
    const QString shown = fm.elidedText(Q(frame.title), Qt::ElideRight, frame.titleLine.width);
    p.drawText(R(frame.titleLine), Qt::AlignHCenter | Qt::AlignVCenter, shown);
}

void DrawNote(QPainter& p, const ChartRect& area, const QString& note, const Theme& t, double u) {
    p.setFont(FontOf(NoteFont(u)));
    p.setPen(t.muted);
    p.drawText(R(area), Qt::AlignCenter | Qt::TextWordWrap, note);
}

void DrawSwatch(QPainter& p, const QRectF& box, const Fill& fill, double u) {
    QPainterPath path;
    path.addRoundedRect(box, 1.5 * u, 1.5 * u);
    FillShape(p, path, fill.colour, QPen(fill.colour.darker(130), std::max(0.5, 0.6 * u)));
    DrawHatch(p, path, fill, u);
}

void DrawLegend(QPainter& p, const LegendLayout& l, const GraphDrawing& d, const Theme& t, double u) {
    if (!l.heading.empty()) {
        p.setFont(FontOf(l.headingFont));
        p.setPen(t.text);
        p.drawText(R(l.headingBox), Qt::AlignLeft | Qt::AlignVCenter, Q(l.heading));
    }
    const QFont font = FontOf(l.font);
    // The heading may have left its own font on the painter, so the entries' font is set after it.
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    for (int i = 0; i < static_cast<int>(l.entries.size()); ++i) {
        const LegendEntry& entry = l.entries[static_cast<std::size_t>(i)];
        // The entry's position is used as the point's index, so the entries must be in the order
        // of the drawing's points.
        DrawSwatch(p, R(entry.swatch), PointFill(d, i, ValueAt(d, i), t), u);
        // Drawing the swatch changed the pen, so the text colour is set again for each entry.
        p.setPen(t.text);
        p.drawText(R(entry.text), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(Q(entry.name), Qt::ElideRight, entry.text.width));
    }
}

// The back wall, the side wall and the floor of a 3D chart, and the grid lines at the ticks (along the side
// wall and the back wall in 3D).
void DrawBackdrop(QPainter& p, const BarLayout& b, const Theme& t, double thin) {
    const QRectF plot = R(b.plot);
    const double dx = b.dx;
    const double dy = b.dy;
    p.setPen(Qt::NoPen);
    if (b.threeD) {
        p.setBrush(t.wall);
        // The depth runs to the right and upwards: y grows downwards in Qt, so the back wall is
        // the plot moved by dx and by minus dy.
        p.drawRect(plot.translated(dx, -dy));
        p.setBrush(t.sideWall);
        p.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + QPointF(dx, -dy),
                                 plot.bottomLeft() + QPointF(dx, -dy), plot.bottomLeft()}));
    }
    p.setPen(QPen(t.grid, thin));
    for (const TickPlace& tick : b.ticks) {
        const double y = tick.y;
        if (b.threeD) {
            // In 3D a grid line has two parts, slanting back along the side wall and then running
            // level across the back wall.
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + dx, y - dy));
            p.drawLine(QPointF(plot.left() + dx, y - dy), QPointF(plot.right() + dx, y - dy));
        } else {
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }
    if (b.threeD) {
        // The floor lies at the zero line and not at the bottom of the plot, so bars of losses
        // hang below it. It is painted after the grid and covers the lines behind it.
        const double y0 = b.zeroY;
        p.setPen(Qt::NoPen);
        p.setBrush(t.floor);
        p.drawPolygon(QPolygonF({QPointF(plot.left(), y0), QPointF(plot.right(), y0),
                                 QPointF(plot.right() + dx, y0 - dy), QPointF(plot.left() + dx, y0 - dy)}));
    }
}

void DrawValueAxis(QPainter& p, const BarLayout& b, const Theme& t) {
    p.setFont(FontOf(b.labelFont));
    p.setPen(t.text);
    for (const TickPlace& tick : b.ticks) {
        p.drawText(R(tick.labelBox), Qt::AlignRight | Qt::AlignVCenter, Q(tick.label));
    }
    if (b.axisTitle.empty()) {
        return;
    }
    // Written upwards along the axis.
    p.save();
    const QFont axisFont = FontOf(b.axisFont);
    const QFontMetricsF axisFm(axisFont, p.device());
    p.setFont(axisFont);
    p.setPen(t.text);
    p.translate(P(b.axisTitleCentre));
    // After the turn the text's width runs up the page, so the rectangle is laid around the origin
    // with the axis length as its width. A title longer than that is shortened.
    p.rotate(-90);
    const double length = b.axisTitleLength;
    p.drawText(QRectF(-length / 2, -axisFm.height() / 2, length, axisFm.height()), Qt::AlignCenter,
               axisFm.elidedText(Q(b.axisTitle), Qt::ElideRight, length));
    p.restore();
}

// A 3D bar: its side face, its top face and its front face, hatched in the black and white style.
void DrawBar3D(QPainter& p, const BarPlace& bar, const Fill& fill, const BarLayout& b, double u) {
    const double x0 = bar.left;
    const double x1 = bar.right;
    const double yTop = bar.top;
    const double yBottom = bar.bottom;
    const double dx = b.dx;
    const double dy = b.dy;
    const QPen faceEdge = b.barEdges ? QPen(fill.colour.darker(150), std::max(0.4, 0.5 * u)) : QPen(Qt::NoPen);
    // The side and the top are painted first and the front last, so the front's edges stay whole.
    // With a right edge of 30, a top of 50, dx 6 and dy 4, the side's upper back corner is at 36,
    // 46.
    FillShape(p,
              PolygonPath({QPointF(x1, yTop), QPointF(x1 + dx, yTop - dy), QPointF(x1 + dx, yBottom - dy),
                           QPointF(x1, yBottom)}),
              fill.colour.darker(140), faceEdge);
    FillShape(
        p,
        PolygonPath({QPointF(x0, yTop), QPointF(x1, yTop), QPointF(x1 + dx, yTop - dy), QPointF(x0 + dx, yTop - dy)}),
        fill.colour.lighter(125), faceEdge);
    QPainterPath front;
    front.addRect(QRectF(QPointF(x0, yTop), QPointF(x1, yBottom)));
    FillShape(p, front, fill.colour, faceEdge);
    // Only the front is hatched; the side and the top differ from it by a darker and a lighter
    // shade.
    DrawHatch(p, front, fill, u);
}

void DrawBar2D(QPainter& p, const BarPlace& bar, const Fill& fill, double u) {
    // A bar of no height has nothing to fill.
    if (!(bar.bottom - bar.top > 0)) {
        return;
    }
    QPainterPath front;
    front.addRect(QRectF(QPointF(bar.left, bar.top), QPointF(bar.right, bar.bottom)));
    FillShape(p, front, fill.colour, QPen(Qt::NoPen));
    DrawHatch(p, front, fill, u);
}

// The bars, left to right so that each one's front hides the side of the one before, with their values.
void DrawBars(QPainter& p, const BarLayout& b, const GraphDrawing& d, const Theme& t, double u) {
    const QFont valueFont = FontOf(b.valueFont);
    for (int i = 0; i < static_cast<int>(b.bars.size()); ++i) {
        const BarPlace& bar = b.bars[static_cast<std::size_t>(i)];
        // The bar's position stands for the point's index, as in the legend, so the two show the
        // same fill.
        const Fill fill = PointFill(d, i, bar.value, t);
        if (b.threeD) {
            DrawBar3D(p, bar, fill, b, u);
        } else {
            DrawBar2D(p, bar, fill, u);
        }
        if (b.showValues) {
            p.setFont(valueFont);
            // Painting the bar has changed the pen, so the text colour is set for each label.
            p.setPen(t.text);
            p.drawText(R(bar.valueBox), Qt::AlignCenter, Q(bar.valueLabel));
        }
    }
}

void DrawCategories(QPainter& p, const BarLayout& b, const Theme& t, double u, double thin) {
    p.setFont(FontOf(b.labelFont));
    p.setPen(t.text);
    const double bottom = b.plot.Bottom();
    for (const CategoryPlace& category : b.categories) {
        p.setPen(QPen(t.axis, thin));
        // The marks hang from the bottom of the plot and not from the zero line, so they stay
        // below the bars when there are losses.
        p.drawLine(QPointF(category.centre, bottom), QPointF(category.centre, bottom + 3 * u));
        p.setPen(t.text);
        p.drawText(R(category.labelBox), Qt::AlignCenter, Q(category.text));
    }
}

void PaintBars(QPainter& p, const ChartRect& area, const GraphDrawing& d, const Theme& t, double u) {
    const BarLayout b = LayOutBars(area, d, u, DeviceMeasure(p.device()));
    const double thin = std::max(0.5, 0.8 * u);
    if (b.legend) {
        DrawLegend(p, *b.legend, d, t, u);
    }
    // The backdrop has to come before the bars, which stand in front of its walls and grid.
    DrawBackdrop(p, b, t, thin);
    DrawValueAxis(p, b, t);
    DrawBars(p, b, d, t, u);
    // The zero line over the bars' feet.
    p.setPen(QPen(t.axis, std::max(0.8, 1.2 * u)));
    p.drawLine(QPointF(b.plot.Left(), b.zeroY), QPointF(b.plot.Right(), b.zeroY));
    if (!b.categories.empty()) {
        DrawCategories(p, b, t, u, thin);
    }
    // A drawing with a note still gets its backdrop, axis and zero line, and the note is written
    // over them last.
    if (!d.note.empty()) {
        DrawNote(p, b.plot, Q(d.note), t, u);
    }
}

// Nothing positive to share out: the outline of the disc, dashed, and a note.
void DrawEmptyPie(QPainter& p, const PieLayout& pie, const Theme& t, double u, double thin) {
    const QRectF top = R(pie.top);
    const QRectF bottom = R(pie.bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.axis, thin, Qt::DashLine));
    QPainterPath outline;
    outline.addEllipse(top);
    p.drawPath(outline);
    // drawArc counts in sixteenths of a degree, anticlockwise from the right. Half a turn from 180
    // degrees is therefore the lower half of the ellipse, the edge that shows at the front.
    p.drawArc(bottom, 180 * 16, 180 * 16);
    // Two straight lines at the far left and far right join the upper and lower ellipses into a
    // disc.
    p.drawLine(P(OnEllipse(pie.top, 180)), P(OnEllipse(pie.bottom, 180)));
    p.drawLine(P(OnEllipse(pie.top, 0)), P(OnEllipse(pie.bottom, 0)));
    DrawNote(p, pie.emptyNoteBox, Q(pie.emptyNote), t, u);
}

// The rim: the front half of the disc's edge, shaded across its width, lightest where it faces the viewer.
void DrawRim(QPainter& p, const PieLayout& pie, const std::vector<Fill>& fills, const Theme& t, double thin) {
    const QRectF top = R(pie.top);
    const QRectF bottom = R(pie.bottom);
    const QPen rimEdge(t.colour ? QColor(255, 255, 255, 160) : QColor(60, 60, 60), thin);
    for (std::size_t k = 0; k < pie.slices.size(); ++k) {
        const QColor& colour = fills[k].colour;
        for (const auto& [from, to] : pie.slices[k].rim) {
            QPainterPath wall;
            // The outline follows the top ellipse forwards, drops to the bottom one and returns.
            // For a range from 200 to 260 the first arc sweeps 60 degrees and the second starts at
            // 260 and sweeps back 60.
            wall.moveTo(P(OnEllipse(pie.top, from)));
            wall.arcTo(top, from, to - from);
            wall.lineTo(P(OnEllipse(pie.bottom, to)));
            wall.arcTo(bottom, to, -(to - from));
            wall.closeSubpath();
            // The shading spans the whole disc and not the single slice, so the light runs on
            // evenly from one slice to the next.
            QLinearGradient shade(top.left(), 0, top.right(), 0);
            shade.setColorAt(0, colour.darker(190));
            shade.setColorAt(0.5, colour.darker(120));
            shade.setColorAt(1, colour.darker(190));
            p.setPen(rimEdge);
            p.setBrush(shade);
            p.drawPath(wall);
        }
    }
}

// The top faces, with light seams between the slices.
void DrawFaces(QPainter& p, const PieLayout& pie, const std::vector<Fill>& fills, const Theme& t, double u) {
    const QRectF top = R(pie.top);
    const QPen seam(t.colour ? QColor(255, 255, 255) : QColor(40, 40, 40), std::max(0.6, 1.2 * u));
    for (std::size_t k = 0; k < pie.slices.size(); ++k) {
        const PieSlice& s = pie.slices[k];
        QPainterPath face;
        face.moveTo(top.center());
        // Path arcs take whole degrees, unlike the sixteenths drawArc needs.
        face.arcTo(top, s.start, s.span);
        face.closeSubpath();
        FillShape(p, face, fills[k].colour, seam);
        DrawHatch(p, face, fills[k], u);
        // The hatching has run over the inner half of the seam, so the outline is drawn once more
        // without a fill.
        p.setPen(seam);
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }
}

// The shares: white on a dark slice, on a light backing over a hatching, with a leader outside the rim.
void DrawShares(QPainter& p, const PieLayout& pie, const std::vector<Fill>& fills, const Theme& t, double u,
                double thin) {
    p.setFont(FontOf(pie.labelFont));
    for (const PieLabel& label : pie.labels) {
        // The label names its slice by position in the slice list, which is also the order of the
        // fills.
        const Fill& fill = fills[static_cast<std::size_t>(label.slice)];
        if (label.inside) {
            // An unhatched grey of 130 gets white text. A hatched slice never does, since its text
            // stands on the light backing.
            const bool dark = fill.colour.lightness() < 150 && fill.hatch == Hatch::None;
            p.setPen(dark ? QColor(255, 255, 255) : t.title);
            if (fill.hatch != Hatch::None) {
                p.setBrush(QColor(255, 255, 255, 220));
                // The backing must have no outline, so the pen is switched off for it and then set
                // again for the text.
                p.setPen(Qt::NoPen);
                p.drawRoundedRect(R(label.box), 2 * u, 2 * u);
                p.setPen(t.title);
            }
        } else {
            p.setPen(QPen(t.axis, thin));
            p.drawLine(P(label.leaderFrom), P(label.leaderTo));
            p.setPen(t.title);
        }
        p.drawText(R(label.box), Qt::AlignCenter, Q(label.text));
    }
}

void PaintPie(QPainter& p, const ChartRect& area, const GraphDrawing& d, const Theme& t, double u) {
    const PieLayout pie = LayOutPie(area, d, u, DeviceMeasure(p.device()));
    const double thin = std::max(0.5, 0.9 * u);
    if (pie.legend) {
        DrawLegend(p, *pie.legend, d, t, u);
    }
    // An empty pie stops here, after its legend but before any fill is worked out.
    if (!pie.anything) {
        DrawEmptyPie(p, pie, t, u, thin);
        return;
    }
    std::vector<Fill> fills;
    for (const PieSlice& s : pie.slices) {
        // The slice's own index leads back to its point, so the colours match the legend even if
        // the slices do not line up with the points one to one.
        fills.push_back(PointFill(d, s.index, d.values[static_cast<std::size_t>(s.index)], t));
    }
    // The faces come after the rim to cover its upper edge, and the shares come last so that
    // nothing hides them.
    DrawRim(p, pie, fills, t, thin);
    DrawFaces(p, pie, fills, t, u);
    DrawShares(p, pie, fills, t, u, thin);
}

} // namespace

// The painter must already be active, because its device is used for measuring. Its state is saved
// and restored, so the caller gets back its own pen, font, clip and hints.
void PaintChart(QPainter& painter, const QRectF& target, const GraphDrawing& drawing, bool colour) {
    const Theme theme = MakeTheme(colour);
    const ChartFrame frame = LayOutFrame({target.x(), target.y(), target.width(), target.height()}, drawing.title,
                                         DeviceMeasure(painter.device()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Intersecting keeps a clip the caller has set, and nothing is painted outside the target.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, theme.background);
    DrawTitle(painter, frame, theme);
    // Every type but the pie goes to PaintBars, where the layout's threeD flag decides between
    // flat and deep bars.
    if (drawing.chart == ChartType::Pie3D) {
        PaintPie(painter, frame.area, drawing, theme, frame.u);
    } else {
        PaintBars(painter, frame.area, drawing, theme, frame.u);
    }
    painter.restore();
}

QImage RenderChart(const GraphDrawing& drawing, const QSize& size, bool colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing, colour);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

QRectF ChartPlaceOnPage(const QRectF& page) {
    // The inner call takes a ChartRect and so reaches the layout's overload, not this function
    // again; R turns the result back into a Qt rectangle.
    return R(ChartPlaceOnPage(ChartRect{page.x(), page.y(), page.width(), page.height()}));
}

} // namespace purselane
