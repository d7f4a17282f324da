#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/dates.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// A scenario: the inputs of one calculator window, kept in a file to come back to ("*.purselane"). Plain
// UTF-8 text: the first line names the calculator as the command line's subcommand ("[purselane mortgage]"),
// then one key=value a line, each key named as the subcommand's option without its dashes ("rate=10.125").
// Blank lines and lines that start with "#" are passed over. The value is all of the line after the first
// "=", blanks included. The windows and the command line read a file the same way, each calculator its own
// keys, and a file that cannot be read whole is refused whole.

inline constexpr std::string_view ScenarioSuffix = "purselane";
// A scenario holds a few dozen lines; anything larger is no scenario.
inline constexpr std::size_t ScenarioFileLimit = 1024 * 1024;
// The calculators a scenario names.
inline constexpr std::array<std::string_view, 6> ScenarioCalculators{"mortgage", "savings",    "capital",
                                                                     "compound", "retirement", "plan401k"};

struct ScenarioLine {
    int number = 0; // its line in the file; 0 in a scenario made by the program
    std::string key;
    std::string value;
};

struct Scenario {
    std::string calculator; // one of ScenarioCalculators
    std::vector<ScenarioLine> lines;

    void Add(std::string key, std::string value) { lines.push_back({0, std::move(key), std::move(value)}); }
};

// A scenario that cannot be used, and where: what() reads "line 4: rate: not a number: 1O.5", or for a file
// that was not read at all only the reason ("no such file").
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const std::string& problem);
    int Line() const { return line_; }
    // The one line the user is shown: "Mortgage.purselane, line 4: rate: not a number: 1O.5" or
    // "Mortgage.purselane: no such file".
    std::string Message(std::string_view fileName) const;

private:
    int line_;
};

// The text of a scenario file as lines: the header and the key=value lines (each with its line number), or a
// ScenarioError for text that is not UTF-8, a control character, a first line that names no calculator of
// ScenarioCalculators, and a line without "=" or without a key. The keys are not looked at here.
Scenario ReadScenarioText(std::string_view text);
// The file itself: only a regular file of at most ScenarioFileLimit bytes is read (SafeReadFile); a file that
// is not read gives a ScenarioError of line 0 saying why.
Scenario ReadScenarioFile(const std::string& path);
// The bytes of a scenario file: the header line and one key=value line each, every line ended by "\n".
std::string ScenarioText(const Scenario& scenario);

// The reading of one calculator's scenario, for its reader:
// - the scenario names this calculator (a file of another one gives "a savings scenario, not a mortgage one");
void CheckScenarioCalculator(const Scenario& scenario, std::string_view calculator);
// - every key is one of `keys`, each given once, except those of `repeated`, which may come again ("extra");
void CheckScenarioKeys(const Scenario& scenario, std::span<const std::string_view> keys,
                       std::span<const std::string_view> repeated = {});
// - the line of a key, for a check across lines (the first line of a repeated one); 0 without one.
int ScenarioLineOf(const Scenario& scenario, std::string_view key);

// The value readers: the rules of the command line's options for the same values, so a file and the command
// line refuse alike. Each refusal names the line and the key ("line 4: rate: not a number: -5").
// Digits with at most one decimal point (no sign, exponent, blanks or grouping), rounded to currency as a
// field stores it (read exactly, so every value written reads back the same); "value too large" beyond the
// money range.
Currency ScenarioAmount(const ScenarioLine& line);
// The same with an optional leading "-" (the fields that take a negative rate).
Currency ScenarioSignedAmount(const ScenarioLine& line);
// Digits only, at most 9 of them.
int ScenarioWhole(const ScenarioLine& line);
// "yes" or "no".
bool ScenarioYesNo(const ScenarioLine& line);
// One of the words; its index.
std::size_t ScenarioChoice(const ScenarioLine& line, std::span<const std::string_view> words);
// YYYY-MM-DD.
DateNumber ScenarioDate(const ScenarioLine& line);
// A refusal of a value that reads but that the field or the calculator does not take: "line 4: term: " and
// the message the field shows ("Wrong entry, 40 Years limit.").
[[noreturn]] void RefuseScenarioValue(const ScenarioLine& line, std::string_view message);

// The value writers, so that what is written reads back to the same value: an amount exactly as stored, with
// the decimals it has ("10.125", "0.5", "-3", "100000").
std::string ScenarioNumber(Currency value);
std::string ScenarioYesNoText(bool yes);

// Where a checked scenario opens: its calculator window, and what the main menu sets before showing it (the
// mortgage window's LoanKind, the savings window's Mode), when the window has such a setting.
struct ScenarioPlace {
    const char* window = "";
    std::optional<Integer> loanKind;
    std::optional<Integer> mode;
};

} // namespace purselane
