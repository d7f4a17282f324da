/*
 * Works out what equal deposits through a year come to at its end, and what that sum is worth at
 * its start. The arithmetic runs in 128-bit integers on Currency's ten-thousandths and rounds at
 * chosen steps. ComputeYearDeposit calls the two calculations in order, as the second takes the
 * already rounded result of the first, and returns texts ready to show.
 */
#include "savings/core/year_deposit.h"

#include "app/core/calculator_message.h"
#include "app/core/exact_integer.h"
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

namespace purselane {

namespace {

// A typed percentage's ten-thousandths are millionths of one.
constexpr __int128 PercentUnitsPerOne = 1000000;

Currency FromUnitsChecked(__int128 units) {
    return Currency::FromUnits(exact::CheckedUnits(units));
}

} // namespace

std::string_view InvestedCaption(Invested invested) {
    switch (invested) {
    case Invested::Quarterly:
        return "Quarterly";
    case Invested::Semiannually:
        return "Semiannually";
    case Invested::Monthly:
        break;
    }
    return "Monthly";
}

// The first deposit earns a full year and the last one period, which adds up to (k + 1) / 2 years
// of interest on D. Monthly deposits of 100 at 6 percent earn 100 x 0.06 x 6.5 = 39.00, so the
// result is 1,239.00.
Currency YearAmountOf(Currency deposit, Currency ratePercent, Invested invested) {
    const __int128 k = static_cast<int>(invested);
    const __int128 d = deposit.Units();
    // The interest D x rate x (k + 1) / 2 in ten-thousandths, rounded once; k x D is already whole currency.
    const __int128 interest = exact::DivideHalfEven(
        exact::CheckedProduct(exact::CheckedProduct(d, ratePercent.Units()), k + 1), 2 * PercentUnitsPerOne);
    const Currency amount = FromUnitsChecked(exact::CheckedProduct(d, k) + interest);
    // Half up to whole cents: floor(amount x 100 + 0.5) / 100.
    const __int128 cents = exact::FloorDivide(static_cast<__int128>(amount.Units()) + 50, 100);
    // Back from cents to ten-thousandths: 1,239.0050 became 123,901 cents and returns as 1,239.01.
    return FromUnitsChecked(cents * 100);
}

Currency StartOfYearWorth(Currency yearAmount, Currency ratePercent) {
    // amount / (1 + R / 1,000,000) in cents: amount x 1,000,000 / ((1,000,000 + R) x 100).
    const __int128 divisor = exact::CheckedProduct(PercentUnitsPerOne + ratePercent.Units(), 100);
    // A rate of -100 percent makes the divisor 0, and a lower one makes it negative.
    if (divisor <= 0) {
        throw RuntimeFailure("Division by zero");
    }
    // For 1,239.00 at 6 percent this is 1,239 / 1.06 = 1,168.867..., rounded to 116,887 cents.
    const __int128 cents =
        exact::DivideHalfEven(exact::CheckedProduct(yearAmount.Units(), PercentUnitsPerOne), divisor);
    return FromUnitsChecked(cents * 100);
}

YearDepositResult ComputeYearDeposit(const AppState& state, Invested invested) {
    YearDepositResult result;
    const Currency rate = state.InputValues(7);
    // Leaves both computed false and the error texts empty, which is how the caller tells a zero
    // rate from a failure.
    if (rate == Currency()) {
        return result;
    }
    try {
        result.YearAmount = YearAmountOf(state.InputValues(8), rate, invested);
        result.InsertAmount = StartOfYearWorth(result.YearAmount, rate);
    } catch (const RuntimeFailure&) {
        const CalculatorMessage wrong = WrongEntryMessage();
        result.errorTitle = wrong.title;
        result.errorText = wrong.text;
        return result;
    }
    result.computed = true;
    result.ResultAnt = RightJustifyValue(state.CurrencySymbol + FormatPattern(result.YearAmount, "####,,###.00"), 13);
    result.InsertNote = "Insert puts in " + state.CurrencySymbol + FormatPattern(result.InsertAmount, "####,,###.00") +
                        ", its worth at the start of the year";
    return result;
}

std::string InsertYearAmount(AppState& state, Currency amount) {
    state.InputValues(2) = amount;
    return FieldDisplayText(FieldRuleFor("SavingsCalc", "InInvest"), amount, state.CurrencySymbol);
}

void LeaveYearDeposit(AppState& state) {
    // With the rate back at 0, the computation the dialog runs on opening shows nothing.
    state.InputValues(8) = Currency();
    state.InputValues(7) = Currency();
}

} // namespace purselane
