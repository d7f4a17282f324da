#include "app/core/app_state.h"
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

// The cent rule rounds each amount once, to the nearest cent, a tie to the even cent: never through the
// ten-thousandths first (0.00505 would go to 0.0050 and then to 0.00; it is 0.01).
TEST(AmountRule, CentsRoundOnceTiesToEven) {
    struct Case {
        const char* money;
        const char* percent;
        const char* cents; // money x percent / 100 to the cent
        const char* exact; // the same to four decimals, as without the rule
    } const cases[] = {
        {"0.0101", "50", "0.0100", "0.0050"},  // 0.00505: above the half, though its four decimals are a tie
        {"0.01", "50", "0.0000", "0.0050"},    // 0.005: a tie, to the even 0.00
        {"0.03", "50", "0.0200", "0.0150"},    // 0.015: a tie, to the even 0.02
        {"-0.03", "50", "-0.0200", "-0.0150"}, // the same below zero
        {"100000", "10.125", "10125.0000", "10125.0000"},
    };
    const AmountRule cents(true);
    const AmountRule exact;
    for (const Case& c : cases) {
        const Rate rate = Rate::FromPercent(Money(c.percent));
        EXPECT_EQ(FormatPattern(cents.Of(rate, Money(c.money)), "0.0000"), c.cents) << c.money << " at " << c.percent;
        EXPECT_EQ(FormatPattern(exact.Of(rate, Money(c.money)), "0.0000"), c.exact) << c.money << " at " << c.percent;
    }
    // The mortgage's eight-decimal factor: 99,851.82 x 0.00843750 = 842.49973125.
    const Rate factor = Rate::FromDecimal(0.0084375, 8);
    EXPECT_EQ(FormatPattern(cents.Of(factor, Money("99851.82")), "0.0000"), "842.5000");
    EXPECT_EQ(FormatPattern(exact.Of(factor, Money("99851.82")), "0.0000"), "842.4997");
    // Stored amounts: ten-thousandths below and at the half cent, and products of two amounts.
    EXPECT_EQ(cents.Store(Currency::FromUnits(123450)).Units(), 123400);
    EXPECT_EQ(cents.Store(Currency::FromUnits(123550)).Units(), 123600);
    EXPECT_EQ(cents.Store(Currency::FromUnits(123451)).Units(), 123500);
    EXPECT_EQ(cents.Store(Currency::FromUnits(-123451)).Units(), -123500);
    EXPECT_EQ(exact.Store(Currency::FromUnits(123451)).Units(), 123451);
    EXPECT_EQ(cents.Store(12.345).Units(), 123400); // the double nearest 12.345 is below it
    EXPECT_EQ(cents.Store(0.125).Units(), 1200);    // a tie held exactly, to the even cent
    EXPECT_EQ(exact.Store(0.125).Units(), 1250);
    // 97,491.53 x 0.0080 = 779.93224; 0.0005 x 0.0100 is far below a cent.
    EXPECT_EQ(cents.Times(Money("97491.53"), Money("0.008")).Units(), 7799300);
    EXPECT_EQ(exact.Times(Money("97491.53"), Money("0.008")).Units(), 7799322);
    EXPECT_THROW(cents.Of(Rate::FromPercent(Money("200")), Currency::FromUnits(INT64_MAX)), RuntimeFailure);
    EXPECT_THROW(cents.Store(1e300), RuntimeFailure);
}

// The switch the calculations read: the preference in AppState, off unless the user turned it on.
TEST(AmountRule, FollowsThePreference) {
    AppState state;
    EXPECT_FALSE(AmountRule::Of(state).Cents());
    state.CentRounding = Flag::On;
    EXPECT_TRUE(AmountRule::Of(state).Cents());
}

} // namespace
} // namespace purselane
