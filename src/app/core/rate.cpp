#include "app/core/rate.h"

#include "app/core/app_state.h"
#include "app/core/exact_integer.h"
#include "app/core/runtime_failure.h"

#include <cmath>

namespace purselane {

using exact::CheckedUnits;
using exact::DivideHalfEven;
using exact::Pow10;

// 12.5 percent arrives as 125,000 units and becomes 125,000 parts with 6 decimals, which is 0.125.
Rate Rate::FromPercent(Currency percent) {
    // Ten-thousandths of a percent are millionths of one.
    return Rate(percent.Units(), 6);
}

Rate Rate::FromDecimal(double value, int decimals) {
    if (decimals < 0 || decimals > MaxDecimals) {
        throw RuntimeFailure("Invalid procedure call");
    }
    const double scaled = std::round(value * static_cast<double>(Pow10(decimals)));
    // The bound lies just under 2^63, so the cast below cannot leave the 64-bit range; NaN and
    // infinity are stopped by the first test.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
        throw RuntimeFailure("Overflow");
    }
    return Rate(static_cast<std::int64_t>(scaled), decimals);
}

Rate Rate::FromParts(std::int64_t parts, int decimals) {
    if (decimals < 0 || decimals > MaxDecimals) {
        throw RuntimeFailure("Invalid procedure call");
    }
    return Rate(parts, decimals);
}

double Rate::ToDouble() const {
    return static_cast<double>(parts_) / static_cast<double>(Pow10(decimals_));
}

// For 100.00 at 0.0725 held with 6 decimals: 1,000,000 units x 72,500 / 10^6 = 72,500 units, or
// 7.25.
Currency Rate::Of(Currency money) const {
    const __int128 product = static_cast<__int128>(money.Units()) * parts_;
    return Currency::FromUnits(CheckedUnits(DivideHalfEven(product, Pow10(decimals_))));
}

Currency Rate::CentsOf(Currency money) const {
    const __int128 product = static_cast<__int128>(money.Units()) * parts_;
    return Currency::FromUnits(CheckedUnits(DivideHalfEven(product, Pow10(decimals_) * 100) * 100));
}

Currency Rate::FloorCentsOf(Currency money) const {
    // A hundred ten-thousandths make a cent.
    const __int128 product = static_cast<__int128>(money.Units()) * parts_;
    // Flooring moves negative amounts away from zero: -0.0050 at a rate of one is -50 units, which
    // gives -1 cent.
    const __int128 cents = exact::FloorDivide(product, Pow10(decimals_) * 100);
    return Currency::FromUnits(CheckedUnits(cents * 100));
}

Currency Rate::Divide(Currency money) const {
    if (parts_ == 0) {
        throw RuntimeFailure("Division by zero");
    }
    // units / (parts / 10^d) = units x 10^d / parts; units below 2^63 and 10^d at most 10^12 fit in 128 bits.
    const __int128 numerator = static_cast<__int128>(money.Units()) * Pow10(decimals_);
    return Currency::FromUnits(CheckedUnits(DivideHalfEven(numerator, parts_)));
}

namespace {

// The parts of two rates at the decimals of the finer one; with at most twelve decimals both fit in 128 bits.
struct AlignedParts {
    __int128 a;
    __int128 b;
    int decimals;
};

AlignedParts Align(const Rate& x, const Rate& y) {
    const int d = x.Decimals() > y.Decimals() ? x.Decimals() : y.Decimals();
    return {static_cast<__int128>(x.Parts()) * Pow10(d - x.Decimals()),
            static_cast<__int128>(y.Parts()) * Pow10(d - y.Decimals()), d};
}

} // namespace

Rate Rate::operator+(Rate other) const {
    const AlignedParts p = Align(*this, other);
    return Rate(CheckedUnits(p.a + p.b), p.decimals);
}

Rate Rate::operator-(Rate other) const {
    // Not as a sum with -other, which leaves the range for the lowest rate even when the difference fits.
    const AlignedParts p = Align(*this, other);
    return Rate(CheckedUnits(p.a - p.b), p.decimals);
}

Rate Rate::operator-() const {
    // Widened before negating, because the lowest 64-bit count has no positive counterpart in 64
    // bits.
    return Rate(CheckedUnits(-static_cast<__int128>(parts_)), decimals_);
}

std::strong_ordering Rate::operator<=>(const Rate& other) const {
    const AlignedParts p = Align(*this, other);
    return p.a < p.b ? std::strong_ordering::less
                     : (p.a > p.b ? std::strong_ordering::greater : std::strong_ordering::equal);
}

Currency PercentOf(Currency money, Currency percent) {
    return Rate::FromPercent(percent).Of(money);
}

AmountRule AmountRule::Of(const AppState& state) {
    return AmountRule(state.CentRounding == Flag::On);
}

} // namespace purselane
