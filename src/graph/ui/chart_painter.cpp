/*
 * Paints a GraphDrawing with QPainter, as bars or as a tilted pie. PaintChart sets the clip, the
 * theme and the layout unit u, then passes an area down that shrinks on the way: the title takes
 * the top, the legend the right, and PaintBars or PaintPie the rest. Lengths come from u or from
 * text measured on the painter's own device, so one layout serves different sizes and devices.
 * Depth comes from paint order alone, since later shapes cover earlier ones. RenderChart runs the
 * same path into an image, and ChartPlaceOnPage finds a rectangle of the reference proportions on
 * a page.
 */
#include "graph/ui/chart_painter.h"

#include "app/core/text.h"
#include "app/ui/ui_style.h"
#include "graph/core/chart_scale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace purselane {

namespace {

// The proportions of the window's graph area; sizes are laid out for 640 x 400 and scaled from there.
constexpr double ReferenceWidth = 640;
constexpr double ReferenceHeight = 400;

// The defaults are the colour style; MakeTheme replaces them with greys for black and white,
// except the background, which is white in both. The colour flag goes along because PointFill and
// the pie's edges choose by it too.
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

// A point's fill: a colour, and for the black and white style a hatching drawn over its grey.
struct Fill {
    QColor colour;
    int hatch = 0; // 0 none, 1 "/", 2 "\", 3 horizontal, 4 vertical, 5 crossed
};

const QColor SeriesColours[] = {
    {78, 121, 167}, {242, 142, 43},  {89, 161, 79},   {225, 87, 89},  {118, 183, 178},
    {237, 201, 72}, {176, 122, 161}, {255, 157, 167}, {156, 117, 95}, {121, 112, 182},
};
constexpr int SeriesCount = static_cast<int>(std::size(SeriesColours));

// Grey levels and hatchings chosen so that neighbours in a legend differ in both.
const int GreyLevels[] = {70, 200, 130, 235, 100, 170};
constexpr int GreyCount = static_cast<int>(std::size(GreyLevels));
const int Hatches[] = {0, 1, 0, 2, 3, 5, 0, 4};
constexpr int HatchCount = static_cast<int>(std::size(Hatches));

// The value matters only without a legend, where its sign picks the fill. With a legend the index
// alone decides, so a swatch and its bar or slice match as long as both pass the same index.
Fill PointFill(const GraphDrawing& d, int index, double value, const Theme& t) {
    if (!d.legend) {
        // One series: every bar alike, a loss set apart.
        if (t.colour) {
            return {value < 0 ? SeriesColours[3] : SeriesColours[0], 0};
        }
        return value < 0 ? Fill{QColor(90, 90, 90), 1} : Fill{QColor(140, 140, 140), 0};
    }
    if (t.colour) {
        QColor c = SeriesColours[index % SeriesCount];
        // Past the palette, the colours come again a shade lighter or darker so that neighbours still differ.
        const int round = index / SeriesCount;
        // Entries 10 to 19 are lighter and 20 to 29 darker. From 30 on the two shades alternate
        // again, so entry 30 looks like entry 10.
        if (round % 2 == 1) {
            c = c.lighter(125);
        } else if (round > 0) {
            c = c.darker(125);
        }
        return {c, 0};
    }
    // The lists have 6 and 8 entries, so the sequence as a whole starts over after 24. A single
    // pair can return sooner: entries 0 and 6 are both plain grey 70.
    const int g = GreyLevels[index % GreyCount];
    return {QColor(g, g, g), Hatches[index % HatchCount]};
}

// The size is set in pixels, not points, so that text grows with the layout unit and not with the
// device's resolution. Qt takes whole pixels above 0 only, hence the rounding and the lower limit
// of 1.
QFont ChartFont(double pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString Trimmed(const std::string& text) {
    return Q(TrimBlanks(text));
}

void DrawHatch(QPainter& p, const QPainterPath& shape, const Fill& fill, double u) {
    if (fill.hatch == 0) {
        return;
    }
    // The clip and the pen set for the hatching must not reach later drawing, so both are dropped
    // again by the restore at the end.
    p.save();
    // The lines below run across the whole bounding box and are cut to the shape here.
    // Intersecting keeps the clip that PaintChart has set to the target.
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF r = shape.boundingRect();
    // Light fills get dark lines and dark fills light ones, so the pattern shows on either; a grey
    // of exactly 140 still takes the light lines.
    const QColor line = fill.colour.lightness() > 140 ? QColor(40, 40, 40) : QColor(245, 245, 245);
    p.setPen(QPen(line, std::max(0.6, 0.8 * u)));
    const double gap = 5.0 * u;
    const double span = r.width() + r.height();
    auto diagonal = [&](bool rising) {
        // A diagonal moves sideways by the height of the box. The first one therefore starts that
        // far left of it, or a corner would stay without lines.
        for (double s = -r.height(); s <= span; s += gap) {
            if (rising) {
                p.drawLine(QPointF(r.left() + s, r.bottom()), QPointF(r.left() + s + r.height(), r.top()));
            } else {
                p.drawLine(QPointF(r.left() + s, r.top()), QPointF(r.left() + s + r.height(), r.bottom()));
            }
        }
    };
    switch (fill.hatch) {
    case 1:
        diagonal(true);
        break;
    case 2:
        diagonal(false);
        break;
    case 3:
        for (double y = r.top() + gap / 2; y < r.bottom(); y += gap) {
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
        break;
    case 4:
        for (double x = r.left() + gap / 2; x < r.right(); x += gap) {
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        break;
    default:
        diagonal(true);
        diagonal(false);
        break;
    }
    p.restore();
}

// The pen and brush stay set on the painter afterwards, so whatever is drawn next has to choose
// its own.
void FillShape(QPainter& p, const QPainterPath& shape, const QColor& colour, const QPen& edge) {
    p.setPen(edge);
    p.setBrush(colour);
    p.drawPath(shape);
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The title line at the top; returns the area left below it.
QRectF DrawTitle(QPainter& p, const QRectF& area, const GraphDrawing& d, const Theme& t, double u) {
    // Some titles end in a blank, which would shift the centred text, so it is cut off. A title of
    // blanks only takes no room, and the area comes back unchanged.
    const QString title = Trimmed(d.title);
    if (title.isEmpty()) {
        return area;
    }
    const QFont font = ChartFont(16 * u, true);
    p.setFont(font);
    p.setPen(t.title);
    const QFontMetricsF fm(font, p.device());
    // A title wider than the area is shortened with an ellipsis instead of running out at both
    // sides.
    const QString shown = fm.elidedText(title, Qt::ElideRight, area.width());
    const QRectF line(area.left(), area.top(), area.width(), fm.height());
    p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, shown);
    return area.adjusted(0, fm.height() + 8 * u, 0, 0);
}

void DrawNote(QPainter& p, const QRectF& area, const QString& note, const Theme& t, double u) {
    p.setFont(ChartFont(12 * u, false, true));
    p.setPen(t.muted);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note);
}

// The measurements PlanLegend hands to DrawLegend. They hold only for the same area, heading,
// texts and unit, so both calls must be given the same ones.
struct LegendLayout {
    QFont font;
    double rowHeight = 0;
    double columnWidth = 0;
    int columns = 1;
    int rows = 0;
    double width = 0;
    double headingHeight = 0;
};

// The legend lies at the right; many entries take a smaller font and then a second column.
LegendLayout PlanLegend(QPainter& p, const QRectF& area, const GraphDrawing& d, const QString& heading, double u) {
    LegendLayout l;
    const int n = static_cast<int>(d.texts.size());
    double pixels = 11 * u;
    const double minPixels = 8 * u;
    double headingHeight = 0;
    if (!heading.isEmpty()) {
        headingHeight = QFontMetricsF(ChartFont(11 * u, true), p.device()).height() * 1.3;
    }
    // The font starts at 11 units and shrinks by half a unit until the entries fit one column or
    // it reaches 8 units. The step below stops exactly at the minimum, so the loop ends.
    for (;;) {
        l.font = ChartFont(pixels);
        const QFontMetricsF fm(l.font, p.device());
        l.rowHeight = fm.height() * 1.3;
        // At least one row is assumed even in a very low area, because the next line divides by
        // this number.
        const int fit = std::max(1, static_cast<int>((area.height() - headingHeight) / l.rowHeight));
        l.columns = n <= fit ? 1 : (n + fit - 1) / fit;
        if (l.columns == 1 || pixels <= minPixels) {
            // With room for 10 rows, 23 entries ask for 3 columns. Dividing them again then gives
            // 8 rows, so the columns are evenly filled and only the last one is shorter.
            l.columns = std::min(l.columns, 3);
            l.rows = (n + l.columns - 1) / l.columns;
            double textWidth = 0;
            for (const std::string& text : d.texts) {
                textWidth = std::max(textWidth, fm.horizontalAdvance(Trimmed(text)));
            }
            const double swatch = fm.height() * 0.75;
            // The columns together aim at no more than 34% of the area, and longer names are
            // shortened when drawn. The minimum in the line after next comes last and wins, so
            // that a column keeps some room for text beside its swatch.
            const double maxColumn = area.width() * 0.34 / l.columns;
            l.columnWidth = std::min(maxColumn, swatch + 6 * u + textWidth + 8 * u);
            l.columnWidth = std::max(l.columnWidth, swatch + 40 * u);
            break;
        }
        pixels = std::max(minPixels, pixels - 0.5 * u);
    }
    l.headingHeight = headingHeight;
    l.width = l.columnWidth * l.columns;
    return l;
}

void DrawSwatch(QPainter& p, const QRectF& box, const Fill& fill, double u) {
    QPainterPath path;
    path.addRoundedRect(box, 1.5 * u, 1.5 * u);
    // The edge is a darker shade of the fill, which keeps pale swatches visible on the white
    // background.
    FillShape(p, path, fill.colour, QPen(fill.colour.darker(130), std::max(0.5, 0.6 * u)));
    DrawHatch(p, path, fill, u);
}

void DrawLegend(QPainter& p, const QRectF& area, const GraphDrawing& d, const LegendLayout& l, const QString& heading,
                const Theme& t, double u) {
    const int n = static_cast<int>(d.texts.size());
    const double blockHeight = l.headingHeight + l.rows * l.rowHeight;
    // The block is centred vertically; one taller than the area starts at the top edge instead of
    // above it.
    double top = area.top() + std::max(0.0, (area.height() - blockHeight) / 2);
    const double left = area.right() - l.width;
    if (!heading.isEmpty()) {
        p.setFont(ChartFont(11 * u, true));
        p.setPen(t.text);
        p.drawText(QRectF(left, top, l.width, l.headingHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
        top += l.headingHeight;
    }
    p.setFont(l.font);
    const QFontMetricsF fm(l.font, p.device());
    const double swatch = fm.height() * 0.75;
    for (int i = 0; i < n; ++i) {
        // Entries run down a column before the next begins: with 8 rows, entry 9 stands in column
        // 1, row 1, both counted from 0.
        const int column = i / l.rows;
        const int row = i % l.rows;
        const double x = left + column * l.columnWidth;
        const double y = top + row * l.rowHeight;
        // Texts and values are separate lists, so a text without a value is given 0 and the index
        // stays in range.
        const double value = i < static_cast<int>(d.values.size()) ? d.values[static_cast<std::size_t>(i)] : 0;
        DrawSwatch(p, QRectF(x, y + (l.rowHeight - swatch) / 2, swatch, swatch), PointFill(d, i, value, t), u);
        p.setPen(t.text);
        const double textLeft = x + swatch + 6 * u;
        const double textWidth = l.columnWidth - swatch - 10 * u;
        p.drawText(QRectF(textLeft, y, textWidth, l.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(Trimmed(d.texts[static_cast<std::size_t>(i)]), Qt::ElideRight, textWidth));
    }
}

// The category labels that fit: every step-th one, the step a round number.
int LabelStep(double slot, double labelWidth) {
    // The first step whose slots are together wide enough is taken: with slots of 12 and labels of
    // 50, step 2 gives 24 and step 5 gives 60, so every fifth label is shown.
    const int steps[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 500};
    for (int step : steps) {
        if (step * slot >= labelWidth) {
            return step;
        }
    }
    return 1000;
}

// Works from the outside in: the legend narrows the area, the tick labels fix the left edge, the
// depth shrinks the plot, and only then do the bars have their final slots. The painting then goes
// from back to front.
void PaintBars(QPainter& p, const QRectF& area, const GraphDrawing& d, const Theme& t, double u) {
    const bool threeD = d.chart == ChartType::Bar3D;
    const int n = static_cast<int>(d.values.size());
    const QString axisTitle = Trimmed(d.valueAxisTitle);

    QRectF rest = area;
    if (d.legend && n > 0) {
        const LegendLayout legend = PlanLegend(p, rest, d, QString(), u);
        DrawLegend(p, rest, d, legend, QString(), t, u);
        rest.setRight(rest.right() - legend.width - 14 * u);
    }

    const QFont labelFont = ChartFont(10.5 * u);
    const QFontMetricsF fm(labelFont, p.device());
    const QFont axisFont = ChartFont(11.5 * u, true);
    const QFontMetricsF axisFm(axisFont, p.device());

    // With a legend the names stand there already, so the bars get no texts below them.
    const bool categories = !d.legend && n > 0;
    double top = rest.top() + fm.height() / 2;
    // Without category texts, half a line is kept free at the bottom, as at the top, because a
    // tick label is centred on its line and sticks out by that much.
    double bottom = rest.bottom() - (categories ? fm.height() + 8 * u : fm.height() / 2);
    // About one step for each 38 units of height: 300 units give 7. The limits keep a low chart at
    // 2 and a tall one at 8.
    const int maxTicks = std::clamp(static_cast<int>((bottom - top) / (38 * u)), 2, 8);
    const ValueScale scale = NiceScale(d.values, maxTicks);

    double tickWidth = 0;
    QStringList tickLabels;
    for (double tick : scale.ticks) {
        // The labels are made before the plot is placed, because the widest one decides how far
        // right the plot must begin.
        tickLabels << Q(ScaleLabel(tick, d.unit, d.currencySymbol, scale.decimals));
        tickWidth = std::max(tickWidth, fm.horizontalAdvance(tickLabels.back()));
    }
    double left = rest.left() + tickWidth + 8 * u;
    if (!axisTitle.isEmpty()) {
        left += axisFm.height() + 6 * u;
    }
    double right = rest.right() - 4 * u;

    // The depth depends on the slot and the slot on the depth, so the depth is taken from an
    // estimate over the full width. The real slot follows below, once the depth has been taken
    // off.
    const double slotGuess = (right - left) / std::max(1, n);
    // A slot of 40 units gives a depth of 14. One of 100 would give 35 and is held at 16, so that
    // a few wide bars do not become long blocks.
    const double depth = threeD ? std::clamp(slotGuess * 0.35, 1.5 * u, 16 * u) : 0;
    const double dx = depth;
    const double dy = depth * 0.7;

    // Room above the highest bar for its value label.
    const QFont valueFont = ChartFont(9.5 * u, true);
    const QFontMetricsF valueFm(valueFont, p.device());
    QStringList valueLabels;
    double valueWidth = 0;
    for (double v : d.values) {
        valueLabels << Q(PointLabel(v, d.unit, d.currencySymbol));
        valueWidth = std::max(valueWidth, valueFm.horizontalAdvance(valueLabels.back()));
    }
    // This is the front plane. Leaving out the depth at the top and the right makes room for the
    // back wall, which is the same rectangle moved by dx and -dy.
    const QRectF plot(left, top + dy, right - left - dx, bottom - top - dy);
    const double slot = plot.width() / std::max(1, n);
    // Either the whole set of bars carries value labels or none does: the widest label must fit
    // its slot and there may be at most 16 bars, else neighbouring labels would run together.
    const bool showValues = n > 0 && n <= 16 && valueWidth <= slot * 0.96;

    // Maps the low end of the scale to the bottom edge and the high end to the top. On a scale
    // from -50 to 200, zero lies a fifth of the way up. NiceScale widens an empty range, so the
    // divisor is above 0.
    auto yOf = [&](double v) { return plot.bottom() - (v - scale.low) / (scale.high - scale.low) * plot.height(); };
    const double y0 = yOf(0);
    const double thin = std::max(0.5, 0.8 * u);

    // Walls, floor and grid.
    p.setPen(Qt::NoPen);
    // The walls go down first, because the grid lines and the bars have to lie on top of them.
    if (threeD) {
        p.setBrush(t.wall);
        p.drawRect(plot.translated(dx, -dy));
        p.setBrush(t.sideWall);
        p.drawPolygon(QPolygonF({plot.topLeft(), plot.topLeft() + QPointF(dx, -dy),
                                 plot.bottomLeft() + QPointF(dx, -dy), plot.bottomLeft()}));
    }
    p.setPen(QPen(t.grid, thin));
    for (double tick : scale.ticks) {
        const double y = yOf(tick);
        // In 3D a grid line has two parts: back along the side wall, then across the back wall.
        // The tick label stands at the front end, where the height can be read off directly.
        if (threeD) {
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + dx, y - dy));
            p.drawLine(QPointF(plot.left() + dx, y - dy), QPointF(plot.right() + dx, y - dy));
        } else {
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }
    // The floor lies at zero, not at the bottom of the plot. With losses it cuts through the
    // middle, and it comes after the grid so that it covers the lines behind it.
    if (threeD) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.floor);
        p.drawPolygon(QPolygonF({QPointF(plot.left(), y0), QPointF(plot.right(), y0),
                                 QPointF(plot.right() + dx, y0 - dy), QPointF(plot.left() + dx, y0 - dy)}));
    }

    // Tick labels and the axis title.
    p.setFont(labelFont);
    p.setPen(t.text);
    for (int i = 0; i < static_cast<int>(scale.ticks.size()); ++i) {
        const double y = yOf(scale.ticks[static_cast<std::size_t>(i)]);
        p.drawText(QRectF(plot.left() - 6 * u - tickWidth, y - fm.height() / 2, tickWidth, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tickLabels[i]);
    }
    if (!axisTitle.isEmpty()) {
        // The origin is moved to the centre of the title and then turned, so the text box can be
        // laid out around (0, 0) with its length along the axis. The restore brings the upright
        // coordinates back for the bars.
        p.save();
        p.setFont(axisFont);
        p.setPen(t.text);
        const QPointF centre(rest.left() + axisFm.height() / 2, plot.center().y());
        p.translate(centre);
        p.rotate(-90);
        const double length = plot.height() + dy;
        p.drawText(QRectF(-length / 2, -axisFm.height() / 2, length, axisFm.height()), Qt::AlignCenter,
                   axisFm.elidedText(axisTitle, Qt::ElideRight, length));
        p.restore();
    }

    // The bars, left to right so that each one's front hides the side of the one before.
    const double barWidth = std::min(slot * (threeD ? 0.58 : 0.66), 90 * u);
    // Flat bars are drawn without an outline; the 3D branch chooses its own by slot width.
    const QPen edge(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const double v = d.values[static_cast<std::size_t>(i)];
        const Fill fill = PointFill(d, i, v, t);
        const double cx = plot.left() + slot * (i + 0.5);
        const double x0 = cx - barWidth / 2;
        const double x1 = cx + barWidth / 2;
        const double yv = yOf(v);
        // Painter coordinates grow downward, so the smaller y is the upper edge. A gain reaches
        // from its value down to zero and a loss from zero down to its value, and the rectangle
        // keeps a positive height in both cases.
        const double yTop = std::min(y0, yv);
        const double yBottom = std::max(y0, yv);
        if (threeD) {
            // Narrow bars lose their edges, which would otherwise turn them into dark stripes.
            const QPen faceEdge =
                slot >= 8 * u ? QPen(fill.colour.darker(150), std::max(0.4, 0.5 * u)) : QPen(Qt::NoPen);
            // The side comes first, then the top, then the front, so that the front's edges end up
            // uppermost. The darker side and the lighter top make the bar look lit from above.
            FillShape(p,
                      PolygonPath({QPointF(x1, yTop), QPointF(x1 + dx, yTop - dy), QPointF(x1 + dx, yBottom - dy),
                                   QPointF(x1, yBottom)}),
                      fill.colour.darker(140), faceEdge);
            FillShape(p,
                      PolygonPath({QPointF(x0, yTop), QPointF(x1, yTop), QPointF(x1 + dx, yTop - dy),
                                   QPointF(x0 + dx, yTop - dy)}),
                      fill.colour.lighter(125), faceEdge);
            QPainterPath front;
            front.addRect(QRectF(QPointF(x0, yTop), QPointF(x1, yBottom)));
            FillShape(p, front, fill.colour, faceEdge);
            DrawHatch(p, front, fill, u);
        } else if (yBottom - yTop > 0) {
            // A value of 0 has no height and leaves nothing to fill in the flat chart; in 3D it
            // still shows its top face as a thin plate on the floor.
            QPainterPath front;
            front.addRect(QRectF(QPointF(x0, yTop), QPointF(x1, yBottom)));
            FillShape(p, front, fill.colour, edge);
            DrawHatch(p, front, fill, u);
        }
        if (showValues) {
            p.setFont(valueFont);
            p.setPen(t.text);
            const double h = valueFm.height();
            // A loss is labelled under its lower end, other values above the bar. In 3D the upper
            // label is also moved by half the depth sideways and the full rise upward, so that it
            // stands over the middle of the top face.
            const QRectF box = v < 0 ? QRectF(cx - slot / 2, yBottom + 2 * u, slot, h)
                                     : QRectF(cx - slot / 2 + dx / 2, yTop - dy - h - 1 * u, slot, h);
            p.drawText(box, Qt::AlignCenter, valueLabels[i]);
        }
    }

    // The zero line over the bars' feet.
    p.setPen(QPen(t.axis, std::max(0.8, 1.2 * u)));
    p.drawLine(QPointF(plot.left(), y0), QPointF(plot.right(), y0));

    // Category labels, thinned to those that fit.
    if (categories) {
        p.setFont(labelFont);
        p.setPen(t.text);
        double labelWidth = 0;
        for (const std::string& text : d.texts) {
            labelWidth = std::max(labelWidth, fm.horizontalAdvance(Trimmed(text)));
        }
        const double needed = labelWidth + 6 * u;
        const int step = LabelStep(slot, needed);
        const double labelTop = plot.bottom() + 4 * u;
        for (int i = 0; i < n && i < static_cast<int>(d.texts.size()); ++i) {
            // Counting starts at 1, so a step of 5 labels the 5th, 10th and 15th bar. The first
            // bar gets a label as well only if the slots up to the next one leave room: with slots
            // of 12 and 50 needed, 4 slots give 48 and it stays bare.
            const bool shown = (i + 1) % step == 0 || (i == 0 && (step - 1) * slot >= needed);
            if (!shown) {
                continue;
            }
            const double cx = plot.left() + slot * (i + 0.5);
            p.setPen(QPen(t.axis, thin));
            p.drawLine(QPointF(cx, plot.bottom()), QPointF(cx, plot.bottom() + 3 * u));
            p.setPen(t.text);
            // The text box spans as many slots as the step, centred on its bar, since the bars
            // left out give up their room.
            p.drawText(QRectF(cx - step * slot / 2, labelTop, step * slot, fm.height()), Qt::AlignCenter,
                       Trimmed(d.texts[static_cast<std::size_t>(i)]));
        }
    }

    // A drawing with a note has no points, but NiceScale still gave it an axis from 0 to 10. The
    // note is written across that empty plot.
    if (!d.note.empty()) {
        DrawNote(p, plot, Q(d.note), t, u);
    }
}

// A point on the rim of an ellipse at an angle in degrees, counter-clockwise from three o'clock.
QPointF OnEllipse(const QRectF& e, double degrees) {
    // The vertical part is subtracted because y grows downward, so 90 degrees gives the highest
    // point of the ellipse and 270 the lowest.
    const double a = degrees * std::numbers::pi / 180.0;
    return {e.center().x() + e.width() / 2 * std::cos(a), e.center().y() - e.height() / 2 * std::sin(a)};
}

// The pie is layered like the bars: first the rim, then the top faces over it, then the
// percentages. The legend is placed before the disc is sized, so the disc is centred in what is
// left.
void PaintPie(QPainter& p, const QRectF& area, const GraphDrawing& d, const Theme& t, double u) {
    const int n = static_cast<int>(d.values.size());
    const QString heading = Trimmed(d.valueAxisTitle);
    QRectF rest = area;
    if (n > 0) {
        const LegendLayout legend = PlanLegend(p, rest, d, heading, u);
        DrawLegend(p, rest, d, legend, heading, t, u);
        rest.setRight(rest.right() - legend.width - 14 * u);
    }

    const std::vector<double> shares = PieShares(d.values);
    const bool anything = std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0; });

    // A tilted disc: the ellipse is half as high as wide, the rim a seventh of the radius.
    const QFont labelFont = ChartFont(10.5 * u, true);
    const QFontMetricsF fm(labelFont, p.device());
    // Room kept on each side for the percentages that stand outside the disc.
    const double margin = fm.height() * 1.6;
    const double tilt = 0.5;
    const double rimRatio = 0.14;
    // The width is the smaller of what the two directions allow, and at least 10 so that a tiny
    // area still gives a disc. With 320 of free height the limit is 320 / 0.64 = 500; that disc is
    // 250 high plus a rim of 35, which leaves a little to spare.
    const double width =
        std::max(10.0, std::min(rest.width() - 2 * margin - 24 * u, (rest.height() - 2 * margin) / (tilt + rimRatio)));
    const double height = width * tilt;
    const double rim = width / 2 * rimRatio;
    // Disc and rim are centred together, so the top ellipse sits half a rim higher than the centre
    // of the area.
    const QRectF top(rest.center().x() - width / 2, rest.center().y() - (height + rim) / 2, width, height);
    const QRectF bottomEllipse = top.translated(0, rim);
    const double thin = std::max(0.5, 0.9 * u);

    if (!anything) {
        // Nothing positive to share out: the empty disc and a note.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(t.axis, thin, Qt::DashLine));
        QPainterPath outline;
        outline.addEllipse(top);
        p.drawPath(outline);
        // drawArc counts in sixteenths of a degree. Half a turn starting at 180 is the lower half,
        // the only part of the lower edge that would be visible.
        p.drawArc(bottomEllipse, 180 * 16, 180 * 16);
        p.drawLine(OnEllipse(top, 180), OnEllipse(bottomEllipse, 180));
        p.drawLine(OnEllipse(top, 0), OnEllipse(bottomEllipse, 0));
        // The message goes into the lowest quarter of the area. A note from the drawing comes
        // first, since it tells why there are no values.
        DrawNote(p, rest.adjusted(0, rest.height() * 0.75, 0, 0),
                 d.note.empty() ? QStringLiteral("No positive values to share out.") : Q(d.note), t, u);
        return;
    }

    // Slices go clockwise from twelve o'clock.
    struct Slice {
        int index;
        double start; // degrees, counter-clockwise from three o'clock
        double span;  // degrees, negative: clockwise
        Fill fill;
    };
    std::vector<Slice> slices;
    // With shares of 0.25 and 0.75, the first slice starts at 90 and spans -90, and the second
    // starts at 0 and spans -270, which closes the circle.
    double angle = 90;
    for (int i = 0; i < n; ++i) {
        const double share = shares[static_cast<std::size_t>(i)];
        // Values without a share get no slice, but the index is kept in the others, so their fills
        // still match the legend.
        if (share <= 0) {
            continue;
        }
        const double span = -share * 360.0;
        slices.push_back({i, angle, span, PointFill(d, i, d.values[static_cast<std::size_t>(i)], t)});
        angle += span;
    }

    // The rim: only the front half (180 to 360 degrees) faces the viewer.
    const QPen rimEdge(t.colour ? QColor(255, 255, 255, 160) : QColor(60, 60, 60), thin);
    for (const Slice& s : slices) {
        double a = s.start + s.span; // the slice covers a .. a - span counter-clockwise
        double b = s.start;
        // Negative angles are moved up by full turns to compare them with the front half. A slice
        // from 0 to -90 becomes 270 to 360 and lies wholly in front.
        while (a < 0) {
            a += 360;
            b += 360;
        }
        for (double base : {180.0, 540.0}) {
            // Only the part of the slice inside the front half gets a wall. A slice from 126 to
            // 450 is cut to 180 to 360, and one that lies wholly at the back is skipped by the
            // test below.
            const double from = std::max(a, base);
            const double to = std::min(b, base + 180.0);
            if (to <= from) {
                continue;
            }
            QPainterPath wall;
            // The outline follows the upper rim, drops to the lower one and returns along it. The
            // second arc needs the negative sweep, or the outline would cross itself.
            wall.moveTo(OnEllipse(top, from));
            wall.arcTo(top, from, to - from);
            wall.lineTo(OnEllipse(bottomEllipse, to));
            wall.arcTo(bottomEllipse, to, -(to - from));
            wall.closeSubpath();
            // Shaded across its width, lightest where the rim faces the viewer.
            QLinearGradient shade(top.left(), 0, top.right(), 0);
            shade.setColorAt(0, s.fill.colour.darker(190));
            shade.setColorAt(0.5, s.fill.colour.darker(120));
            shade.setColorAt(1, s.fill.colour.darker(190));
            p.setPen(rimEdge);
            p.setBrush(shade);
            p.drawPath(wall);
        }
    }

    // The top faces, with light seams between the slices.
    const QPen seam(t.colour ? QColor(255, 255, 255) : QColor(40, 40, 40), std::max(0.6, 1.2 * u));
    // Drawn after the walls, so that a face covers the wall edge along its own rim.
    for (const Slice& s : slices) {
        QPainterPath face;
        face.moveTo(top.center());
        // The span is negative, so the arc runs clockwise from the start angle, just as the slices
        // were laid out.
        face.arcTo(top, s.start, s.span);
        face.closeSubpath();
        FillShape(p, face, s.fill.colour, seam);
        DrawHatch(p, face, s.fill, u);
        // The hatching has run over the outline, so the seam is drawn once more, without a fill
        // that would hide the pattern.
        p.setPen(seam);
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }

    // Shares: inside a slice wide enough, else just outside the rim with a short leader.
    p.setFont(labelFont);
    for (const Slice& s : slices) {
        const double share = shares[static_cast<std::size_t>(s.index)];
        // Slices under half a percent get no figure, as a row of them would pile their labels on
        // each other; the legend still names them.
        if (share < 0.005) {
            continue;
        }
        const QString label = Q(ShareLabel(share));
        // The span is negative, so half of it leads clockwise to the middle: a start of 90 and a
        // span of -90 give 45.
        const double mid = s.start + s.span / 2;
        const double textWidth = fm.horizontalAdvance(label);
        const bool inside = share >= 0.06 && textWidth < width * 0.3;
        if (inside) {
            // Labels inside sit on a smaller ellipse at 62% of the disc's size, nearer the rim
            // than the centre, where a slice is wider.
            const QRectF inner(top.center().x() - top.width() * 0.31, top.center().y() - top.height() * 0.31,
                               top.width() * 0.62, top.height() * 0.62);
            const QPointF at = OnEllipse(inner, mid);
            const QRectF box(at.x() - textWidth / 2 - 2 * u, at.y() - fm.height() / 2, textWidth + 4 * u, fm.height());
            // Dark plain fills take white text and light ones the title colour. On a hatched fill
            // neither would read well over the lines, so the label gets a pale box first and dark
            // text on it.
            const bool dark = s.fill.colour.lightness() < 150 && s.fill.hatch == 0;
            p.setPen(dark ? QColor(255, 255, 255) : t.title);
            if (s.fill.hatch != 0) {
                p.setBrush(QColor(255, 255, 255, 220));
                p.setPen(Qt::NoPen);
                p.drawRoundedRect(box, 2 * u, 2 * u);
                p.setPen(t.title);
            }
            p.drawText(box, Qt::AlignCenter, label);
        } else {
            // In the lower half the rim hangs below the top face, so the leader starts from the
            // lower ellipse there; otherwise it would cross the rim.
            const double sinMid = std::sin(mid * std::numbers::pi / 180.0);
            const QRectF edgeEllipse = sinMid < 0 ? bottomEllipse : top;
            const QRectF outer = edgeEllipse.adjusted(-margin * 0.6, -margin * 0.45, margin * 0.6, margin * 0.45);
            const QPointF from = OnEllipse(edgeEllipse, mid);
            const QPointF to = OnEllipse(outer, mid);
            p.setPen(QPen(t.axis, thin));
            p.drawLine(from, to);
            // The text continues away from the disc: it starts at the leader's end on the right
            // half and finishes there on the left.
            const bool rightSide = std::cos(mid * std::numbers::pi / 180.0) >= 0;
            const QRectF box(rightSide ? to.x() + 2 * u : to.x() - 2 * u - textWidth, to.y() - fm.height() / 2,
                             textWidth, fm.height());
            p.setPen(t.title);
            p.drawText(box, Qt::AlignCenter, label);
        }
    }
}

} // namespace

void PaintChart(QPainter& painter, const QRectF& target, const GraphDrawing& drawing, bool colour) {
    const Theme theme = MakeTheme(colour);
    // The layout unit is 1 at the reference size. The smaller ratio is taken so that the layout
    // fits both ways: a target of 1280 x 600 gives 1.5, not 2.
    const double u = std::min(target.width() / ReferenceWidth, target.height() / ReferenceHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Keeps long texts and legends inside the target, within any clip the caller has already set.
    // The restore at the end returns the painter with its own pen, font and clip.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, theme.background);
    const double pad = 12 * u;
    QRectF area = target.adjusted(pad, pad, -pad, -pad);
    area = DrawTitle(painter, area, drawing, theme, u);
    if (drawing.chart == ChartType::Pie3D) {
        PaintPie(painter, area, drawing, theme, u);
    } else {
        PaintBars(painter, area, drawing, theme, u);
    }
    painter.restore();
}

QImage RenderChart(const GraphDrawing& drawing, const QSize& size, bool colour) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing, colour);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// A page of 2000 x 1000 has a margin of 40, which leaves 1920 x 920. The full width would need a
// height of 1200, so the height of 920 decides and the width becomes 1472. The place is centred
// sideways but stays at the top of the page.
QRectF ChartPlaceOnPage(const QRectF& page) {
    const double margin = std::min(page.width(), page.height()) * 0.04;
    const QRectF inner = page.adjusted(margin, margin, -margin, -margin);
    const double aspect = ReferenceWidth / ReferenceHeight;
    double width = inner.width();
    double height = width / aspect;
    if (height > inner.height()) {
        height = inner.height();
        width = height * aspect;
    }
    return {inner.left() + (inner.width() - width) / 2, inner.top(), width, height};
}

} // namespace purselane
