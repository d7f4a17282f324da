#include "app/core/rate.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <gtest/gtest.h>

namespace purselane {
namespace {

Currency Money(const char* text) {
    return Currency::FromDouble(std::stod(text));
}

// A typed rate multiplies money as typed: 10.125 % of 100,000.00 is 10,125.00, not the 10,130.00 that a rate
// rounded to 0.1013 would give.
TEST(Rate, TypedPercentOfMoneyIsExact) {
    struct Case {
        const char* money;
        const char* percent;
        const char* expected; // to four decimals
    } const cases[] = {
        {"100000", "10.125", "10125.0000"}, {"100000", "7.125", "7125.0000"},     {"1000", "3", "30.0000"},
        {"0.01", "50", "0.0050"},           {"1234.5678", "12.3456", "152.4148"}, {"-250", "4.5", "-11.2500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPattern(PercentOf(Money(c.money), Money(c.percent)), "0.0000"), c.expected)
            << c.money << " at " << c.percent << " %";
    }
}

// One rounding, to the nearest ten-thousandth, a tie to the even digit.
TEST(Rate, ProductOnAHalfRoundsToEven) {
    // 0.0001 x 50 % = 0.00005 and 0.0003 x 50 % = 0.00015: ties, to 0.0000 and 0.0002.
    EXPECT_EQ(PercentOf(Currency::FromUnits(1), Money("50")).Units(), 0);
    EXPECT_EQ(PercentOf(Currency::FromUnits(3), Money("50")).Units(), 2);
    EXPECT_EQ(PercentOf(Currency::FromUnits(-3), Money("50")).Units(), -2);
    // 0.0005 x 10 % = 0.00005: a tie below an even digit stays.
    EXPECT_EQ(PercentOf(Currency::FromUnits(5), Money("10")).Units(), 0);
    EXPECT_EQ(PercentOf(Currency::FromUnits(15), Money("10")).Units(), 2);
}

TEST(Rate, EightDecimalFactorTimesBalance) {
    const Rate factor = Rate::FromDecimal(0.0084375, 8);
    EXPECT_EQ(factor.Parts(), 843750);
    // 100,000.00 x 0.00843750 = 843.75 exactly.
    EXPECT_EQ(FormatPattern(factor.Of(Money("100000")), "0.0000"), "843.7500");
    // A factor past eight decimals is written to eight, a half away from zero, as Round8 does.
    EXPECT_EQ(Rate::FromDecimal(0.123456785, 8).Parts(), 12345679);
}

TEST(Rate, SumsDivisionAndOrderAcrossDecimals) {
    const Rate onePlus = Rate::One() + Rate::FromPercent(Money("3"));
    EXPECT_EQ(onePlus, Rate::FromParts(103, 2));
    EXPECT_EQ(FormatPattern(onePlus.Divide(Money("1030")), "0.0000"), "1000.0000");
    EXPECT_LT(Rate::FromPercent(Money("7.125")), Rate::FromDecimal(0.0713, 4));
    EXPECT_DOUBLE_EQ(Rate::FromPercent(Money("10.125")).ToDouble(), 0.10125);
    EXPECT_THROW(Rate().Divide(Money("1")), RuntimeFailure);
    EXPECT_THROW(Rate::FromPercent(Money("200")).Of(Currency::FromUnits(INT64_MAX)), RuntimeFailure);
}

// The exact product cut down to whole cents: toward minus infinity, so a negative product goes a cent lower.
TEST(Rate, FloorCentsOfTheExactProduct) {
    struct Case {
        const char* money;
        const char* percent;
        const char* expected;
    } const cases[] = {
        {"1234.5678", "12.3456", "152.4100"}, // 152.4148023168
        {"-250.01", "4.5", "-11.2600"},       // -11.25045
        {"100000", "10.125", "10125.0000"},   // already whole cents
        {"0.0199", "100", "0.0100"},          // the ten-thousandths below a cent go
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPattern(Rate::FromPercent(Money(c.percent)).FloorCentsOf(Money(c.money)), "0.0000"), c.expected)
            << c.money << " at " << c.percent << " %";
    }
    EXPECT_THROW(Rate::FromPercent(Money("200")).FloorCentsOf(Currency::FromUnits(INT64_MAX)), RuntimeFailure);
}

} // namespace
} // namespace purselane
