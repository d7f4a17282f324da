#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/scenario_file.h"

#include <array>
#include <optional>
#include <string_view>

namespace purselane {

// The 401(k) window's scenario, "[purselane plan401k]", with the keys of purselane-calc plan401k, one for each
// field: balance, salary, contrib, company, raise, return, inflation and years.
inline constexpr std::string_view Plan401kScenarioName = "plan401k";

// The keys in the order of the window's fields (Plan401kFields), each with the field it types into.
struct Plan401kKey {
    std::string_view key;
    std::string_view field;
};
inline constexpr std::array<Plan401kKey, 8> Plan401kKeys{{
    {"balance", "InCurrBal"},
    {"salary", "InCurrSal"},
    {"contrib", "InCntrbRate"},
    {"company", "InCompRate"},
    {"raise", "InAnnSalRaise"},
    {"return", "InRetnRate"},
    {"inflation", "InInflRate"},
    {"years", "InNumYears"},
}};

// The eight fields in that order; a value not given keeps what the field holds.
struct Plan401kEntries {
    std::array<std::optional<Currency>, Plan401kKeys.size()> values;
};

// The values typed into the fields, each stored as leaving the field stores it (the years as whole years, a
// half to the even number).
void EnterPlan401k(AppState& state, const Plan401kEntries& entries);

// The keys of a 401(k) scenario onto entries, as if given as options at that place. A ScenarioError for an
// unknown key, a key given twice, a value its option refuses and years beyond the field's limit.
void ReadPlan401kScenario(const Scenario& scenario, Plan401kEntries& entries);
Plan401kEntries CheckedPlan401kScenario(const Scenario& scenario);
ScenarioPlace Plan401kScenarioPlace(const Scenario& scenario);

// The window's eight fields as they stand.
Scenario Plan401kScenarioOf(const AppState& state);

} // namespace purselane
