#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/scenario_file.h"
#include "retirement/core/retirement_options.h"

#include <optional>

namespace purselane {

// The retirement income window's scenario, "[purselane retirement]", with the keys of purselane-calc
// retirement: choice (percentage or fixed), invest, rate, drawn (the percentage drawn each year, or the
// fixed monthly amount) and, with the percentage choice only, term.
inline constexpr std::string_view RetirementScenarioName = "retirement";

// The withdrawal choice and the fields; a value not given keeps what the choice's set-up puts there.
struct RetirementEntries {
    WithdrawalChoice choice = WithdrawalChoice::Percentage;
    std::optional<Currency> invest, rate, drawn;
    std::optional<int> term;
};

// The values typed into the fields after the choice was made (SetUpWithdrawalChoice), each stored as the
// field stores it.
void EnterRetirementValues(AppState& state, const RetirementEntries& entries);

// The keys of a retirement scenario onto entries, as if given as options at that place. A ScenarioError for
// an unknown key, a key given twice, a value its option refuses, a term beyond the field's limit and a term
// with the fixed amount choice.
void ReadRetirementScenario(const Scenario& scenario, RetirementEntries& entries);
RetirementEntries CheckedRetirementScenario(const Scenario& scenario);
ScenarioPlace RetirementScenarioPlace(const Scenario& scenario);

// The window's choice and fields as they stand (no term with the fixed amount choice, which hides it).
Scenario RetirementScenarioOf(const AppState& state);

} // namespace purselane
