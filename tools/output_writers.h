#pragma once

#include "arg_reader.h"

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"
#include "app/core/plain_copy.h"
#include "app/core/scenario_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace purselane::calc {

// The output forms every subcommand offers.
enum class Format { Report, Csv, Json };

// The options every calculator's subcommand takes: the personal settings and the printout's header line.
struct CommonOptions {
    std::string currency = "$";
    int font = 0;
    std::string header;
    Format format = Format::Report;
    // --cents, which the calculators with money tables read themselves: the settings' cent rule.
    bool cents = false;
};

// Reads --currency, --font, --header and --format into `o` when `option` is one of them; false otherwise.
bool ReadCommonOption(ArgReader& args, const std::string& option, CommonOptions& o);
// A name that is neither the subcommand's own option nor a common one: a UsageError naming it.
[[noreturn]] void RefuseUnknownOption(const std::string& option);
// The settings a report reads, as the personal settings and the header dialog leave them: the currency
// symbol, the printer font, the cent rule and the header line.
void ApplyCommonOptions(AppState& state, const CommonOptions& o);
// The help lines of those four options, for a subcommand's help text.
std::string CommonOptionsHelp();

// The calculators' options for scenario files besides --inputs, which each subcommand reads in its place:
// --save-inputs FILE writes the inputs as a scenario; --force lets it replace an existing file.
struct ScenarioOptions {
    std::optional<std::string> saveInputs;
    bool force = false;
};
// Reads --save-inputs and --force into `o` when `option` is one of them; false otherwise.
bool ReadScenarioOption(ArgReader& args, const std::string& option, ScenarioOptions& o);
// --inputs FILE: the scenario in the file, checked as the window opens it (`check`, the calculator's
// Checked...Scenario). A refused file is a UsageError naming the file and the line, as the window's message
// does.
template <class Check> Scenario ReadInputs(const std::string& path, const Check& check) {
    try {
        Scenario scenario = ReadScenarioFile(path);
        check(scenario);
        return scenario;
    } catch (const ScenarioError& error) {
        throw UsageError(error.Message(path));
    }
}
// Once every option is read: --force without --save-inputs is refused.
void CheckScenarioOptions(const ScenarioOptions& o);
// Writes the scenario to the --save-inputs file when one is given.
void SaveInputs(const ScenarioOptions& o, const Scenario& scenario);
// The help lines of --inputs, --save-inputs and --force.
std::string ScenarioOptionsHelp(std::string_view calculator);

// Writes a file the command line makes (--save-inputs, --output) through the safe-write helper, never over an
// existing file unless `force`: without it the name is first taken by creating the file exclusively, so that
// a file made there meanwhile is never replaced (a UsageError "FILE: the file exists (--force replaces it)");
// with it an existing file is replaced by `replace` (the plain safe write when none is given). A failure to
// write is an OutputError naming the file and why.
void WriteOutputFile(const std::string& path, const std::string& bytes, bool force,
                     const std::function<std::error_code()>& replace = {});

bool HasControlCharacter(std::string_view text);
// A value for the money range of the program, or a UsageError naming the option.
Currency CheckedCurrency(std::string_view option, double value);

// A calculation that did not complete: the window shows its messages in turn, the command line refuses with
// the one that ended it ("Wrong entry, try again" when there is none).
template <typename Message> [[noreturn]] void RefuseCalculation(const std::vector<Message>& messages) {
    throw UsageError(messages.empty() ? WrongEntryMessage().text : std::string(messages.back().text));
}

// The output in the form asked for: the printout's text, the CSV records or the JSON document.
template <typename Report, typename Csv, typename Json>
std::string WrittenAs(Format format, const Report& report, const Csv& csv, const Json& json) {
    switch (format) {
    case Format::Csv:
        return csv();
    case Format::Json:
        return json();
    case Format::Report:
        break;
    }
    return report();
}

// A money value as a plain number with two decimals: no grouping, no symbol ("-1234.50").
std::string Plain(Currency value);
// A typed rate as a plain number, with as many decimals (up to four) as it was typed with ("0.5", "10").
std::string PlainRate(Currency rate);

// RFC 4180 fields and records, shared with the grids' clipboard.
using purselane::CsvField;
using purselane::CsvRecord;

std::string JsonString(std::string_view text);
// A number as JSON from a displayed form: the display patterns leave out the zero before the point.
std::string JsonNumber(std::string text);

} // namespace purselane::calc
