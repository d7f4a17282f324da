/*
 * Turns the lines of a saved scenario into mortgage entries and writes the window's inputs back
 * out under the same keys. Reading checks the calculator name and the keys, then converts each
 * line by its key. CheckedMortgageScenario also enters the result into a throwaway state, so that
 * limits known only to the window's rules are refused with the line at fault, and
 * MortgageScenarioPlace builds on that check. List choices travel as option words in the file and
 * as the exact list texts in the program.
 */
#include "mortgage/core/mortgage_scenario.h"

#include "app/core/currency.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "mortgage/core/mortgage_options.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace purselane {

namespace {

// Each key here needs its branch in ReadMortgageScenario: the chain there has no final else, so a
// key that passes the check without one would be silently ignored.
constexpr std::array<std::string_view, 9> Keys{"loan",      "principal", "rate",    "term", "compounding",
                                               "frequency", "days",      "display", "dates"};
constexpr std::array<std::string_view, 1> Repeated{"extra"};
// The order matters: index 1 means the All display, both when reading and when writing.
constexpr std::array<std::string_view, 2> DisplayWords{"annual", "all"};

// The option words: the window's list texts, each written as one word ("biweekly-acc").
std::vector<std::string> WordsOf(const auto& choices) {
    std::vector<std::string> words;
    for (const auto& choice : choices) {
        words.push_back(OptionWord(choice.text));
    }
    return words;
}

std::string ChoiceText(const ScenarioLine& line, const auto& choices) {
    // The views point into words, so words has to live until the choice is made. The index found
    // counts in the same order as choices, which gives back the list text with its leading blanks
    // instead of the option word.
    const std::vector<std::string> words = WordsOf(choices);
    const std::vector<std::string_view> views(words.begin(), words.end());
    return std::string(choices[ScenarioChoice(line, views)].text);
}

int DaysChoiceOf(const ScenarioLine& line) {
    std::vector<std::string_view> captions;
    for (const DaysInYearOption& days : DaysInYearOptions) {
        captions.push_back(days.caption);
    }
    return static_cast<int>(ScenarioChoice(line, captions));
}

// extra=YEAR=AMOUNT: the year and the amount, each read as its option reads them.
std::pair<int, Currency> ExtraOf(const ScenarioLine& line) {
    // The split is at the first equals sign: "3=500" gives year 3 and amount 500, and any further
    // sign stays in the amount part for ScenarioAmount to judge.
    const std::size_t equals = line.value.find('=');
    if (equals == std::string::npos) {
        RefuseScenarioValue(line, "YEAR=AMOUNT expected, not " + line.value);
    }
    // Copying the whole line keeps its key and number, so a refused year or amount is still
    // reported at the right place.
    ScenarioLine year = line;
    year.value = line.value.substr(0, equals);
    ScenarioLine amount = line;
    amount.value = line.value.substr(equals + 1);
    return {ScenarioWhole(year), ScenarioAmount(amount)};
}

// The line of the additional payment for a year (the dialog refused it).
const ScenarioLine* ExtraLineOf(const Scenario& scenario, int year) {
    for (const ScenarioLine& line : scenario.lines) {
        // The key is tested first because ExtraOf refuses a value without an equals sign. The
        // extra lines were already read once by the time this runs, so splitting them again does
        // not fail.
        if (line.key == "extra" && ExtraOf(line).first == year) {
            return &line;
        }
    }
    return nullptr;
}

const ScenarioLine* LineOf(const Scenario& scenario, std::string_view key) {
    for (const ScenarioLine& line : scenario.lines) {
        if (line.key == key) {
            return &line;
        }
    }
    return nullptr;
}

// The comparison is exact, blanks included. A text that matches no choice is written as the first
// one, so the scenario still gets a word from the list.
std::string WordOf(std::string_view text, const auto& choices) {
    for (const auto& choice : choices) {
        if (choice.text == text) {
            return OptionWord(choice.text);
        }
    }
    return OptionWord(choices[0].text);
}

} // namespace

