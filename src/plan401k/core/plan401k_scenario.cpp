/*
 * Carries the eight 401(k) inputs between a scenario and the input slots in AppState. Reading goes
 * through Plan401kEntries, where the values are checked before EnterPlan401k stores them; writing
 * takes the slots directly. Both directions walk Plan401kKeys and find each slot through its field
 * rule.
 */
#include "plan401k/core/plan401k_scenario.h"

#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "plan401k/core/plan401k.h"

#include <string>

namespace purselane {

namespace {

const FieldRule& RuleOf(std::size_t i) {
    return FieldRuleFor(Plan401kWindowName, Plan401kKeys[i].field);
}

} // namespace

void EnterPlan401k(AppState& state, const Plan401kEntries& entries) {
    for (std::size_t i = 0; i < Plan401kKeys.size(); ++i) {
        if (!entries.values[i]) {
            continue;
        }
        const FieldRule& rule = RuleOf(i);
        if (rule.slot == 8) {
            // The years take the field's own store step, so 12.5 goes into the slot as 12; the
            // other values are stored unchanged.
            StorePlan401kYears(state, entries.values[i]->ToDouble());
        } else {
            state.InputValues(rule.slot) = *entries.values[i];
        }
    }
}

// Values already in entries stay unless the scenario names their key. A refusal partway leaves the
// lines read before it in entries.
void ReadPlan401kScenario(const Scenario& scenario, Plan401kEntries& entries) {
    CheckScenarioCalculator(scenario, Plan401kScenarioName);
    std::array<std::string_view, Plan401kKeys.size()> keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = Plan401kKeys[i].key;
    }
    CheckScenarioKeys(scenario, keys);
    for (const ScenarioLine& line : scenario.lines) {
        for (std::size_t i = 0; i < Plan401kKeys.size(); ++i) {
            if (line.key != Plan401kKeys[i].key) {
                continue;
            }
            const Currency value = ScenarioAmount(line);
            const FieldRule& rule = RuleOf(i);
            // The field compares the number as typed, before it is rounded to currency.
            if (rule.limit != 0 && PlainDecimal(line.value).value_or(0) > rule.limit) {
                RefuseScenarioValue(line, rule.limitMessage);
            }
            entries.values[i] = value;
        }
    }
}

// Fills a fresh set, so a refused scenario yields no entries and its caller has nothing to store.
Plan401kEntries CheckedPlan401kScenario(const Scenario& scenario) {
    Plan401kEntries entries;
    ReadPlan401kScenario(scenario, entries);
    return entries;
}

ScenarioPlace Plan401kScenarioPlace(const Scenario& scenario) {
    // Called only for its checks, which throw on a bad scenario; the entries are dropped.
    CheckedPlan401kScenario(scenario);
    return {WindowName::Plan401KCalc, std::nullopt, std::nullopt};
}

Scenario Plan401kScenarioOf(const AppState& state) {
    Scenario scenario{std::string(Plan401kScenarioName), {}};
    for (std::size_t i = 0; i < Plan401kKeys.size(); ++i) {
        scenario.Add(std::string(Plan401kKeys[i].key), ScenarioNumber(state.InputValues(RuleOf(i).slot)));
    }
    return scenario;
}

} // namespace purselane
