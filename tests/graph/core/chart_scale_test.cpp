/*
 * Checks a chart's axis ticks and value texts as plain data, without drawing anything. One test
 * runs values through NiceScale and compares the formatted ticks, so step, range and decimals are
 * judged together. The other calls the label and share functions directly.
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
        // Limits the steps rather than the labels: 3 allows the four ticks $0.00 to $0.03.
        int maxTicks;
        ValueUnit unit;
        std::vector<std::string> labels;
    };
    // In the percent case, steps of 5 from -5 to 30 would make seven, over the limit of 5, so the
    // step is 10 and the axis starts at -10.
    const Case cases[] = {
        {{100000, 96000, 4000},
         6,
         ValueUnit::Money,
         {"$0.00", "$20,000.00", "$40,000.00", "$60,000.00", "$80,000.00", "$100,000.00"}},
        {{12.5, -4.25, 30}, 5, ValueUnit::Percent, {"-10%", "0%", "10%", "20%", "30%"}},
        {{-1500, -200}, 4, ValueUnit::Money, {"-$1,500.00", "-$1,000.00", "-$500.00", "$0.00"}},
        {{0.3, 0.12}, 6, ValueUnit::Plain, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}},
        {{1234567}, 5, ValueUnit::Money, {"$0.00", "$500,000.00", "$1,000,000.00", "$1,500,000.00"}},
        // Money never takes fewer than its two decimals, and more only where the steps need them.
        {{0.03}, 3, ValueUnit::Money, {"$0.00", "$0.01", "$0.02", "$0.03"}},
        {{0.003}, 3, ValueUnit::Money, {"$0.000", "$0.001", "$0.002", "$0.003"}},
        // Nothing to show still gives a labelled axis.
        {{}, 5, ValueUnit::Money, {"$0.00", "$2.00", "$4.00", "$6.00", "$8.00", "$10.00"}},
        {{0, 0}, 5, ValueUnit::Percent, {"0%", "2%", "4%", "6%", "8%", "10%"}},
    };
    for (const auto& c : cases) {
        const ValueScale s = NiceScale(c.values, c.maxTicks);
        // The last expected label differs in every case, so it identifies a failure.
        EXPECT_EQ(Labels(s, c.unit), c.labels) << c.labels.back();
        EXPECT_EQ(s.low, s.ticks.front());
        EXPECT_EQ(s.high, s.ticks.back());
    }
}

TEST(ChartScale, PointAndSliceLabels) {
    // Money in one form whatever its size: "$1,200.00" beside "$15.00", not "$1,200".
    EXPECT_EQ(PointLabel(117529.4, ValueUnit::Money, "$"), "$117,529.40");
    EXPECT_EQ(PointLabel(1200, ValueUnit::Money, "$"), "$1,200.00");
    EXPECT_EQ(PointLabel(15, ValueUnit::Money, "$"), "$15.00");
    EXPECT_EQ(PointLabel(-12.5, ValueUnit::Money, "€"), "-€12.50");
    EXPECT_EQ(PointLabel(14.8698, ValueUnit::Percent, "$"), "14.9%");
    // -4.25 is exact in binary, so this is a true tie, and it must round away from zero.
    EXPECT_EQ(PointLabel(-4.25, ValueUnit::Percent, "$"), "-4.3%");

    // Negative values count as zero and keep their place: the total is 400, so 300 gives 0.75.
    const std::vector<double> shares = PieShares({300, -50, 100, 0});
    EXPECT_EQ(shares, (std::vector<double>{0.75, 0, 0.25, 0}));
    EXPECT_EQ(ShareLabel(shares[0]), "75.0%");
    EXPECT_EQ(ShareLabel(1.0 / 3), "33.3%");
    // With no positive value the total is zero; the shares must still be 0, not the NaN of 0/0.
    EXPECT_EQ(PieShares({-1, 0}), (std::vector<double>{0, 0}));
}

} // namespace
} // namespace purselane
