#pragma once

#include "app/core/runtime_failure.h"

#include <cstdint>
#include <limits>

// The 128-bit integer steps behind exact money and rate arithmetic. Included by .cpp files only, so that its
// names never meet a file's own helpers.

namespace purselane::exact {

inline __int128 Pow10(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// A count of ten-thousandths back in Currency's 64 bits; throws RuntimeFailure outside them.
inline std::int64_t CheckedUnits(__int128 units) {
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min()) {
        throw RuntimeFailure("Overflow");
    }
    return static_cast<std::int64_t>(units);
}

// a x b; throws RuntimeFailure when even 128 bits cannot hold it.
inline __int128 CheckedProduct(__int128 a, __int128 b) {
    __int128 product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw RuntimeFailure("Overflow");
    }
    return product;
}

// The quotient rounded to the nearest, a tie to the even quotient.
inline __int128 DivideHalfEven(__int128 numerator, __int128 denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    const __int128 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient % 2) != 0)) {
        quotient += 1;
    }
    return quotient;
}

// The quotient rounded toward minus infinity (denominator > 0).
inline __int128 FloorDivide(__int128 numerator, __int128 denominator) {
    __int128 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) {
        quotient -= 1;
    }
    return quotient;
}

} // namespace purselane::exact
