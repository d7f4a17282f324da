/*
 * Turns raw numbers into round axis ticks, pie fractions and formatted label texts. NiceScale
 * takes its step from NiceStep, moves both ends outward to multiples of that step and reports the
 * decimals its ticks need, which ScaleLabel accepts as an argument. ScaleLabel and PointLabel
 * differ in how they choose decimals; both format through WithUnit. The functions share no state,
 * so they can be called in any order.
 */
#include "graph/core/chart_scale.h"

#include "app/core/text.h"

#include <algorithm>
#include <cmath>

namespace purselane {

namespace {

// A span of 1200 with 5 ticks gives raw 240, magnitude 100 and residual 2.4, so the step is 500.
// The span must be above zero because of the logarithm; NiceScale sees to that before it calls.
double NiceStep(double span, int maxTicks) {
    const double raw = span / std::max(1, maxTicks);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double residual = raw / magnitude;
    double nice = 10;
    // The small tolerance keeps a residual that rounding left just above 1, 2 or 5 from jumping to
    // the next larger step.
    if (residual <= 1.0 + 1e-9) {
        nice = 1;
    } else if (residual <= 2.0 + 1e-9) {
        nice = 2;
    } else if (residual <= 5.0 + 1e-9) {
        nice = 5;
    }
    return nice * magnitude;
}

std::string GroupedPattern(int decimals) {
    std::string pattern = "#,##0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(static_cast<std::size_t>(decimals), '0');
    }
    return pattern;
}

std::string WithUnit(double value, ValueUnit unit, const std::string& symbol, int decimals) {
    const std::string pattern = GroupedPattern(decimals);
    switch (unit) {
    case ValueUnit::Money: {
        const std::string digits = FormatPattern(std::fabs(value), pattern);
        // The sign is decided on the formatted digits: -0.001 with two decimals becomes "0.00" and
        // must not read "-$0.00".
        const bool negative = value < 0 && digits.find_first_not_of("0.,") != std::string::npos;
        return (negative ? "-" : "") + symbol + digits;
    }
    case ValueUnit::Percent:
        return FormatPattern(value, pattern) + "%";
    default:
        return FormatPattern(value, pattern);
    }
}

} // namespace

ValueScale NiceScale(const std::vector<double>& values, int maxTicks) {
    double lo = 0;
    double hi = 0;
    for (double v : values) {
        if (std::isfinite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (hi - lo <= 0) {
        // Nothing to scale: an axis of 0 to 10 keeps round labels for any unit.
        hi = 10;
    }
    ValueScale s;
    s.step = NiceStep(hi - lo, maxTicks);
    // With a step of 500, a highest value of 1200 gives 2.4 steps and an upper end of 1500. The
    // tolerance stops an end that already lies on a multiple from gaining an extra step.
    s.low = std::floor(lo / s.step + 1e-9) * s.step;
    s.high = std::ceil(hi / s.step - 1e-9) * s.step;
    // A step of 0.5 needs 1 decimal and 0.05 needs 2.
    s.decimals = s.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(s.step) - 1e-9));
    const long count = std::lround((s.high - s.low) / s.step);
    for (long i = 0; i <= count; ++i) {
        // Each tick is a whole multiple of the step instead of a running sum, so rounding errors
        // do not build up along the axis.
        double tick = (std::round(s.low / s.step) + static_cast<double>(i)) * s.step;
        if (std::fabs(tick) < s.step * 1e-9) {
            tick = 0;
        }
        s.ticks.push_back(tick);
    }
    return s;
}

// Money reads in one form on the axis and beside the points, the program's own: $1,200.00.
constexpr int MoneyDecimals = 2;

std::string ScaleLabel(double value, ValueUnit unit, const std::string& currencySymbol, int decimals) {
    return WithUnit(value, unit, currencySymbol,
                    unit == ValueUnit::Money ? std::max(decimals, MoneyDecimals) : decimals);
}

std::string PointLabel(double value, ValueUnit unit, const std::string& currencySymbol) {
    switch (unit) {
    case ValueUnit::Money:
        return WithUnit(value, unit, currencySymbol, MoneyDecimals);
    case ValueUnit::Percent:
        return WithUnit(value, unit, currencySymbol, 1);
    default:
        return WithUnit(value, unit, currencySymbol, std::fabs(value) < 100 ? 2 : 0);
    }
}

std::vector<double> PieShares(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) {
        if (std::isfinite(v) && v > 0) {
            sum += v;
        }
    }
    std::vector<double> shares;
    shares.reserve(values.size());
    for (double v : values) {
        // Values without a share still get an entry, so the result keeps the indexes of the input.
        shares.push_back(sum > 0 && std::isfinite(v) && v > 0 ? v / sum : 0.0);
    }
    return shares;
}

std::string ShareLabel(double share) {
    return FormatPattern(share, "0.0%");
}

} // namespace purselane
