#pragma once

#include "graph/core/graph_data.h"

#include <string>
#include <vector>

namespace purselane {

// The value axis of a bar chart: round tick values in steps of 1, 2 or 5 times a power of ten, from at most
// 0 to at least 0, so that bars always stand on the zero line.
struct ValueScale {
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0; // decimals the tick labels need for the step
    std::vector<double> ticks;
};

// A scale that holds every value and 0 with about maxTicks steps (at least 1). With no values, or only
// zeros, the scale still has ticks so that the empty axis is labelled.
ValueScale NiceScale(const std::vector<double>& values, int maxTicks);

// A tick label: grouped digits with the decimals given, money with the currency symbol after the sign and
// at least two decimals ("$100,000.00", "-$5,000.00"), percent with "%" ("12.5%").
std::string ScaleLabel(double value, ValueUnit unit, const std::string& currencySymbol, int decimals);
// The label written beside a point: money as the axis writes it, with two decimals ("$1,200.00", "$15.00"),
// percent with one decimal.
std::string PointLabel(double value, ValueUnit unit, const std::string& currencySymbol);

// Each positive value's share of the sum of the positive values (0 for the others, and for all of them when
// nothing is positive), as a fraction.
std::vector<double> PieShares(const std::vector<double>& values);
// A share as a slice label: "23.4%".
std::string ShareLabel(double share);

} // namespace purselane
