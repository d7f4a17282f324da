/*
 * Supplies the window's fixed texts and lists, and writes its starting values into AppState.
 * LoadRetirementState has to run first, because it allocates the slots that SetUpWithdrawalChoice
 * fills. Both store a value in its slot before asking Shown for the text, so the field text and
 * the number used in the calculation come from the same place. Mode carries the choice from there
 * on, and WithdrawalChoiceOf reads it back.
 */
#include "retirement/core/retirement_options.h"

#include "app/core/calculator_state.h"
#include "app/core/field_rules.h"

namespace purselane {

namespace {

constexpr std::string_view WindowName = "RetireCalc";
constexpr std::string_view PercentageLabel4 = " Annual Income Withdrawn  as a (%) of Current Value.";
constexpr std::string_view FixedAmountLabel4 = " Monthly Amount of Cash     Withdrawn.";

// Formats what the slot holds at the time of the call, so the slot must be written first. The
// variant picks the field rule, not Mode; an empty variant serves the fields that have a single
// form.
std::string Shown(AppState& state, std::string_view field, std::string_view variant, int slot) {
    return FieldDisplayText(FieldRuleFor(WindowName, field, variant), state.InputValues(slot), state.CurrencySymbol);
}

} // namespace

const std::array<std::string_view, 6> RetireInvestList{"500000", "600000", "700000", "800000", "900000", "1000000"};
const std::array<std::string_view, 5> RetireRateList{"10", "12.5 ", "15", "17.5 ", "20"};
const std::array<std::string_view, 5> RetireDrawnPercentList{"10", "12.5", "15", "17.5", "20"};
const std::array<std::string_view, 4> RetireDrawnAmountList{"1000", "2000", "3000", "4000"};
const std::array<std::string_view, 5> RetireTermList{"10", "15", "20", "25", "30"};
const std::array<std::string_view, 4> RetireGridHeaders{" Year Number", "   Interest/Growth    Compounded",
                                                        "   Annual Income     Withdrawn",
                                                        "       Current         Value"};

GridSetup RetireGridSetup() {
    return {.rows = 25,
            .headerHeightTwips = 500,
            .columns = {{RetireGridHeaders[0], 300, CellAlign::Centre},
                        {RetireGridHeaders[1], 1350},
                        {RetireGridHeaders[2], 1410},
                        {RetireGridHeaders[3], 1450}}};
}

// Every Mode other than FixedAmount counts as Percentage, so there is an answer even before a
// choice was set up.
WithdrawalChoice WithdrawalChoiceOf(const AppState& state) {
    return state.Mode == RetireChoice::FixedAmount ? WithdrawalChoice::FixedAmount : WithdrawalChoice::Percentage;
}

RetirementLoad LoadRetirementState(AppState& state) {
    // The first index is the column and the second the row: the interest of year 7 is at (2, 7).
    state.WorkTable.Allocate2(5, 362);
    state.InputValues.Allocate(5);
    state.ReportPages.Allocate(3);
    state.HelpShown = Flag::Off;
    // Slots 3 and 4 are not filled here; their meaning or use depends on the choice, so
    // SetUpWithdrawalChoice sets them.
    state.InputValues(1) = Currency::FromWhole(500000);
    state.InputValues(2) = Currency::FromWhole(10);
    return RetirementLoad{Shown(state, "InInvest", "", 1), Shown(state, "InRate", "", 2)};
}

void LeaveRetirementState(AppState& state) {
    LeaveCalculatorState(state);
}

WithdrawalChoiceSetup SetUpWithdrawalChoice(AppState& state, WithdrawalChoice choice) {
    WithdrawalChoiceSetup setup;
    setup.choice = choice;
    state.Mode = RetireChoice::Percentage;
    if (choice == WithdrawalChoice::Percentage) {
        setup.label4 = PercentageLabel4;
        setup.termShown = true;
        setup.rateDrawnVariant = "Percentage";
        state.InputValues(3) = Currency::FromWhole(8);
        state.InputValues(4) = Currency::FromWhole(20);
        // The vectors copy views, not characters. The views point at string literals, so the
        // returned setup stays valid.
        setup.rateDrawnList.assign(RetireDrawnPercentList.begin(), RetireDrawnPercentList.end());
        setup.termList.assign(RetireTermList.begin(), RetireTermList.end());
        setup.rateDrawnText = Shown(state, "InRateDrawn", setup.rateDrawnVariant, 3);
        setup.termText = Shown(state, "InTerm", "", 4);
    } else {
        setup.label4 = FixedAmountLabel4;
        setup.termShown = false;
        setup.rateDrawnVariant = "Fixed Amount";
        // This replaces whatever slot 1 held, and the Percentage branch does not put it back:
        // after load (500,000), Fixed Amount and then Percentage, slot 1 is still 100,000, while
        // slots 3 and 4 are 8 and 20 again.
        state.InputValues(1) = Currency::FromWhole(100000);
        state.InputValues(3) = Currency::FromWhole(1000);
        setup.rateDrawnList.assign(RetireDrawnAmountList.begin(), RetireDrawnAmountList.end());
        setup.investText = Shown(state, "InInvest", "", 1);
        setup.rateDrawnText = Shown(state, "InRateDrawn", setup.rateDrawnVariant, 3);
        state.Mode = RetireChoice::FixedAmount;
    }
    state.FieldDirty = Flag::Off;
    return setup;
}

} // namespace purselane
