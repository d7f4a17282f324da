/*
 * Turns savings scenarios into plan entries and back. Reading checks the calculator name and the
 * keys, parses each line into optional values and refuses comparison lines unless compare is yes.
 * The checked read then runs the comparison lines through CalculateSavings on a trial state, so
 * the caller's state is not touched. Writing goes the other way, from the input slots and the kept
 * comparison lines to scenario lines. EnterSavingsPlan and SavingsPlanOf hold the same mapping
 * between fields and slots and must change together.
 */
#include "savings/core/savings_scenario.h"

#include "app/core/calculator_message.h"
#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "savings/core/savings_plan.h"

#include <array>
#include <string>

namespace purselane {

namespace {

// Listed apart from Repeated because these keys may stand once each, while a comparison has one
// "line" per entry.
constexpr std::array<std::string_view, 7> Keys{"compare", "lump", "annual", "increase", "inflation", "rate", "term"};
constexpr std::array<std::string_view, 1> Repeated{"line"};

// Years as the InTerm field takes them: more than 50 is refused with the field's message.
int TermOf(const ScenarioLine& line) {
    const int years = ScenarioWhole(line);
    const FieldRule& rule = FieldRuleFor(WindowName::SavingsCalc, "InTerm");
    // The limit itself passes: with a limit of 50, a term of 50 is taken and 51 is refused.
    if (years > rule.limit) {
        RefuseScenarioValue(line, rule.limitMessage);
    }
    return years;
}

// line=LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM: each part read as its key reads it.
SavingsPlanEntries LineOf(const ScenarioLine& line) {
    // The loop cuts at each comma and the push after it adds the rest, so empty parts are kept:
    // "1,,2" gives "1", "" and "2".
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = line.value.find(',', start)) != std::string::npos; start = at + 1) {
        parts.push_back(line.value.substr(start, at - start));
    }
    parts.push_back(line.value.substr(start));
    // The count has to be right before the parts are read by index below.
    if (parts.size() != 6) {
        RefuseScenarioValue(line, "LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM expected, not " + line.value);
    }
    // Each part goes to its reader under the file line's own number and key, so a refused part
    // still points to the line it came from.
    const auto part = [&line, &parts](std::size_t i) { return ScenarioLine{line.number, line.key, parts[i]}; };
    SavingsPlanEntries e;
    e.lump = ScenarioAmount(part(0));
    e.annual = ScenarioAmount(part(1));
    e.increase = ScenarioSignedAmount(part(2));
    e.rate = ScenarioAmount(part(3));
    e.inflation = ScenarioSignedAmount(part(4));
    e.term = TermOf(part(5));
    // Kept for CheckedSavingsScenario, which may refuse the line long after it was parsed.
    e.fileLine = line.number;
    return e;
}

// Writes the parts in the order LineOf reads them. All six values must be present, as they are in
// entries from SavingsPlanOf.
std::string LineText(const SavingsPlanEntries& e) {
    return ScenarioNumber(*e.lump) + "," + ScenarioNumber(*e.annual) + "," + ScenarioNumber(*e.increase) + "," +
           ScenarioNumber(*e.rate) + "," + ScenarioNumber(*e.inflation) + "," + std::to_string(*e.term);
}

} // namespace

// The slots do not follow the order of the struct or of a scenario line: increase is third there
// but goes to slot 6, and rate goes to slot 3. Entries from LineOf have all six values, so nothing
// carries over from one comparison line to the next.
void EnterSavingsPlan(AppState& state, const SavingsPlanEntries& e) {
    const auto put = [&state](int slot, const std::optional<Currency>& value) {
        if (value) {
            state.InputValues(slot) = *value;
        }
    };
    put(1, e.lump);
    put(2, e.annual);
    put(3, e.rate);
    if (e.term) {
        state.InputValues(4) = Currency::FromWhole(*e.term);
    }
    put(5, e.inflation);
    put(6, e.increase);
}

