// Whatever a scenario file holds, the reader refuses it with a ScenarioError (and nothing else), or the
// calculator's window takes it: what it takes, entered and written again as the window's Ctrl+S writes it, is
// taken again to the same inputs, so saving an opened scenario never changes it.

#include "app/core/scenario_file.h"
#include "capital/core/capital_required.h"
#include "capital/core/capital_scenario.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_scenario.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_scenario.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_scenario.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_scenario.h"
#include "savings/core/savings_plan.h"
#include "savings/core/savings_scenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace purselane;

// Stops the process with abort rather than an exception, so the ScenarioError handler around the
// second opening cannot swallow a failed check and the fuzzer reports the input as a crash.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "scenario_reader_fuzz: %s\n", what);
        std::abort();
    }
}

// The inputs a window holds after opening the scenario, as its Ctrl+S writes them.
std::string Opened(const Scenario& scenario) {
    // Every opening starts from a fresh state, so the second one cannot pass by leaning on what
    // the first left behind.
    AppState state;
    state.CurrencySymbol = "$";
    const std::string& calculator = scenario.calculator;
    if (calculator == MortgageScenarioName) {
        const MortgageEntries entries = CheckedMortgageScenario(scenario);
        EnterMortgage(state, entries);
        return ScenarioText(MortgageScenarioOf(state, entries.choice));
    }
    if (calculator == SavingsScenarioName) {
        const SavingsEntries entries = CheckedSavingsScenario(scenario);
        // Mode goes in before the load, as in the program, where the main menu sets it before the
        // savings window opens.
        state.Mode = entries.compare ? SavingsMode::Comparison : SavingsMode::Single;
        LoadSavingsState(state);
        EnterSavingsPlan(state, entries.fields);
        return ScenarioText(SavingsScenarioOf(state, entries.lines));
    }
    if (calculator == CapitalScenarioName) {
        const CapitalEntries entries = CheckedCapitalScenario(scenario);
        LoadCapitalState(state);
        EnterCapital(state, entries);
        return ScenarioText(CapitalScenarioOf(state));
    }
    if (calculator == CompoundScenarioName) {
        const CompoundEntries entries = CheckedCompoundScenario(scenario);
        LoadCompoundState(state);
        // The name is held in this local and not in AppState, so the same variable has to go
        // through EnterCompound before the writer gets it.
        std::string name(CompoundLoadName);
        EnterCompound(state, entries.fields, name);
        return ScenarioText(CompoundScenarioOf(state, name, entries.lines));
    }
    if (calculator == RetirementScenarioName) {
        const RetirementEntries entries = CheckedRetirementScenario(scenario);
        LoadRetirementState(state);
        SetUpWithdrawalChoice(state, entries.choice);
        EnterRetirementValues(state, entries);
        return ScenarioText(RetirementScenarioOf(state));
    }
    // No name is compared here: whatever matched none of the branches above is checked as a 401(k)
    // scenario. A new calculator needs its own branch before this point.
    const Plan401kEntries entries = CheckedPlan401kScenario(scenario);
    LoadPlan401kState(state);
    EnterPlan401k(state, entries);
    return ScenarioText(Plan401kScenarioOf(state));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string saved;
    try {
        // Only ScenarioError is caught. Another exception type escapes the function and ends the
        // run as a finding.
        saved = Opened(ReadScenarioText(bytes));
    } catch (const ScenarioError&) {
        return 0;
    }
    try {
        // The comparison is with the saved text, not the fuzzer's bytes, because the input may
        // spell the same entries differently from the writer.
        Check(Opened(ReadScenarioText(saved)) == saved, "a saved scenario opens to other inputs");
    } catch (const ScenarioError&) {
        // Needs its own try block: a refusal of the raw input is a normal result, but a refusal of
        // text the program wrote itself is a failure.
        Check(false, "a saved scenario is refused");
    }
    return 0;
}
