#pragma once

#include <compare>
#include <cstdint>

namespace purselane {

// A money amount, rate or stored value: a signed 64-bit count of ten-thousandths. Sums are exact;
// conversions, products and quotients round to the nearest 0.0001 with a tie going to the even digit;
// leaving the range throws RuntimeFailure.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromUnits(std::int64_t units) { return Currency(units); }
    static Currency FromDouble(double value);
    static Currency FromWhole(std::int64_t whole);
    // The nearest whole number of cents to a value, a tie to the even cent (rounded once, not through
    // ten-thousandths first).
    static Currency CentsFromDouble(double value);

    constexpr std::int64_t Units() const { return units_; }
    double ToDouble() const { return static_cast<double>(units_) / static_cast<double>(Scale); }

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency operator*(Currency other) const;
    Currency operator/(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // The nearest whole number of cents, a tie to the even cent: 12.345 gives 12.34, 12.355 gives 12.36.
    Currency RoundedToCents() const;
    // this x other, exact, rounded to the nearest cent once (a tie to the even cent).
    Currency TimesToCents(Currency other) const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// Rounds to the nearest whole number, a half going to the even number.
double RoundHalfEven(double value);

// A whole number from a value, a half to the even number; throws RuntimeFailure outside the range of int.
int WholeHalfEven(double value);

// x written with up to eight decimals and read back, a half away from zero.
double Round8(double value);

} // namespace purselane
