/*
 * Carries the three capital inputs between a scenario, a set of optional entries and AppState.
 * Reading checks the calculator name and the keys first and then fills the entries; EnterCapital
 * later writes the given ones to InputValues slots 1 to 3. CapitalScenarioOf goes the other way,
 * from those slots to text.
 */
#include "capital/core/capital_scenario.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"

#include <array>
#include <string>

namespace purselane {

namespace {

constexpr std::array<std::string_view, 3> Keys{"capital", "rate", "term"};

} // namespace

void EnterCapital(AppState& state, const CapitalEntries& entries) {
    if (entries.capital) {
        state.InputValues(1) = *entries.capital;
    }
    if (entries.rate) {
        state.InputValues(2) = *entries.rate;
    }
    if (entries.term) {
        state.InputValues(3) = Currency::FromWhole(*entries.term);
    }
}

void ReadCapitalScenario(const Scenario& scenario, CapitalEntries& entries) {
    CheckScenarioCalculator(scenario, CapitalScenarioName);
    CheckScenarioKeys(scenario, Keys);
    for (const ScenarioLine& line : scenario.lines) {
        if (line.key == "capital") {
            entries.capital = ScenarioAmount(line);
        } else if (line.key == "rate") {
            entries.rate = ScenarioAmount(line);
        } else if (line.key == "term") {
            entries.term = ScenarioWhole(line);
            // Limit and message come from the InTerm field's own rule, so a scenario and the typed
            // field stay in step. A term equal to the limit passes.
            const FieldRule& rule = FieldRuleFor(WindowName::CapitalReqdCalc, "InTerm");
            if (*entries.term > rule.limit) {
                RefuseScenarioValue(line, rule.limitMessage);
            }
        }
    }
}

CapitalEntries CheckedCapitalScenario(const Scenario& scenario) {
    CapitalEntries entries;
    ReadCapitalScenario(scenario, entries);
    return entries;
}

ScenarioPlace CapitalScenarioPlace(const Scenario& scenario) {
    // Called for its checks alone: a scenario that fails them is refused before any place is
    // returned.
    CheckedCapitalScenario(scenario);
    return {WindowName::CapitalReqdCalc, std::nullopt, std::nullopt};
}

Scenario CapitalScenarioOf(const AppState& state) {
    Scenario scenario{std::string(CapitalScenarioName), {}};
    scenario.Add("capital", ScenarioNumber(state.InputValues(1)));
    scenario.Add("rate", ScenarioNumber(state.InputValues(2)));
    scenario.Add("term", std::to_string(WholeHalfEven(state.InputValues(3).ToDouble())));
    return scenario;
}

} // namespace purselane
