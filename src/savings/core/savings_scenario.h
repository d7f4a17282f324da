#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/scenario_file.h"

#include <optional>
#include <span>
#include <vector>

namespace purselane {

// The savings window's scenario, "[purselane savings]", with the keys of purselane-calc savings: compare (yes
// for the comparison window), the six fields lump, annual, increase, rate, inflation and term, and in a
// comparison one line=LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM per line in the grid, in order. The
// investments-during-the-year dialog keeps nothing once it is closed: what its Insert put in is the annual
// amount.
inline constexpr std::string_view SavingsScenarioName = "savings";

// The six inputs of a plan, by field; a value not given keeps what the field holds.
struct SavingsPlanEntries {
    std::optional<Currency> lump, annual, increase, rate, inflation;
    std::optional<int> term;
    int fileLine = 0; // a comparison line's line in a scenario file
};

struct SavingsEntries {
    bool compare = false;
    SavingsPlanEntries fields;
    std::vector<SavingsPlanEntries> lines; // the comparison lines, in the order they were calculated
};

// The plan's values typed into the fields: each stored as the field stores it.
void EnterSavingsPlan(AppState& state, const SavingsPlanEntries& entries);
// The six fields as they stand (slots 1 to 6).
SavingsPlanEntries SavingsPlanOf(const AppState& state);

// The keys of a savings scenario onto entries, in file order, as if given as options at that place: a value
// replaces the one in `entries`, a line is added. A ScenarioError for an unknown key, a key given twice, a
// value its option refuses, a term beyond the field's limit and a line without compare=yes.
void ReadSavingsScenario(const Scenario& scenario, SavingsEntries& entries);
// A scenario as the window opens it: read onto fresh entries, and its comparison lines calculated one after
// the other as the window's Calculate adds them, so a line the calculation stops at ("Limit is 22 entries")
// is refused with its message, naming its line.
SavingsEntries CheckedSavingsScenario(const Scenario& scenario);
// Checked, and where it opens: the savings window, for one plan or for comparisons.
ScenarioPlace SavingsScenarioPlace(const Scenario& scenario);

// The window's inputs: the Mode, the six fields, and the comparison lines in the grid (each line's fields
// as they were at its Calculate).
Scenario SavingsScenarioOf(const AppState& state, std::span<const SavingsPlanEntries> lines);

} // namespace purselane
