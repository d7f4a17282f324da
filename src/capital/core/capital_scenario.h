#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/scenario_file.h"

#include <optional>

namespace purselane {

// The capital required window's scenario, "[purselane capital]", with the keys of purselane-calc capital:
// capital, rate and term.
inline constexpr std::string_view CapitalScenarioName = "capital";

// The three fields; a value not given keeps what the field holds.
struct CapitalEntries {
    std::optional<Currency> capital, rate;
    std::optional<int> term;
};

// The values typed into the fields, each stored as the field stores it.
void EnterCapital(AppState& state, const CapitalEntries& entries);

// The keys of a capital scenario onto entries, as if given as options at that place. A ScenarioError for an
// unknown key, a key given twice, a value its option refuses and a term beyond the field's limit.
void ReadCapitalScenario(const Scenario& scenario, CapitalEntries& entries);
// A scenario as the window opens it, read onto fresh entries.
CapitalEntries CheckedCapitalScenario(const Scenario& scenario);
ScenarioPlace CapitalScenarioPlace(const Scenario& scenario);

// The window's three fields as they stand.
Scenario CapitalScenarioOf(const AppState& state);

} // namespace purselane