// Entries are changed line by line, so a value refused halfway leaves the earlier lines already
// applied.
void ReadMortgageScenario(const Scenario& scenario, MortgageEntries& entries) {
    CheckScenarioCalculator(scenario, MortgageScenarioName);
    CheckScenarioKeys(scenario, Keys, Repeated);
    std::map<int, int> extraLines; // year -> its line, for a year given twice
    for (const ScenarioLine& line : scenario.lines) {
        if (line.key == "loan") {
            entries.loanKind = ScenarioYesNo(line) ? LoanKindCode::Loan : LoanKindCode::Mortgage;
        } else if (line.key == "principal") {
            entries.principal = ScenarioAmount(line);
        } else if (line.key == "rate") {
            entries.rate = ScenarioAmount(line);
        } else if (line.key == "term") {
            // Stored as typed, without looking at the loan kind, so a loan line may come before or
            // after the term.
            entries.term = ScenarioWhole(line);
        } else if (line.key == "compounding") {
            entries.choice.compounding = ChoiceText(line, CompoundingChoices);
        } else if (line.key == "frequency") {
            entries.choice.frequency = ChoiceText(line, FrequencyChoices);
        } else if (line.key == "days") {
            entries.daysChoice = DaysChoiceOf(line);
        } else if (line.key == "display") {
            entries.all = ScenarioChoice(line, DisplayWords) == 1;
        } else if (line.key == "dates") {
            entries.firstDate = ScenarioDate(line);
        } else if (line.key == "extra") {
            const auto [year, amount] = ExtraOf(line);
            // An emplace on a year already there keeps the first line's number, which the message
            // then names. The map covers this call only: an amount that was in entries beforehand
            // is replaced, not refused.
            if (const auto [first, added] = extraLines.emplace(year, line.number); !added) {
                RefuseScenarioValue(line, "year " + std::to_string(year) + " given twice (first on line " +
                                              std::to_string(first->second) + ")");
            }
            entries.extras[year] = amount;
        }
    }
}

MortgageEntries CheckedMortgageScenario(const Scenario& scenario) {
    MortgageEntries entries;
    ReadMortgageScenario(scenario, entries);
    AppState trial;
    try {
        EnterMortgage(trial, entries);
    } catch (const MortgageEntryError& error) {
        const ScenarioLine* line = error.Year() != 0 ? ExtraLineOf(scenario, error.Year()) : LineOf(scenario, "term");
        RefuseScenarioValue(line != nullptr ? *line : ScenarioLine{1, "term", ""}, error.what());
    }
    return entries;
}

ScenarioPlace MortgageScenarioPlace(const Scenario& scenario) {
    const MortgageEntries entries = CheckedMortgageScenario(scenario);
    return {WindowName::MortgageCalc, entries.loanKind, std::nullopt};
}

Scenario MortgageScenarioOf(const AppState& state, const MortgageChoice& choice) {
    Scenario scenario{std::string(MortgageScenarioName), {}};
    const bool loan = state.LoanKind == LoanKindCode::Loan;
    scenario.Add("loan", ScenarioYesNoText(loan));
    scenario.Add("principal", ScenarioNumber(state.InputValues(1)));
    scenario.Add("rate", ScenarioNumber(state.InputValues(2)));
    // The term as the field shows it: whole years, or the loan's months.
    const double years = state.InputValues(3).ToDouble();
    // Rounding removes what the four decimals of the slot add: 4.1667 x 12 = 50.0004 is written as
    // 50.
    scenario.Add("term", std::to_string(WholeHalfEven(loan ? years * 12.0 : years)));
    scenario.Add("compounding", WordOf(choice.compounding, CompoundingChoices));
    scenario.Add("frequency", WordOf(choice.frequency, FrequencyChoices));
    scenario.Add("days", std::string(DaysInYearOptions.at(static_cast<std::size_t>(state.DaysChoice)).caption));
    scenario.Add("display", std::string(DisplayWords[state.Mode == MortgageDisplay::All ? 1 : 0]));
    if (state.ShowDates == Flag::On) {
        scenario.Add("dates", FormatIsoDate(state.FirstPaymentDate));
    }
    // Amounts kept for years past the present term are left out, since reading them back would be
    // refused. The second limit keeps the index inside the table.
    for (int year = 1; year <= ExtraPaymentYearsOf(state) && year <= state.ExtraPayments.Upper(2); ++year) {
        if (state.ExtraPayments(2, year) > Currency()) {
            scenario.Add("extra", std::to_string(year) + "=" + ScenarioNumber(state.ExtraPayments(2, year)));
        }
    }
    return scenario;
}

} // namespace purselane
