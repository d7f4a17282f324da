#pragma once

#include "arg_reader.h"

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"
#include "app/core/plain_copy.h"

#include <string>
#include <string_view>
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
