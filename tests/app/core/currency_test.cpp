/*
 * Checks the exact arithmetic of Currency, a 64-bit count of ten-thousandths, and of Rate, a whole
 * number with a count of decimals. Small helpers turn decimal text into amounts and back without a
 * double, and turn a thrown RuntimeFailure into a value that can be compared. Tables then pin down
 * ties, signs and the ends of the range by hand-written results. The last test draws random
 * operands and compares each operation with a separate 128-bit model, where a result outside 64
 * bits must match a throw.
 */
#include "app/core/currency.h"

#include "app/core/exact_integer.h"
#include "app/core/rate.h"
#include "app/core/runtime_failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace purselane {
namespace {

// In ten-thousandths these are the amounts 922337203685477.5807 and -922337203685477.5808. The
// negative end reaches one unit further, which is why negating it overflows.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// Amounts as the tests write them: an exact decimal with at most four decimals, "-0.0003", read digit by digit
// (never through a double) so that the ends of the range can be written.
Currency C(const std::string& text) {
    const bool negative = text.front() == '-';
    // The digits of the lowest amount add up to 2^63, one more than a 64-bit integer holds, before
    // the sign is applied. The wider type carries them that far.
    __int128 units = 0;
    // -1 means that no point has been seen yet; from the point on, the count starts at 0 and grows
    // with each digit.
    int decimals = -1;
    for (char ch : text.substr(negative ? 1 : 0)) {
        if (ch == '.') {
            decimals = 0;
            continue;
        }
        units = units * 10 + (ch - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    // Scales the digits to ten-thousandths: "1.5" gives 15 with one decimal and is multiplied by
    // ten three times, to 15000. Text without a point is multiplied four times.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) {
        units *= 10;
    }
    return Currency::FromUnits(static_cast<std::int64_t>(negative ? -units : units));
}

// An amount with its four decimals, exactly: "-922337203685477.5808".
std::string Text(Currency c) {
    const __int128 units = c.Units();
    const unsigned __int128 magnitude = units < 0 ? -static_cast<unsigned __int128>(units) : units;
    std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    // At least five digits are needed so that one is left before the point: 3 units become "00003"
    // and then "0.0003".
    digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
    digits.insert(digits.size() - 4, ".");
    // The sign comes from the units, so zero is always "0.0000", and a small negative that rounds
    // to zero must be expected without a minus.
    return (units < 0 ? "-" : "") + digits;
}

// The result of an operation, or "overflow" when it throws RuntimeFailure.
template <class Op> std::string Outcome(Op op) {
    // Only RuntimeFailure is turned into text, so another exception still fails the test. Division
    // by zero also reads "overflow" in the tables.
    try {
        return Text(op());
    } catch (const RuntimeFailure&) {
        return "overflow";
    }
}

TEST(Currency, RoundsToTheNearestTenThousandthTieToEven) {
    // Exact binary halves of a ten-thousandth: 1.03125 is 10312.5 ten-thousandths.
    EXPECT_EQ(Currency::FromDouble(1.03125).Units(), 10312);
    // 10937.5 ten-thousandths goes up to the even 10938, while 10312.5 above goes down to 10312.
    // Together they tell ties to even from always rounding up or down.
    EXPECT_EQ(Currency::FromDouble(1.09375).Units(), 10938);
    EXPECT_EQ(Currency::FromDouble(-1.03125).Units(), -10312);
    EXPECT_EQ(Currency::FromDouble(-1.09375).Units(), -10938);
    EXPECT_EQ(Currency::FromDouble(0.03125).Units(), 312);
    EXPECT_EQ(Currency::FromDouble(0.00014).Units(), 1);
    EXPECT_EQ(Currency::FromDouble(50.0 / 12).Units(), 41667);
    // At the end of the range: 922337203685477.5 ten-thousandths times 10000 is the double 2^63 - 1024, which
    // fits; 922337203685477.625 gives 2^63, one past the largest.
    EXPECT_EQ(Currency::FromDouble(922337203685477.5).Units(), Max - 1023);
    EXPECT_THROW(Currency::FromDouble(922337203685477.625), RuntimeFailure);
    // The exact product is -9223372036854776250, which lies 442 units below Min. The nearest
    // double is Min itself, yet the conversion must still throw.
    EXPECT_THROW(Currency::FromDouble(-922337203685477.625), RuntimeFailure);
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::infinity()), RuntimeFailure);
}

