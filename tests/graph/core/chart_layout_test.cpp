#include "graph/core/chart_layout.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace purselane {
namespace {

// A font of fixed width: lines 1.25 times the pixel size, every character half the pixel size wide.
class FixedWidthMeasure : public ChartTextMeasure {
public:
    double Height(const ChartFont& font) const override { return font.pixels * 1.25; }
    double Width(const ChartFont& font, const std::string& text) const override {
        return font.pixels * 0.5 * static_cast<double>(text.size());
    }
};
const FixedWidthMeasure Measure;

const ChartRect Reference{0, 0, 640, 400};

std::vector<double> Series(int n, double first, double step) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(first + step * i);
    }
    return values;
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
    d.values = std::move(values);
    return d;
}

GraphDrawing Named(std::vector<double> values, ChartType chart) {
    GraphDrawing d;
    d.kind = chart == ChartType::Pie3D ? GraphKind::FundValues : GraphKind::FundGains;
    d.chart = chart;
    d.valueAxisTitle = chart == ChartType::Pie3D ? " Value " : "Gain %";
    d.legend = true;
    d.unit = chart == ChartType::Pie3D ? ValueUnit::Money : ValueUnit::Percent;
    d.currencySymbol = "$";
    for (std::size_t i = 0; i < values.size(); ++i) {
        d.texts.push_back("Fund " + std::to_string(i + 1));
    }
    d.values = std::move(values);
    return d;
}

std::vector<std::string> TickLabels(const BarLayout& b) {
    std::vector<std::string> labels;
    for (const TickPlace& t : b.ticks) {
        labels.push_back(t.label);
    }
    return labels;
}

std::vector<std::string> CategoryTexts(const BarLayout& b) {
    std::vector<std::string> texts;
    for (const CategoryPlace& c : b.categories) {
        texts.push_back(c.text);
    }
    return texts;
}

TEST(ChartFrame, ScalesFromTheReferenceSizeAndLeavesRoomForTheTitle) {
    ChartFrame f = LayOutFrame(Reference, "  Distribution ", Measure);
    EXPECT_EQ(f.u, 1);
    EXPECT_EQ(f.title, "Distribution");
    EXPECT_EQ(f.titleFont, (ChartFont{16, true}));
    EXPECT_EQ(f.titleLine, (ChartRect{12, 12, 616, 20}));
    EXPECT_EQ(f.area, (ChartRect{12, 40, 616, 348}));

    // The smaller of the two scales: a wide target keeps the proportions of the height.
    f = LayOutFrame({0, 0, 1280, 1000}, "Distribution", Measure);
    EXPECT_EQ(f.u, 2);
    EXPECT_EQ(f.titleLine, (ChartRect{24, 24, 1232, 40}));
    EXPECT_EQ(f.area, (ChartRect{24, 80, 1232, 896}));

    f = LayOutFrame({10, 20, 640, 400}, "   ", Measure);
    EXPECT_EQ(f.title, "");
    EXPECT_EQ(f.area, (ChartRect{22, 32, 616, 376}));
}

