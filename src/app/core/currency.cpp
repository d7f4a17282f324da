/*
 * Does money arithmetic on whole ten-thousandths, so no binary fraction builds up in a sum. Values
 * that come in as double are tested for range before they are cast to an integer. The operators
 * work in 128 bits and call CheckedUnits last, so a result outside 64 bits throws and does not
 * wrap.
 */
#include "app/core/currency.h"

#include "app/core/exact_integer.h"
#include "app/core/runtime_failure.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace purselane {

namespace {

// 2^63 as a double, the first value too large for 64 bits, hence the >= in the tests below.
constexpr double UnitsLimit = 9.2233720368547758e18;

} // namespace

using exact::CheckedUnits;
using exact::DivideHalfEven;

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
    return std::nearbyint(value);
}

int WholeHalfEven(double value) {
    const double rounded = RoundHalfEven(value);
    // NaN compares false with both bounds, so isfinite has to catch it before the cast.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<int>::max() ||
        rounded < std::numeric_limits<int>::min()) {
        throw RuntimeFailure("Overflow");
    }
    return static_cast<int>(rounded);
}

double Round8(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeFailure("Overflow");
    }
    // Written with eight decimals as text would be: the decimal digits are rounded, a half away from zero.
    const double scaled = value * 1e8;
    return std::round(scaled) / 1e8;
}

Currency Currency::FromDouble(double value) {
    const double scaled = value * static_cast<double>(Scale);
    if (!std::isfinite(scaled) || scaled >= UnitsLimit || scaled <= -UnitsLimit) {
        throw RuntimeFailure("Overflow");
    }
    return Currency(static_cast<std::int64_t>(RoundHalfEven(scaled)));
}

Currency Currency::CentsFromDouble(double value) {
    const double cents = value * 100.0;
    if (!std::isfinite(cents) || cents >= UnitsLimit / 100.0 || cents <= -UnitsLimit / 100.0) {
        throw RuntimeFailure("Overflow");
    }
    // Rounded once: 0.01499996 is 1.499996 cents and gives 1, where going through 0.0150 would
    // give 2.
    return Currency(CheckedUnits(static_cast<__int128>(RoundHalfEven(cents)) * 100));
}

Currency Currency::FromWhole(std::int64_t whole) {
    return Currency(CheckedUnits(static_cast<__int128>(whole) * Scale));
}

Currency Currency::operator+(Currency other) const {
    return Currency(CheckedUnits(static_cast<__int128>(units_) + other.units_));
}

Currency Currency::operator-(Currency other) const {
    return Currency(CheckedUnits(static_cast<__int128>(units_) - other.units_));
}

Currency Currency::operator-() const {
    // Widened first because the lowest 64-bit value has no positive counterpart; negating it
    // throws.
    return Currency(CheckedUnits(-static_cast<__int128>(units_)));
}

Currency Currency::operator*(Currency other) const {
    return Currency(CheckedUnits(DivideHalfEven(static_cast<__int128>(units_) * other.units_, Scale)));
}

Currency Currency::RoundedToCents() const {
    // A hundred ten-thousandths make a cent.
    return Currency(CheckedUnits(DivideHalfEven(units_, 100) * 100));
}

Currency Currency::TimesToCents(Currency other) const {
    const __int128 product = static_cast<__int128>(units_) * other.units_;
    // The product counts hundred-millionths, a million to the cent: 0.05 x 0.5 is 2,500,000, a tie
    // at 2.5 cents, so 0.02.
    return Currency(CheckedUnits(DivideHalfEven(product, static_cast<__int128>(Scale) * 100) * 100));
}

Currency Currency::operator/(Currency other) const {
    if (other.units_ == 0) {
        throw RuntimeFailure("Division by zero");
    }
    // Scaled up before dividing to keep four decimals: 1 / 3 is 100,000,000 / 30,000, so 3333
    // units.
    return Currency(CheckedUnits(DivideHalfEven(static_cast<__int128>(units_) * Scale, other.units_)));
}

} // namespace purselane
