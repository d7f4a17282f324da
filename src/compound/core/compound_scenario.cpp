/*
 * Translates between scenario text and the inputs of the compound calculator: one set of single
 * fields, and a list of complete lines. Reading checks the keys, parses each value and collects
 * both kinds in CompoundEntries. CheckedCompoundScenario goes further and calculates the lines on
 * a state of its own, so a line the calculator would refuse is reported with its place in the
 * file. CompoundScenarioOf writes the same form back.
 */
#include "compound/core/compound_scenario.h"

#include "app/core/calculator_message.h"
#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "compound/core/compound_growth.h"

#include <array>

namespace purselane {

namespace {

constexpr std::array<std::string_view, 4> Keys{"cost", "value", "term", "name"};
// Kept apart from Keys because a scenario holds one such entry for each line of the list.
constexpr std::array<std::string_view, 1> Repeated{"line"};

// Years as the InTerm field takes them: more than 50 is refused with the field's message.
int TermOf(const ScenarioLine& line) {
    const int years = ScenarioWhole(line);
    const FieldRule& rule = FieldRuleFor(WindowName::FindCompoundCalc, "InTerm");
    if (years > rule.limit) {
        RefuseScenarioValue(line, rule.limitMessage);
    }
    return years;
}

std::string NameOf(const ScenarioLine& line, const std::string& name) {
    // Compares the name with its cleaned form, so a name that would be shortened or lose a
    // character is refused, not silently changed.
    if (CompoundNameText(name) != name) {
        RefuseScenarioValue(line, "at most 25 characters, without a double quote");
    }
    return name;
}

// line=COST,VALUE,TERM[,NAME]: the name is what follows the third comma, commas included; none is an empty name.
CompoundLineEntries LineOf(const ScenarioLine& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t comma = line.value.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(line.value.substr(start));
            // One past the end marks that no third comma was found. For "1000,2000,5" start
            // becomes 12 with a size of 11, so the name is not cut out; for "1000,2000,5," start
            // equals the size and substr gives an empty name.
            start = line.value.size() + 1;
            break;
        }
        parts.push_back(line.value.substr(start, comma - start));
        start = comma + 1;
    }
    if (parts.size() < 3) {
        RefuseScenarioValue(line, "COST,VALUE,TERM[,NAME] expected, not " + line.value);
    }
    // Each part keeps the number and key of the whole line, so the checks for single keys can be
    // reused and a refusal still points to the right line.
    const auto part = [&line, &parts](std::size_t i) { return ScenarioLine{line.number, line.key, parts[i]}; };
    CompoundLineEntries e;
    e.cost = ScenarioAmount(part(0));
    e.value = ScenarioAmount(part(1));
    e.term = TermOf(part(2));
    e.name = start <= line.value.size() ? NameOf(line, line.value.substr(start)) : std::string();
    e.fileLine = line.number;
    return e;
}

// Needs cost, value, term and name all set, as LineOf and CompoundFieldsOf leave them. The name
// goes last because it may contain commas.
std::string LineText(const CompoundLineEntries& e) {
    std::string text = ScenarioNumber(*e.cost) + "," + ScenarioNumber(*e.value) + "," + std::to_string(*e.term);
    if (!e.name->empty()) {
        text += "," + *e.name;
    }
    return text;
}

} // namespace

void EnterCompound(AppState& state, const CompoundLineEntries& entries, std::string& name) {
    if (entries.cost) {
        state.InputValues(1) = *entries.cost;
    }
    if (entries.value) {
        state.InputValues(2) = *entries.value;
    }
    if (entries.term) {
        state.InputValues(3) = Currency::FromWhole(*entries.term);
    }
    // LineOf sets an empty name where none was given, so a line without a name clears the one
    // before it.
    if (entries.name) {
        name = *entries.name;
    }
}

CompoundLineEntries CompoundFieldsOf(const AppState& state, std::string_view name) {
    return {state.InputValues(1), state.InputValues(2), WholeHalfEven(state.InputValues(3).ToDouble()),
            CompoundNameText(name)};
}

void ReadCompoundScenario(const Scenario& scenario, CompoundEntries& entries) {
    CheckScenarioCalculator(scenario, CompoundScenarioName);
    CheckScenarioKeys(scenario, Keys, Repeated);
    for (const ScenarioLine& line : scenario.lines) {
        CompoundLineEntries& f = entries.fields;
        if (line.key == "cost") {
            f.cost = ScenarioAmount(line);
        } else if (line.key == "value") {
            f.value = ScenarioAmount(line);
        } else if (line.key == "term") {
            f.term = TermOf(line);
        } else if (line.key == "name") {
            f.name = NameOf(line, line.value);
        } else if (line.key == "line") {
            entries.lines.push_back(LineOf(line));
        }
    }
}

CompoundEntries CheckedCompoundScenario(const Scenario& scenario) {
    CompoundEntries entries;
    ReadCompoundScenario(scenario, entries);
    // The trial state keeps the caller's list untouched. Its currency symbol only reaches texts
    // that are thrown away.
    AppState trial;
    trial.CurrencySymbol = "$";
    LoadCompoundState(trial);
    Integer entryCount = 0;
    std::string name(CompoundLoadName);
    // Lines run in file order because RowCount builds up: a 23rd line fails with the limit of 22,
    // and a zero cost fails here although it can be read as an amount. The single fields are not
    // calculated.
    for (const CompoundLineEntries& line : entries.lines) {
        EnterCompound(trial, line, name);
        ResetCompound(trial, entryCount, false);
        const CompoundResult result = CalculateCompound(trial, entryCount, name);
        if (!result.completed) {
            const std::string message =
                result.messages.empty() ? WrongEntryMessage().text : result.messages.back().text;
            RefuseScenarioValue({line.fileLine, "line", ""}, message);
        }
    }
    return entries;
}

ScenarioPlace CompoundScenarioPlace(const Scenario& scenario) {
    CheckedCompoundScenario(scenario);
    return {WindowName::FindCompoundCalc, std::nullopt, std::nullopt};
}

Scenario CompoundScenarioOf(const AppState& state, std::string_view name, std::span<const CompoundLineEntries> lines) {
    Scenario scenario{std::string(CompoundScenarioName), {}};
    // CompoundFieldsOf fills all four values, which the dereferences below rely on.
    const CompoundLineEntries fields = CompoundFieldsOf(state, name);
    scenario.Add("cost", ScenarioNumber(*fields.cost));
    scenario.Add("value", ScenarioNumber(*fields.value));
    scenario.Add("term", std::to_string(*fields.term));
    scenario.Add("name", *fields.name);
    for (const CompoundLineEntries& line : lines) {
        scenario.Add("line", LineText(line));
    }
    return scenario;
}

} // namespace purselane