TEST(Currency, SumsAreExactAndOverflowThrows) {
    Currency sum;
    for (int i = 0; i < 10; ++i) {
        // Each 0.1 becomes exactly 1000 units on conversion, so ten of them make 10000. Adding the
        // doubles themselves would give slightly less than 1.
        sum += Currency::FromDouble(0.1);
    }
    EXPECT_EQ(sum, Currency::FromWhole(1));
    // 15000 times 1 over 10000 is 1.5 units, a tie that goes to the even 2.
    EXPECT_EQ(Currency::FromDouble(1.5) * Currency::FromDouble(0.0001), Currency::FromUnits(2));
    EXPECT_EQ(Currency::FromWhole(1) / Currency::FromWhole(3), Currency::FromUnits(3333));
    EXPECT_THROW(Currency::FromDouble(1e18), RuntimeFailure);
    // NaN is false in every ordering comparison, so a check written only as "too large or too
    // small" would let it through.
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), RuntimeFailure);
    EXPECT_THROW(Currency::FromWhole(1) / Currency(), RuntimeFailure);
    EXPECT_THROW(Currency::FromUnits(std::numeric_limits<std::int64_t>::max()) + Currency::FromUnits(1),
                 RuntimeFailure);
}

// Each operation runs inside Outcome while the table is built, so one that throws becomes a row's
// text and the other rows are still checked. The largest whole amount is Max / 10000 cut to a
// whole number; one more gives 9223372036854780000 units, past Max.
TEST(Currency, SumsAndWholeAmountsAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        std::string result;
        const char* expected;
    } cases[] = {
        {"largest whole", Outcome([] { return Currency::FromWhole(922337203685477); }), "922337203685477.0000"},
        {"one whole more", Outcome([] { return Currency::FromWhole(922337203685478); }), "overflow"},
        {"lowest whole", Outcome([] { return Currency::FromWhole(-922337203685477); }), "-922337203685477.0000"},
        {"one whole less", Outcome([] { return Currency::FromWhole(-922337203685478); }), "overflow"},
        {"max - 0.0001", Outcome([] { return C("922337203685477.5807") - C("0.0001"); }), "922337203685477.5806"},
        {"min - 0.0001", Outcome([] { return C("-922337203685477.5808") - C("0.0001"); }), "overflow"},
        {"min + max", Outcome([] { return C("-922337203685477.5808") + C("922337203685477.5807"); }), "-0.0001"},
        {"-min", Outcome([] { return -C("-922337203685477.5808"); }), "overflow"},
        {"-max", Outcome([] { return -C("922337203685477.5807"); }), "-922337203685477.5807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

// A product is the exact product of the two amounts rounded once to 0.0001, a tie to the even digit; a quotient
// the same of the exact quotient.
TEST(Currency, ProductsAndQuotientsRoundOnceTiesToEven) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    // In units, the first two rows are 1.5 and 2.5, and both round to 2. The rows at the ends of
    // the range check that the product or quotient is formed in more than 64 bits: the largest
    // amount times 1 passes through a number 10000 times too large, and must still come back
    // unchanged.
    const Case cases[] = {
        {"1.5", '*', "0.0001", "0.0002"}, // 0.00015
        {"2.5", '*', "0.0001", "0.0002"}, // 0.00025
        {"-1.5", '*', "0.0001", "-0.0002"},
        {"-2.5", '*', "0.0001", "-0.0002"},
        {"2.5", '*', "-0.0001", "-0.0002"},
        {"-2.5", '*', "-0.0001", "0.0002"},
        {"0.0001", '*', "0.0001", "0.0000"},
        {"0.0050", '*', "0.0001", "0.0000"}, // 0.0000005: below a half
        {"1.2345", '*', "1.2345", "1.5240"}, // 1.52399025
        {"100000", '*', "0.1013", "10130.0000"},
        {"1", '/', "3", "0.3333"},
        {"2", '/', "3", "0.6667"},
        {"-2", '/', "3", "-0.6667"},
        {"2", '/', "-3", "-0.6667"},
        {"0.0001", '/', "2", "0.0000"}, // 0.00005
        {"0.0003", '/', "2", "0.0002"}, // 0.00015
        {"-0.0003", '/', "2", "-0.0002"},
        {"0.0005", '/', "-2", "-0.0002"}, // -0.00025
        {"1", '/', "8", "0.1250"},
        {"922337203685477.5807", '*', "1", "922337203685477.5807"},
        {"922337203685477.5807", '*', "-1", "-922337203685477.5807"},
        {"-922337203685477.5808", '*', "1", "-922337203685477.5808"},
        {"-922337203685477.5808", '*', "-1", "overflow"},
        {"922337203685477.5807", '*', "1.0001", "overflow"},
        {"922337203685477.5807", '*', "922337203685477.5807", "overflow"},
        {"461168601842738.7904", '*', "2", "overflow"}, // exactly 2^63 ten-thousandths
        {"922337203685477.5807", '/', "1", "922337203685477.5807"},
        {"922337203685477.5807", '/', "-1", "-922337203685477.5807"},
        {"-922337203685477.5808", '/', "-1", "overflow"},
        {"922337203685477.5807", '/', "0.9999", "overflow"},
        {"922337203685477.5807", '/', "0.0001", "overflow"},
        {"0.0001", '/', "922337203685477.5807", "0.0000"},
        {"1", '/', "0", "overflow"},
    };
    for (const Case& c : cases) {
        const Currency a = C(c.a);
        const Currency b = C(c.b);
        // The operation is evaluated inside Outcome, so its throw is caught there. The operands
        // are built before it and must be valid amounts.
        const std::string result = Outcome([&] { return c.op == '*' ? a * b : a / b; });
        EXPECT_EQ(result, c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Currency, WholeNumbersAndEightDecimalsFromDoubles) {
    // The last value is the largest double below 2.5, so it is not a tie and rounds down as the
    // nearest whole number. For -0.5 a result of negative zero also passes, since it compares
    // equal to 0.
    const struct {
        double value;
        double expected;
    } halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999999999999996, 2}};
    for (const auto& c : halves) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    // The range is that of a 32-bit integer, tested after rounding rather than before: this tie
    // goes down to the even number and fits, while 2147483647.5 goes up and does not.
    EXPECT_EQ(WholeHalfEven(2147483646.5), 2147483646);
    EXPECT_EQ(WholeHalfEven(2147483647.4), 2147483647);
    EXPECT_THROW(WholeHalfEven(2147483647.5), RuntimeFailure) << "rounds to 2^31";
    EXPECT_EQ(WholeHalfEven(-2147483648.5), -2147483648) << "a tie to the even end of the range";
    // The tie goes to the even -2147483650, two past the lowest value.
    EXPECT_THROW(WholeHalfEven(-2147483649.5), RuntimeFailure);
    EXPECT_THROW(WholeHalfEven(std::numeric_limits<double>::quiet_NaN()), RuntimeFailure);
    EXPECT_EQ(Round8(1.0 / 3), 0.33333333);
    EXPECT_EQ(Round8(-2.0 / 3), -0.66666667);
    EXPECT_THROW(Round8(std::numeric_limits<double>::infinity()), RuntimeFailure);
}

// Money times a rate of up to twelve decimals, exactly, rounded once; and the exact quotient by a rate.
TEST(Rate, ProductsQuotientsAndSumsAtTiesAndTheEndsOfTheRange) {
    struct Case {
        const char* name;
        std::string result;
        const char* expected;
    };
    // FromParts takes the digits and how many of them are decimals: 5 with 1 is 0.5, and 1 with 12
    // is 0.000000000001.
    const Rate half = Rate::FromParts(5, 1);
    const Rate tiny = Rate::FromParts(1, 12);
    const Rate largest = Rate::FromParts(Max, 0);
    const Rate lowest = Rate::FromParts(Min, 0);
    // The row with 0.999999999999 takes 9223372.04 units from the largest amount, leaving
    // 9223372036845552434.96, which rounds up to end in 2435. The floor rows go down to the cent,
    // not toward zero: half a unit below zero gives -0.0100, and the lowest amount has no cent
    // below it in range.
    const Case cases[] = {
        {"0.0001 x 0.5", Outcome([&] { return half.Of(C("0.0001")); }), "0.0000"},
        {"0.0003 x 0.5", Outcome([&] { return half.Of(C("0.0003")); }), "0.0002"},
        {"-0.0001 x 0.5", Outcome([&] { return half.Of(C("-0.0001")); }), "0.0000"},
        {"-0.0003 x 0.5", Outcome([&] { return half.Of(C("-0.0003")); }), "-0.0002"},
        {"-0.0005 x -0.5", Outcome([&] { return (-half).Of(C("-0.0005")); }), "0.0002"},
        {"max x 1e-12", Outcome([&] { return tiny.Of(C("922337203685477.5807")); }), "922.3372"},
        {"max x 1", Outcome([&] { return Rate::One().Of(C("922337203685477.5807")); }), "922337203685477.5807"},
        {"max x 0.999999999999", Outcome([&] { return (Rate::One() - tiny).Of(C("922337203685477.5807")); }),
         "922337203684555.2435"},
        {"max x 1.000000000001", Outcome([&] { return (Rate::One() + tiny).Of(C("922337203685477.5807")); }),
         "overflow"},
        {"max x 1.0000001", Outcome([&] { return Rate::FromParts(10000001, 7).Of(C("922337203685477.5807")); }),
         "overflow"},
        {"min x -1", Outcome([&] { return Rate::FromParts(-1, 0).Of(C("-922337203685477.5808")); }), "overflow"},
        {"0.0001 x the largest rate", Outcome([&] { return largest.Of(C("0.0001")); }), "922337203685477.5807"},
        {"max x the largest rate", Outcome([&] { return largest.Of(C("922337203685477.5807")); }), "overflow"},
        {"0.0003 / 2", Outcome([&] { return Rate::FromParts(2, 0).Divide(C("0.0003")); }), "0.0002"},
        {"0.0001 / -2", Outcome([&] { return Rate::FromParts(-2, 0).Divide(C("0.0001")); }), "0.0000"},
        {"1 / 3", Outcome([&] { return Rate::FromParts(3, 0).Divide(C("1")); }), "0.3333"},
        {"0.0001 / 1e-12", Outcome([&] { return tiny.Divide(C("0.0001")); }), "100000000.0000"},
        {"max / 1e-12", Outcome([&] { return tiny.Divide(C("922337203685477.5807")); }), "overflow"},
        {"min / -1", Outcome([&] { return Rate::FromParts(-1, 0).Divide(C("-922337203685477.5808")); }), "overflow"},
        {"max / the lowest rate", Outcome([&] { return lowest.Divide(C("922337203685477.5807")); }), "-0.0001"},
        {"floor of -0.0001 x 0.5", Outcome([&] { return half.FloorCentsOf(C("-0.0001")); }), "-0.0100"},
        {"floor of 0.0199 x 1", Outcome([&] { return Rate::One().FloorCentsOf(C("0.0199")); }), "0.0100"},
        {"floor of min x 1", Outcome([&] { return Rate::One().FloorCentsOf(C("-922337203685477.5808")); }), "overflow"},
        {"floor of max x 1", Outcome([&] { return Rate::One().FloorCentsOf(C("922337203685477.5807")); }),
         "922337203685477.5800"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
    // A default Rate is zero, so this is division by zero.
    EXPECT_THROW(Rate().Divide(C("1")), RuntimeFailure);

    // Sums align the decimals; a difference that fits is never lost on the way.
    EXPECT_EQ(Rate::FromParts(1, 12) + Rate::FromParts(1, 0), Rate::FromParts(1000000000001, 12));
    EXPECT_THROW(largest + Rate::FromParts(1, 0), RuntimeFailure);
    // Negating the lowest rate first would overflow, although the difference, -1 + 2^63, is
    // exactly Max. The subtraction has to be done in one wide step.
    EXPECT_EQ(Rate::FromParts(-1, 0) - lowest, largest);
    EXPECT_EQ(lowest - Rate::FromParts(-1, 0), Rate::FromParts(Min + 1, 0));
    EXPECT_THROW(lowest - Rate::FromParts(1, 0), RuntimeFailure);
    // The same digits with twelve decimals are a far smaller number, so a comparison of the digits
    // alone would call these equal. Aligning the decimals needs more than 64 bits.
    EXPECT_LT(lowest, Rate::FromParts(Min, 12));
    EXPECT_GT(largest, Rate::FromParts(Max, 12));
}

// A model of the exact steps in unsigned 128-bit magnitudes, written apart from the helpers it checks: the
// quotient of the magnitudes rounded half to even, then the sign.
__int128 ModelHalfEven(__int128 n, __int128 d) {
    const bool negative = (n < 0) != (d < 0);
    // The magnitude is taken in the unsigned type, where negation cannot overflow.
    const unsigned __int128 un = n < 0 ? -static_cast<unsigned __int128>(n) : static_cast<unsigned __int128>(n);
    const unsigned __int128 ud = d < 0 ? -static_cast<unsigned __int128>(d) : static_cast<unsigned __int128>(d);
    unsigned __int128 q = un / ud;
    const unsigned __int128 r = un % ud;
    // Twice the remainder against the divisor shows which side of a half it lies on, without
    // fractions. 25000 over 10000 gives 2 with remainder 5000, a tie, and stays at the even 2;
    // 15000 gives 1 with the same remainder and moves up to 2. The divisor must not be zero.
    if (2 * r > ud || (2 * r == ud && (q & 1) != 0)) {
        q += 1;
    }
    return negative ? -static_cast<__int128>(q) : static_cast<__int128>(q);
}

__int128 ModelFloor(__int128 n, __int128 d) {
    // Integer division cuts toward zero, which is one too high when the signs differ and something
    // is left over. For -0.0001 at the rate 0.5, the floor to cents divides -5 by 1000: the
    // quotient 0 becomes -1, that is -0.0100.
    const __int128 q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

__int128 Pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

// A model result: the value when it lies in the 64-bit range.
std::optional<std::int64_t> Fits(__int128 value) {
    // An empty result stands for the overflow that the real operation must report by throwing.
    if (value > Max || value < Min) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

template <class Op> std::optional<std::int64_t> Actual(Op op) {
    // The counterpart of Fits: a throw becomes an empty result, so a single comparison covers both
    // the value and the failure.
    try {
        return op();
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

// Random operands drawn so that ties, small amounts and the ends of the range come up often.
class Operands {
public:
    std::int64_t Next() {
        // Each operand uses two draws, one for the value and one for the kind, so the choice of
        // kind does not depend on the value.
        const std::uint64_t raw = engine_();
        const std::uint64_t pick = engine_() % 8;
        switch (pick) {
        case 0:
            // The raw bits taken as a signed number cover the whole 64-bit range, where most
            // products overflow.
            return static_cast<std::int64_t>(raw);
        case 1:
            return static_cast<std::int64_t>(raw % 2000001) - 1000000;
        case 2:
            return Max - static_cast<std::int64_t>(raw % 1000);
        case 3:
            return Min + static_cast<std::int64_t>(raw % 1000);
        case 4:
            // Values from -2^40 up to 2^40 - 1. The product of two of them may or may not fit
            // after the division by 10000, so both outcomes occur.
            return static_cast<std::int64_t>(raw % (std::uint64_t{1} << 41)) - (std::int64_t{1} << 40);
        case 5:
            // An odd multiple of a half: a product with an odd amount ends in a tie.
            return (static_cast<std::int64_t>(raw % 200) - 100) * 10000 + 5000;
        case 6:
            // From -3 to 3, which brings up zero divisors and results smaller than one unit.
            return static_cast<std::int64_t>(raw % 7) - 3;
        default:
            return (static_cast<std::int64_t>(raw % 2000001) - 1000000) * 10000;
        }
    }
    int Decimals() { return static_cast<int>(engine_() % (Rate::MaxDecimals + 1)); }

private:
    // The fixed seed gives the same operands on each run, so a failure can be repeated.
    std::mt19937_64 engine_{20240615};
};

TEST(ExactArithmetic, AgreesWithA128BitModelOnRandomOperands) {
    Operands operands;
    // Every check is an ASSERT, so the first difference ends the test, and the trace below names
    // the operands that caused it.
    for (int i = 0; i < 50000; ++i) {
        const std::int64_t a = operands.Next();
        const std::int64_t b = operands.Next();
        const Currency x = Currency::FromUnits(a);
        const Currency y = Currency::FromUnits(b);
        // Widened before any arithmetic: the product of two 64-bit values is at most 2^126 and
        // fits the signed 128-bit type.
        const __int128 wa = a;
        const __int128 wb = b;
        SCOPED_TRACE(::testing::Message() << "a = " << a << ", b = " << b);
        ASSERT_EQ(Actual([&] { return (x + y).Units(); }), Fits(wa + wb));
        ASSERT_EQ(Actual([&] { return (x - y).Units(); }), Fits(wa - wb));
        // Two amounts in ten-thousandths multiply to units of 10^-8, so the model divides by 10000
        // once, and that is the single rounding.
        ASSERT_EQ(Actual([&] { return (x * y).Units(); }), Fits(ModelHalfEven(wa * wb, 10000)));
        // Zero is handled before the model is called, because the model would itself divide by it.
        // The dividend is scaled up first so that the quotient comes out in ten-thousandths.
        ASSERT_EQ(Actual([&] { return (x / y).Units(); }), b == 0 ? std::nullopt : Fits(ModelHalfEven(wa * 10000, wb)));
        ASSERT_EQ(x < y, a < b);

        const int decimals = operands.Decimals();
        // The same b now serves as a rate, worth b / scale. An amount times the rate is therefore
        // a * b / scale, and an amount divided by it is a * scale / b.
        const Rate rate = Rate::FromParts(b, decimals);
        const __int128 scale = Pow10(decimals);
        ASSERT_EQ(Actual([&] { return rate.Of(x).Units(); }), Fits(ModelHalfEven(wa * wb, scale)));
        // A cent is 100 units, so the floor is taken in whole cents by dividing by scale * 100,
        // then turned back into units. That last step can leave the range, hence Fits around the
        // whole.
        ASSERT_EQ(Actual([&] { return rate.FloorCentsOf(x).Units(); }), Fits(ModelFloor(wa * wb, scale * 100) * 100));
        ASSERT_EQ(Actual([&] { return rate.Divide(x).Units(); }),
                  b == 0 ? std::nullopt : Fits(ModelHalfEven(wa * scale, wb)));

        const int otherDecimals = operands.Decimals();
        const Rate other = Rate::FromParts(a, otherDecimals);
        const int d = std::max(decimals, otherDecimals);
        // Both rates are brought to the larger number of decimals, which loses nothing. The factor
        // is at most 10 to the power of Rate::MaxDecimals.
        const __int128 left = wb * Pow10(d - decimals);
        const __int128 right = wa * Pow10(d - otherDecimals);
        ASSERT_EQ(Actual([&] { return (rate + other).Parts(); }), Fits(left + right));
        ASSERT_EQ(Actual([&] { return (rate - other).Parts(); }), Fits(left - right));
        ASSERT_EQ(rate < other, left < right);
        // Equality goes by value and not by form: 1 with no decimals equals 10 with one decimal.
        ASSERT_EQ(rate == other, left == right);

        // Calls the helper directly with a 128-bit dividend and no narrowing of the result. Where
        // b is zero the divisor becomes 1, and the dividend is zero as well.
        ASSERT_EQ(exact::DivideHalfEven(wa * wb, wb == 0 ? 1 : wb), ModelHalfEven(wa * wb, wb == 0 ? 1 : wb));
        ASSERT_EQ(exact::FloorDivide(wa, 10000), ModelFloor(wa, 10000));
    }
}

} // namespace
} // namespace purselane
