/*
 * Carries the window's choice and fields between a scenario and AppState. Reading goes through
 * RetirementEntries, so a refused scenario leaves the state untouched; EnterRetirementValues then
 * moves the entries into the slots. RetirementScenarioOf goes the other way and writes the same
 * keys.
 */
#include "retirement/core/retirement_scenario.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"

#include <array>
#include <string>

namespace purselane {

namespace {

constexpr std::array<std::string_view, 5> Keys{"choice", "invest", "rate", "drawn", "term"};
// The order matters: index 0 means percentage and 1 fixed, both when reading and when writing.
constexpr std::array<std::string_view, 2> ChoiceWords{"percentage", "fixed"};

} // namespace

// Does not apply entries.choice; the caller sets up the choice beforehand, as doing so later would
// overwrite these slots. With fixed and only drawn=1500 given, slot 1 keeps the set-up's 100,000
// and slot 3 becomes 1,500.
void EnterRetirementValues(AppState& state, const RetirementEntries& entries) {
    if (entries.invest) {
        state.InputValues(1) = *entries.invest;
    }
    if (entries.rate) {
        state.InputValues(2) = *entries.rate;
    }
    if (entries.drawn) {
        state.InputValues(3) = *entries.drawn;
    }
    if (entries.term) {
        state.InputValues(4) = Currency::FromWhole(*entries.term);
    }
}

void ReadRetirementScenario(const Scenario& scenario, RetirementEntries& entries) {
    CheckScenarioCalculator(scenario, RetirementScenarioName);
    CheckScenarioKeys(scenario, Keys);
    // Remembered until all lines are read, because term may stand before choice: "term=20"
    // followed by "choice=fixed" must be refused as well.
    const ScenarioLine* termLine = nullptr;
    for (const ScenarioLine& line : scenario.lines) {
        if (line.key == "choice") {
            entries.choice =
                ScenarioChoice(line, ChoiceWords) == 0 ? WithdrawalChoice::Percentage : WithdrawalChoice::FixedAmount;
        } else if (line.key == "invest") {
            entries.invest = ScenarioAmount(line);
        } else if (line.key == "rate") {
            entries.rate = ScenarioAmount(line);
        } else if (line.key == "drawn") {
            entries.drawn = ScenarioAmount(line);
        } else if (line.key == "term") {
            entries.term = ScenarioWhole(line);
            // The field refuses more than its limit with its message, as typing it would.
            const FieldRule& rule = FieldRuleFor(WindowName::RetireCalc, "InTerm");
            if (*entries.term > rule.limit) {
                RefuseScenarioValue(line, rule.limitMessage);
            }
            termLine = &line;
        }
    }
    // entries.choice may also come from the caller, so a scenario with a term and no choice line
    // is refused if the caller had already chosen the fixed amount.
    if (termLine != nullptr && entries.choice == WithdrawalChoice::FixedAmount) {
        RefuseScenarioValue(*termLine,
                            "only with choice=percentage (a fixed amount runs until the capital is used up)");
    }
}

// Starts from empty entries, so a scenario without a choice line means percentage.
RetirementEntries CheckedRetirementScenario(const Scenario& scenario) {
    RetirementEntries entries;
    ReadRetirementScenario(scenario, entries);
    return entries;
}

ScenarioPlace RetirementScenarioPlace(const Scenario& scenario) {
    // Called only for its checks: a bad scenario throws here, before a place is returned.
    CheckedRetirementScenario(scenario);
    return {WindowName::RetireCalc, std::nullopt, std::nullopt};
}

Scenario RetirementScenarioOf(const AppState& state) {
    Scenario scenario{std::string(RetirementScenarioName), {}};
    const bool fixed = WithdrawalChoiceOf(state) == WithdrawalChoice::FixedAmount;
    scenario.Add("choice", std::string(ChoiceWords[fixed ? 1 : 0]));
    scenario.Add("invest", ScenarioNumber(state.InputValues(1)));
    scenario.Add("rate", ScenarioNumber(state.InputValues(2)));
    scenario.Add("drawn", ScenarioNumber(state.InputValues(3)));
    // A term written with the fixed choice would be refused by ReadRetirementScenario.
    if (!fixed) {
        scenario.Add("term", std::to_string(WholeHalfEven(state.InputValues(4).ToDouble())));
    }
    return scenario;
}

} // namespace purselane
