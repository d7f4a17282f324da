/*
 * Renders hand-built drawings off screen and judges the pixels instead of comparing with stored
 * pictures. Small predicates sort pixels by saturation or brightness, and a column scan turns the
 * coloured ones into one extent per bar, so that heights and zero lines can be compared. The
 * drawings are filled in directly, without any application state, which keeps the preparation of
 * the values out of these tests.
 */
#include "graph/ui/chart_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace purselane {
namespace {

// The pixel counts and distances expected below belong to this size; another size needs other
// limits.
const QSize Screen(631, 393);

// Saturation and value run from 0 to 255. Pure red has 255 for both and passes; black, white and
// grey have saturation 0 and fail.
bool Saturated(QRgb pixel) {
    const QColor c = QColor::fromRgb(pixel);
    return c.hsvSaturation() > 90 && c.value() > 80;
}

int CountPixels(const QImage& image, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// One channel below 235 is enough, so pale yellow (255, 255, 200) counts while a nearly white
// (240, 240, 240) does not.
bool NotWhite(QRgb pixel) {
    return qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235;
}
// Much stricter than Saturated: (128, 128, 120) already has a saturation of about 16 and counts,
// while a pure grey has 0.
bool Tinted(QRgb pixel) {
    return QColor::fromRgb(pixel).hsvSaturation() > 8;
}

// The coloured bars of a picture from left to right: the columns they cover and the rows from top to bottom.
struct Extent {
    // Both ends are inclusive, hence the + 1 in Height: a bar covering only row 10 is 1 high.
    int left, right, top, bottom;
    int Height() const { return bottom - top + 1; }
};

// A column without a saturated pixel ends the current bar, so bars that touch would come back as
// one. Coloured columns 5 to 7 and 10 to 12 give two extents.
std::vector<Extent> Bars(const QImage& image) {
    std::vector<Extent> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (Saturated(image.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top < 0) {
            inBar = false;
            continue;
        }
        if (!inBar) {
            bars.push_back({x, x, top, bottom});
            inBar = true;
        }
        // The list cannot be empty here, as inBar becomes true only together with a push_back.
        Extent& bar = bars.back();
        bar.right = x;
        bar.top = std::min(bar.top, top);
        bar.bottom = std::max(bar.bottom, bottom);
    }
    return bars;
}

GraphDrawing Years(std::vector<double> values, ChartType chart = ChartType::Bar2D) {
    GraphDrawing d;
    d.kind = chart == ChartType::Bar3D ? GraphKind::Yearly3D : GraphKind::Yearly;
    d.chart = chart;
    d.title = "Investment value at end of each Year";
    d.unit = ValueUnit::Money;
    d.currencySymbol = "$";
    for (std::size_t i = 0; i < values.size(); ++i) {
        d.texts.push_back(std::to_string(i + 1));
    }
    // Moved last, because the loop above still reads the size of values.
    d.values = std::move(values);
    return d;
}

// The six names are fixed, so callers pass six values to keep texts and values the same length.
GraphDrawing Funds(ChartType chart, std::vector<double> values) {
    GraphDrawing d;
    d.kind = chart == ChartType::Pie3D   ? GraphKind::FundValues
             : chart == ChartType::Bar3D ? GraphKind::Funds3D
                                         : GraphKind::FundGains;
    d.chart = chart;
    d.title = chart == ChartType::Pie3D ? "Distribution" : "Current Value ";
    d.valueAxisTitle = chart == ChartType::Pie3D ? "Value" : "Gain %";
    d.legend = true;
    d.unit = chart == ChartType::Pie3D ? ValueUnit::Money : ValueUnit::Percent;
    d.currencySymbol = "$";
    d.texts = {"Growth", "Bonds", "Global", "Money Market", "Dividend", "Small Cap"};
    d.values = std::move(values);
    return d;
}

TEST(ChartPainter, EveryKindOfChartDrawsInColourAndInGrey) {
    const std::vector<double> gains{14.9, -6.3, 22.4, 1.9, -12.8, 7.4};
    const GraphDrawing drawings[] = {
        Years({100000, 96000, 60000}),
        Years({100000, 96000, 60000}, ChartType::Bar3D),
        Funds(ChartType::Bar2D, gains),
        Funds(ChartType::Bar3D, gains),
        Funds(ChartType::Pie3D, {24500, 18200, 12750, 3100, 9800, 1200}),
    };
    for (const GraphDrawing& d : drawings) {
        const QImage colour = RenderChart(d, Screen, true);
        const QImage grey = RenderChart(d, Screen, false);
        // 5000 pixels are about 2 percent of the 631 x 393 picture, more than a few coloured lines
        // would give.
        EXPECT_GT(CountPixels(colour, Saturated), 5000) << "kind " << static_cast<int>(d.kind);
        EXPECT_GT(CountPixels(grey, NotWhite), 5000) << "kind " << static_cast<int>(d.kind);
        EXPECT_EQ(CountPixels(grey, Tinted), 0)
            << "kind " << static_cast<int>(d.kind) << " has colour in its black and white style";
    }
}

TEST(ChartPainter, BarsGrowWithTheirValues) {
    for (ChartType chart : {ChartType::Bar2D, ChartType::Bar3D}) {
        const std::vector<Extent> bars = Bars(RenderChart(Years({100, 300}, chart), Screen, true));
        ASSERT_EQ(bars.size(), 2u);
        // The values stand 1 to 3. If the first bar is 60 high, the second must lie between 150
        // and 198, which leaves room for outlines and 3D depth.
        EXPECT_GT(bars[1].Height(), 2.5 * bars[0].Height());
        EXPECT_LT(bars[1].Height(), 3.3 * bars[0].Height());
        // Both stand on the same zero line.
        EXPECT_NEAR(bars[0].bottom, bars[1].bottom, 1);
    }
}

TEST(ChartPainter, ALossHangsBelowTheZeroLine) {
    for (ChartType chart : {ChartType::Bar2D, ChartType::Bar3D}) {
        const std::vector<Extent> bars = Bars(RenderChart(Years({200, -100}, chart), Screen, true));
        ASSERT_EQ(bars.size(), 2u);
        const Extent& gain = bars[0];
        const Extent& loss = bars[1];
        // The loss starts where the gain stands (its 3D top may rise by the depth) and reaches further down.
        EXPECT_GE(loss.top, gain.bottom - 20);
        EXPECT_GT(loss.bottom, gain.bottom + 30);
        // -100 against 200 should give half the height: for a gain 150 high, the loss may be 45 to
        // 105 high.
        EXPECT_NEAR(loss.Height(), gain.Height() / 2.0, 0.2 * gain.Height());
    }
}

TEST(ChartPainter, NothingToDrawStillShowsALabelledEmptyChart) {
    GraphDrawing none = Years({});
    GraphDrawing zeros = Years({0, 0, 0});
    GraphDrawing emptyPie = Funds(ChartType::Pie3D, {0, -20, 0, 0, 0, 0});
    for (const GraphDrawing* d : {&none, &zeros, &emptyPie}) {
        const QImage image = RenderChart(*d, Screen, true);
        // Titles and axis labels or the empty disc, but no bar and no slice.
        EXPECT_GT(CountPixels(image, NotWhite), 1500);
        // Only the left 420 of the 631 columns are searched, so colour in the right third does not
        // count as a bar or slice.
        EXPECT_TRUE(Bars(image.copy(0, 0, Screen.width() * 2 / 3, Screen.height())).empty());
    }
}

TEST(ChartPainter, PrintedPageHoldsTheChartInItsScreenProportions) {
    const QRectF place = ChartPlaceOnPage(QRectF(0, 0, 5100, 6600));
    // On this upright page the width is the limit: 5100 wide at 1.6 is 3187.5 high, well within
    // 6600.
    EXPECT_NEAR(place.width() / place.height(), 1.6, 0.001);
    EXPECT_GT(place.width(), 4500);
    EXPECT_GE(place.left(), 0);
    EXPECT_LE(place.right(), 5100);
}

} // namespace
} // namespace purselane
