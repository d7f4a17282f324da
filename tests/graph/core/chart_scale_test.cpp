/*
 * Checks how the value axis is scaled and how numbers are written on a chart. NiceScale picks
 * ticks from a list of values, and Labels turns them into text, so comparing one list of strings
 * covers step, ends and decimals together. The second test feeds fixed numbers straight to the
 * label and pie share functions.
 */
#include "graph/core/chart_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane {
namespace {

std::vector<std::string> Labels(const ValueScale& s, ValueUnit unit) {
    std::vector<std::string> labels;
    for (double t : s.ticks) {
        labels.push_back(ScaleLabel(t, unit, "$", s.decimals));
    }
    return labels;
}

TEST(ChartScale, TicksAreRoundStepsThatHoldEveryValueAndZero) {
    struct Case {
        std::vector<double> values;
        // Bounds the steps between the ticks, not the ticks: 6 allows the seven labels from 0.00
        // to 0.30.
        int maxTicks;
        ValueUnit unit;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {{100000, 96000, 4000}, 6, ValueUnit::Money, {"$0", "$20,000", "$40,000", "$60,000", "$80,000", "$100,000"}},
        {{12.5, -4.25, 30}, 5, ValueUnit::Percent, {"-10%", "0%", "10%", "20%", "30%"}},
        {{-1500, -200}, 4, ValueUnit::Money, {"-$1,500", "-$1,000", "-$500", "$0"}},
        {{0.3, 0.12}, 6, ValueUnit::Plain, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}},
        {{1234567}, 5, ValueUnit::Money, {"$0", "$500,000", "$1,000,000", "$1,500,000"}},
        // Nothing to show still gives a labelled axis.
        {{}, 5, ValueUnit::Money, {"$0", "$2", "$4", "$6", "$8", "$10"}},
        {{0, 0}, 5, ValueUnit::Percent, {"0%", "2%", "4%", "6%", "8%", "10%"}},
    };
    for (const auto& c : cases) {
        const ValueScale s = NiceScale(c.values, c.maxTicks);
        EXPECT_EQ(Labels(s, c.unit), c.labels) << c.labels.back();
        EXPECT_EQ(s.low, s.ticks.front());
        EXPECT_EQ(s.high, s.ticks.back());
    }
}

TEST(ChartScale, PointAndSliceLabels) {
    EXPECT_EQ(PointLabel(117529.4, ValueUnit::Money, "$"), "$117,529");
    EXPECT_EQ(PointLabel(-12.5, ValueUnit::Money, "€"), "-€12.50");
    EXPECT_EQ(PointLabel(14.8698, ValueUnit::Percent, "$"), "14.9%");
    // -4.25 is an exact tie in binary, so this pins rounding away from zero.
    EXPECT_EQ(PointLabel(-4.25, ValueUnit::Percent, "$"), "-4.3%");

    // A negative value counts as 0, so the total is 400 and 300 / 400 gives 0.75.
    const std::vector<double> shares = PieShares({300, -50, 100, 0});
    EXPECT_EQ(shares, (std::vector<double>{0.75, 0, 0.25, 0}));
    EXPECT_EQ(ShareLabel(shares[0]), "75.0%");
    EXPECT_EQ(ShareLabel(1.0 / 3), "33.3%");
    // With no positive value the total is 0, and the shares stay 0 instead of dividing by it.
    EXPECT_EQ(PieShares({-1, 0}), (std::vector<double>{0, 0}));
}

} // namespace
} // namespace purselane