SavingsPlanEntries SavingsPlanOf(const AppState& state) {
    const Table<Currency>& in = state.InputValues;
    // Filled by position as lump, annual, increase, rate, inflation and term, hence slots 1, 2, 6,
    // 3, 5 and 4. fileLine stays 0, since these values come from no file.
    return {in(1), in(2), in(6), in(3), in(5), WholeHalfEven(in(4).ToDouble())};
}

void ReadSavingsScenario(const Scenario& scenario, SavingsEntries& entries) {
    CheckScenarioCalculator(scenario, SavingsScenarioName);
    CheckScenarioKeys(scenario, Keys, Repeated);
    const ScenarioLine* firstLine = nullptr;
    for (const ScenarioLine& line : scenario.lines) {
        SavingsPlanEntries& f = entries.fields;
        if (line.key == "compare") {
            entries.compare = ScenarioYesNo(line);
        } else if (line.key == "lump") {
            f.lump = ScenarioAmount(line);
        } else if (line.key == "annual") {
            f.annual = ScenarioAmount(line);
        } else if (line.key == "increase") {
            f.increase = ScenarioSignedAmount(line);
        } else if (line.key == "rate") {
            f.rate = ScenarioAmount(line);
        } else if (line.key == "inflation") {
            f.inflation = ScenarioSignedAmount(line);
        } else if (line.key == "term") {
            f.term = TermOf(line);
        } else if (line.key == "line") {
            entries.lines.push_back(LineOf(line));
            // The first line is the one named if the check after the loop fails.
            firstLine = firstLine != nullptr ? firstLine : &line;
        }
    }
    // Waits for the end of the loop because compare=yes may stand below the lines in the file.
    if (firstLine != nullptr && !entries.compare) {
        RefuseScenarioValue(*firstLine, "only with compare=yes");
    }
}

SavingsEntries CheckedSavingsScenario(const Scenario& scenario) {
    SavingsEntries entries;
    ReadSavingsScenario(scenario, entries);
    AppState trial;
    trial.CurrencySymbol = "$";
    trial.Mode = entries.compare ? SavingsMode::Comparison : SavingsMode::Single;
    LoadSavingsState(trial);
    SavingsLines lines;
    for (const SavingsPlanEntries& line : entries.lines) {
        EnterSavingsPlan(trial, line);
        // The same lines object goes through the whole loop, so each calculation adds to those
        // before it and a limit on their number is met here as in the window.
        const SavingsResult result = CalculateSavings(trial, lines);
        if (!result.completed) {
            const std::string message =
                result.messages.empty() ? WrongEntryMessage().text : result.messages.back().text;
            RefuseScenarioValue({line.fileLine, "line", ""}, message);
        }
    }
    return entries;
}

// Runs the full check, so a scenario with a line that cannot be calculated is refused before a
// place is returned.
ScenarioPlace SavingsScenarioPlace(const Scenario& scenario) {
    const SavingsEntries entries = CheckedSavingsScenario(scenario);
    return {WindowName::SavingsCalc, std::nullopt, entries.compare ? SavingsMode::Comparison : SavingsMode::Single};
}

// Comparison lines belong with SavingsMode::Comparison: written beside a compare=no they would be
// refused on reading. A comparison without lines is written with its six fields alone, which
// reading accepts.
Scenario SavingsScenarioOf(const AppState& state, std::span<const SavingsPlanEntries> lines) {
    Scenario scenario{std::string(SavingsScenarioName), {}};
    const SavingsPlanEntries fields = SavingsPlanOf(state);
    scenario.Add("compare", ScenarioYesNoText(state.Mode == SavingsMode::Comparison));
    scenario.Add("lump", ScenarioNumber(*fields.lump));
    scenario.Add("annual", ScenarioNumber(*fields.annual));
    scenario.Add("increase", ScenarioNumber(*fields.increase));
    scenario.Add("rate", ScenarioNumber(*fields.rate));
    scenario.Add("inflation", ScenarioNumber(*fields.inflation));
    scenario.Add("term", std::to_string(*fields.term));
    for (const SavingsPlanEntries& line : lines) {
        scenario.Add("line", LineText(line));
    }
    return scenario;
}

} // namespace purselane