TEST(BarLayout, PlotLiesRightOfTheTickLabelsAndTheBarsStandOnTheZeroLine) {
    const BarLayout b = LayOutBars(Reference, Years({100000, 96000, 60000}), 1, Measure);
    EXPECT_FALSE(b.legend);
    EXPECT_EQ(TickLabels(b), (std::vector<std::string>{"$0.00", "$20,000.00", "$40,000.00", "$60,000.00", "$80,000.00",
                                                       "$100,000.00"}));
    // "$100,000.00" in the 10.5 pixel font; half a line above the top tick, a line and 8 below the axis for the
    // years, 4 at the right.
    EXPECT_EQ(b.tickWidth, 11 * 5.25);
    EXPECT_EQ(b.plot, (ChartRect{65.75, 6.5625, 570.25, 372.3125}));
    EXPECT_DOUBLE_EQ(b.slot, 570.25 / 3);
    EXPECT_EQ(b.depth, 0);
    for (const TickPlace& t : b.ticks) {
        EXPECT_EQ(t.labelBox.Right(), b.plot.Left() - 6) << t.label;
        EXPECT_DOUBLE_EQ(t.labelBox.Center().y, t.y) << t.label;
    }
    EXPECT_EQ(b.ticks.back().y, b.plot.Top());
    EXPECT_EQ(b.zeroY, b.plot.Bottom());

    // Bars two thirds of their slot but at most 90 wide, each in the middle of its slot.
    EXPECT_EQ(b.barWidth, 90);
    ASSERT_EQ(b.bars.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(b.bars[i].centre, b.plot.Left() + b.slot * (static_cast<double>(i) + 0.5));
        EXPECT_EQ(b.bars[i].bottom, b.zeroY);
        EXPECT_DOUBLE_EQ(b.bars[i].right - b.bars[i].left, 90);
    }
    EXPECT_EQ(b.bars[0].top, b.plot.Top());
    EXPECT_DOUBLE_EQ(b.bars[2].top, b.plot.Bottom() - 0.6 * b.plot.height);

    // The value above each bar, the year under it.
    EXPECT_TRUE(b.showValues);
    EXPECT_EQ(b.bars[1].valueLabel, "$96,000.00");
    EXPECT_DOUBLE_EQ(b.bars[1].valueBox.Bottom(), b.bars[1].top - 1);
    EXPECT_EQ(b.labelStep, 1);
    EXPECT_EQ(CategoryTexts(b), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(b.categories[2].centre, b.bars[2].centre);
    EXPECT_EQ(b.categories[2].labelBox.Top(), b.plot.Bottom() + 4);
}

TEST(BarLayout, ALossHangsBelowTheZeroLineWithItsValueUnderIt) {
    const BarLayout b = LayOutBars(Reference, Years({200, -100}), 1, Measure);
    EXPECT_EQ(TickLabels(b),
              (std::vector<std::string>{"-$100.00", "-$50.00", "$0.00", "$50.00", "$100.00", "$150.00", "$200.00"}));
    ASSERT_EQ(b.bars.size(), 2u);
    const BarPlace& gain = b.bars[0];
    const BarPlace& loss = b.bars[1];
    EXPECT_EQ(gain.bottom, b.zeroY);
    EXPECT_EQ(loss.top, b.zeroY);
    EXPECT_DOUBLE_EQ(loss.bottom - loss.top, (gain.bottom - gain.top) / 2);
    EXPECT_DOUBLE_EQ(loss.valueBox.Top(), loss.bottom + 2);
    EXPECT_DOUBLE_EQ(gain.valueBox.Bottom(), gain.top - 1);
}

TEST(BarLayout, TheDepthOf3DBarsIsAShareOfTheSlotWithinItsBounds) {
    struct Case {
        int points;
        double depth; // 0: a third of the slot guessed before the depth is taken off
        bool edges;
    };
    const Case cases[] = {{3, 16, true}, {30, 0, true}, {300, 1.5, false}};
    for (const Case& c : cases) {
        const BarLayout b = LayOutBars(Reference, Years(Series(c.points, 1000, 10), ChartType::Bar3D), 1, Measure);
        const double slotGuess = (b.plot.width + b.dx) / c.points;
        EXPECT_DOUBLE_EQ(b.depth, c.depth > 0 ? c.depth : slotGuess * 0.35) << c.points;
        EXPECT_EQ(b.dx, b.depth);
        EXPECT_DOUBLE_EQ(b.dy, b.depth * 0.7);
        // The front plane gives the back wall room above and at the right.
        EXPECT_DOUBLE_EQ(b.plot.Top(), b.rest.Top() + 6.5625 + b.dy) << c.points;
        EXPECT_DOUBLE_EQ(b.plot.Right() + b.dx, b.rest.Right() - 4) << c.points;
        EXPECT_EQ(b.barEdges, c.edges) << c.points;
    }
    const BarLayout b = LayOutBars(Reference, Years(Series(30, 1000, 10), ChartType::Bar3D), 1, Measure);
    EXPECT_DOUBLE_EQ(b.barWidth, b.slot * 0.58);
}

TEST(BarLayout, ValuesShowOnlyForAFewPointsWithRoomForThem) {
    struct Case {
        const char* name;
        ChartRect area;
        std::vector<double> values;
        bool shown;
    };
    const Case cases[] = {
        {"sixteen years", Reference, Series(16, 1, 1), true},
        {"seventeen years", Reference, Series(17, 1, 1), false},
        // "$100,000.00" is 52.25 wide: 96 % of a slot of 57.6 holds it, of 52.6 not.
        {"wide enough for their width", {0, 0, 300, 400}, {100000, 96000, 60000, 30000}, true},
        {"too narrow for their width", {0, 0, 280, 400}, {100000, 96000, 60000, 30000}, false},
        {"nothing", Reference, {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutBars(c.area, Years(c.values), 1, Measure).showValues, c.shown) << c.name;
    }
}

TEST(BarLayout, CategoryLabelsThinToRoundStepsThatNeverOverlap) {
    BarLayout b = LayOutBars(Reference, Years(Series(40, 250000, -6000)), 1, Measure);
    EXPECT_EQ(b.labelStep, 2);
    std::vector<std::string> even;
    for (int year = 2; year <= 40; year += 2) {
        even.push_back(std::to_string(year));
    }
    EXPECT_EQ(CategoryTexts(b), even);

    // Every fifth, and the first where the room before the fifth holds it.
    b = LayOutBars(Reference, Years(Series(100, -5000, 180)), 1, Measure);
    EXPECT_EQ(b.labelStep, 5);
    ASSERT_EQ(b.categories.size(), 21u);
    EXPECT_EQ(b.categories[0].text, "1");
    EXPECT_EQ(b.categories[1].text, "5");
    EXPECT_EQ(b.categories.back().text, "100");
    for (std::size_t i = 1; i < b.categories.size(); ++i) {
        EXPECT_LE(b.categories[i - 1].centre + Measure.Width(b.labelFont, b.categories[i - 1].text) / 2,
                  b.categories[i].centre - Measure.Width(b.labelFont, b.categories[i].text) / 2)
            << b.categories[i].text;
    }

    EXPECT_EQ(LabelStep(10, 10), 1);
    EXPECT_EQ(LabelStep(10, 10.5), 2);
    EXPECT_EQ(LabelStep(1, 600), 1000);
}

// A bar chart with a legend takes the legend's width and a gap off its area; the axis title takes a line.
TEST(BarLayout, LegendAndAxisTitleTakeTheirRoom) {
    const GraphDrawing d = Named({14.9, -6.3, 22.4}, ChartType::Bar2D);
    const BarLayout b = LayOutBars(Reference, d, 1, Measure);
    ASSERT_TRUE(b.legend);
    EXPECT_EQ(b.rest.Right(), 640 - b.legend->width - 14);
    EXPECT_EQ(b.axisTitle, "Gain %");
    // The axis title's line (11.5 pixels bold) and 6 before the tick labels.
    EXPECT_EQ(b.plot.Left(), b.tickWidth + 8 + 11.5 * 1.25 + 6);
    EXPECT_EQ(b.axisTitleCentre.x, 11.5 * 1.25 / 2);
    EXPECT_EQ(b.axisTitleLength, b.plot.height);
    EXPECT_TRUE(b.categories.empty()) << "the names are in the legend";
    EXPECT_EQ(b.plot.Bottom(), 400 - 6.5625) << "no room for category labels";
}

// The same drawing on a page twice the size is laid out twice as large.
TEST(BarLayout, SizesFollowTheTarget) {
    const GraphDrawing d = Named({14.9, -6.3, 22.4, 1.9, -12.8, 7.4}, ChartType::Bar3D);
    const BarLayout one = LayOutBars(Reference, d, 1, Measure);
    const BarLayout two = LayOutBars({0, 0, 1280, 800}, d, 2, Measure);
    EXPECT_EQ(TickLabels(two), TickLabels(one));
    EXPECT_DOUBLE_EQ(two.plot.x, 2 * one.plot.x);
    EXPECT_DOUBLE_EQ(two.plot.y, 2 * one.plot.y);
    EXPECT_DOUBLE_EQ(two.plot.width, 2 * one.plot.width);
    EXPECT_DOUBLE_EQ(two.plot.height, 2 * one.plot.height);
    EXPECT_DOUBLE_EQ(two.depth, 2 * one.depth);
    for (std::size_t i = 0; i < one.bars.size(); ++i) {
        EXPECT_DOUBLE_EQ(two.bars[i].left, 2 * one.bars[i].left);
        EXPECT_DOUBLE_EQ(two.bars[i].top, 2 * one.bars[i].top);
    }
    EXPECT_EQ(two.showValues, one.showValues);
}

TEST(LegendLayout, ManyNamesTakeASmallerFontThenMoreColumns) {
    const ChartRect area{12, 40, 616, 348};
    auto names = [](int n) {
        std::vector<std::string> texts;
        for (int i = 1; i <= n; ++i) {
            texts.push_back(" Fund " + std::to_string(i) + " ");
        }
        return texts;
    };
    struct Case {
        int names;
        double pixels;
        int columns, rows;
    };
    // 19 rows of the 11 pixel font fit; shrinking to 8 pixels fits 26.
    const Case cases[] = {{6, 11, 1, 6},  {19, 11, 1, 19}, {20, 10.5, 1, 20},
                          {26, 8, 1, 26}, {30, 8, 2, 15},  {100, 8, 3, 34}};
    for (const Case& c : cases) {
        const LegendLayout l = LayOutLegend(area, names(c.names), "", 1, Measure);
        EXPECT_EQ(l.font.pixels, c.pixels) << c.names;
        EXPECT_EQ(l.columns, c.columns) << c.names;
        EXPECT_EQ(l.rows, c.rows) << c.names;
        EXPECT_EQ(l.entries.size(), static_cast<std::size_t>(c.names));
        EXPECT_EQ(l.entries.front().name, "Fund 1");
        // The legend lies against the right edge, its block centred in the height when it fits.
        EXPECT_DOUBLE_EQ(l.entries.front().swatch.x, area.Right() - l.width);
        const double block = l.rows * l.rowHeight;
        EXPECT_DOUBLE_EQ(l.entries.front().text.y, area.Top() + std::max(0.0, (area.height - block) / 2)) << c.names;
    }

    // Six short names: at least room for 40 beside the swatch; long ones at most a third of the width.
    LegendLayout l = LayOutLegend(area, {"A", "B"}, "", 1, Measure);
    EXPECT_DOUBLE_EQ(l.columnWidth, 11 * 1.25 * 0.75 + 40);
    l = LayOutLegend(area, {std::string(200, 'x')}, "", 1, Measure);
    EXPECT_DOUBLE_EQ(l.width, 616 * 0.34);

    // A heading takes a bold line above the names.
    l = LayOutLegend(area, {"A", "B"}, "Value", 1, Measure);
    EXPECT_EQ(l.headingHeight, 11 * 1.25 * 1.3);
    EXPECT_EQ(l.headingBox.Bottom(), l.entries.front().text.Top());
}

std::vector<double> Spans(const PieLayout& pie) {
    std::vector<double> spans;
    for (const PieSlice& s : pie.slices) {
        spans.push_back(s.span);
    }
    return spans;
}

TEST(PieLayout, SlicesGoClockwiseFromTwelveAndOnlyTheFrontShowsItsRim) {
    const PieLayout pie = LayOutPie(Reference, Named({50, 25, 20, 4.6, 0.4}, ChartType::Pie3D), 1, Measure);
    ASSERT_TRUE(pie.anything);
    ASSERT_EQ(pie.slices.size(), 5u);
    EXPECT_EQ(pie.slices[0].start, 90);
    const std::vector<double> spans = Spans(pie);
    EXPECT_DOUBLE_EQ(spans[0], -180);
    EXPECT_DOUBLE_EQ(spans[1], -90);
    EXPECT_DOUBLE_EQ(spans[2], -72);
    EXPECT_DOUBLE_EQ(std::accumulate(spans.begin(), spans.end(), 0.0), -360);
    for (std::size_t k = 1; k < pie.slices.size(); ++k) {
        EXPECT_DOUBLE_EQ(pie.slices[k].start, pie.slices[k - 1].start + pie.slices[k - 1].span);
    }
    // The first half from twelve to six shows its rim from six to three o'clock (270 to 360 degrees), the next
    // quarter from nine to six; the slice behind them shows none.
    EXPECT_EQ(pie.slices[0].rim, (std::vector<std::pair<double, double>>{{270, 360}}));
    EXPECT_EQ(pie.slices[1].rim, (std::vector<std::pair<double, double>>{{180, 270}}));
    EXPECT_TRUE(pie.slices[2].rim.empty());

    // The disc: half as high as wide, the rim below it, in the middle of the room beside the legend.
    EXPECT_EQ(pie.top.height, pie.width / 2);
    EXPECT_DOUBLE_EQ(pie.rim, pie.width * 0.07);
    EXPECT_EQ(pie.bottom, pie.top.Translated(0, pie.rim));
    EXPECT_DOUBLE_EQ(pie.top.Center().x, pie.rest.Center().x);
    ASSERT_TRUE(pie.legend);
    EXPECT_EQ(pie.legend->heading, "Value");
}

TEST(PieLayout, SharesInsideWideSlicesOutsideNarrowOnesAndNoneBelowHalfAPercent) {
    const PieLayout pie = LayOutPie(Reference, Named({50, 25, 20, 4.6, 0.4}, ChartType::Pie3D), 1, Measure);
    ASSERT_EQ(pie.labels.size(), 4u);
    const struct {
        const char* text;
        bool inside;
    } expected[] = {{"50.0%", true}, {"25.0%", true}, {"20.0%", true}, {"4.6%", false}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pie.labels[i].text, expected[i].text);
        EXPECT_EQ(pie.labels[i].inside, expected[i].inside) << expected[i].text;
        EXPECT_EQ(pie.labels[i].slice, static_cast<int>(i));
    }
    // The half on the right is labelled right of the centre, inside the top face.
    const PieLabel& half = pie.labels[0];
    EXPECT_GT(half.box.Center().x, pie.top.Center().x);
    EXPECT_LT(half.box.Right(), pie.top.Right());
    // The narrow slice near twelve o'clock: a leader from its rim outwards, the text beside the leader's end.
    const PieLabel& narrow = pie.labels[3];
    const double mid = pie.slices[3].start + pie.slices[3].span / 2;
    EXPECT_EQ(narrow.leaderFrom, OnEllipse(pie.top, mid));
    EXPECT_LT(narrow.leaderTo.y, narrow.leaderFrom.y);
    EXPECT_DOUBLE_EQ(narrow.box.Right(), narrow.leaderTo.x - 2) << "a slice left of twelve is labelled at the left";
}

TEST(PieLayout, OnlyPositiveValuesGetASliceAndNoneGiveTheEmptyDisc) {
    PieLayout pie = LayOutPie(Reference, Named({10, -5, 0, 30}, ChartType::Pie3D), 1, Measure);
    ASSERT_EQ(pie.slices.size(), 2u);
    EXPECT_EQ(pie.slices[0].index, 0);
    EXPECT_EQ(pie.slices[1].index, 3);
    EXPECT_DOUBLE_EQ(pie.slices[0].span, -90);

    pie = LayOutPie(Reference, Named({0, -20, 0}, ChartType::Pie3D), 1, Measure);
    EXPECT_FALSE(pie.anything);
    EXPECT_TRUE(pie.slices.empty());
    EXPECT_EQ(pie.emptyNote, "No positive values to share out.");
    EXPECT_TRUE(pie.legend) << "the names still show";
    EXPECT_DOUBLE_EQ(pie.emptyNoteBox.Top(), pie.rest.Top() + pie.rest.height * 0.75);

    GraphDrawing unreadable = Named({}, ChartType::Pie3D);
    unreadable.note = UnreadableGraphNote;
    pie = LayOutPie(Reference, unreadable, 1, Measure);
    EXPECT_FALSE(pie.legend);
    EXPECT_EQ(pie.emptyNote, UnreadableGraphNote);
    EXPECT_EQ(pie.rest, Reference);
}

TEST(ChartPlace, APrintedPageHoldsTheChartAtItsTopInScreenProportions) {
    const struct {
        ChartRect page;
        ChartRect place;
    } cases[] = {
        {{0, 0, 1100, 850}, {34, 34, 1032, 645}},     // landscape: the width decides
        {{0, 0, 850, 1100}, {34, 34, 782, 488.75}},   // portrait
        {{0, 0, 2000, 400}, {705.6, 16, 588.8, 368}}, // a strip: the height decides, centred
    };
    for (const auto& c : cases) {
        const ChartRect place = ChartPlaceOnPage(c.page);
        EXPECT_DOUBLE_EQ(place.x, c.place.x);
        EXPECT_DOUBLE_EQ(place.y, c.place.y);
        EXPECT_DOUBLE_EQ(place.width, c.place.width);
        EXPECT_DOUBLE_EQ(place.height, c.place.height);
    }
}

} // namespace
} // namespace purselane
