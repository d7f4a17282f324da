#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/scenario_file.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace purselane {

// The annual compound growth window's scenario, "[purselane compound]", with the keys of purselane-calc
// compound: the fields cost, value, term and name, and one line=COST,VALUE,TERM[,NAME] per line in the grid,
// in order (the name is all that follows the third comma).
inline constexpr std::string_view CompoundScenarioName = "compound";

// What the fields hold; a value not given keeps what the field holds.
struct CompoundLineEntries {
    std::optional<Currency> cost, value;
    std::optional<int> term;
    std::optional<std::string> name;
    int fileLine = 0; // a line's line in a scenario file
};

struct CompoundEntries {
    CompoundLineEntries fields;
    std::vector<CompoundLineEntries> lines; // the lines of the grid, in the order they were calculated
};

// The values typed into the fields: the three figures stored as the fields store them, the name into `name`
// (the text of NamInv).
void EnterCompound(AppState& state, const CompoundLineEntries& entries, std::string& name);
// The fields as they stand: the three slots and the name.
CompoundLineEntries CompoundFieldsOf(const AppState& state, std::string_view name);

// The keys of a compound scenario onto entries, as if given as options at that place: a value replaces the
// one in `entries`, a line is added. A ScenarioError for an unknown key, a key given twice, a value its option
// refuses, a term beyond the field's limit and a name the field does not take.
void ReadCompoundScenario(const Scenario& scenario, CompoundEntries& entries);
// A scenario as the window opens it: read onto fresh entries, and its lines calculated one after the other as
// the window's Calculate adds them, so a line the calculation refuses ("All three boxes must contain
// figures", "Limit of 22 entries") is refused with its message, naming its line.
CompoundEntries CheckedCompoundScenario(const Scenario& scenario);
ScenarioPlace CompoundScenarioPlace(const Scenario& scenario);

// The window's inputs: its fields and the lines in its grid (each line's fields as they were at its
// Calculate).
Scenario CompoundScenarioOf(const AppState& state, std::string_view name, std::span<const CompoundLineEntries> lines);

} // namespace purselane
