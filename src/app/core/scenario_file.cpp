/*
 * Turns the text of a scenario file into numbered key=value lines and back, and converts single
 * values between text and the program's types. Parsing looks only at form: it settles the header
 * and splits the lines, while the calculator, the keys and the values are checked afterwards by
 * separate calls on the result. Each line carries its number along, so a refusal in any later
 * stage can still point into the file. Every refusal is thrown as a ScenarioError, and no state is
 * kept between calls.
 */
#include "app/core/scenario_file.h"

#include "app/core/code_page.h"
#include "app/core/safe_read.h"
#include "app/core/text.h"

#include <algorithm>
#include <cstddef>

namespace purselane {

namespace {

constexpr std::string_view HeaderStart = "[purselane ";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A value quoted in a message is cut to this many characters, so that the message stays one line.
constexpr int QuotedValueLength = 40;

std::string CalculatorList() {
    std::string list;
    for (std::string_view name : ScenarioCalculators) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// The value as a message quotes it: whole, or its first characters and "...".
std::string Quoted(std::string_view value) {
    // NextUtf8 moves pos past a whole character, so the cut cannot split a multi-byte one. A value
    // of 40 characters is quoted whole; one of 41 gives its first 40 and "...".
    std::size_t pos = 0;
    for (int chars = 0; chars < QuotedValueLength && pos < value.size(); ++chars) {
        NextUtf8(value, pos);
    }
    return pos < value.size() ? std::string(value.substr(0, pos)) + "..." : std::string(value);
}

// Being noreturn, it lets the value readers use an optional, or end without a return, right after
// calling it.
[[noreturn]] void Refuse(const ScenarioLine& line, const std::string& problem) {
    throw ScenarioError(line.number, line.key + ": " + problem);
}

// Why a line of the file cannot be read as text: broken UTF-8 or a control character (a tab included: a value
// holds what a field takes, and no field takes one).
std::optional<std::string> TextFault(std::string_view line) {
    // The loop has no step of its own: ReadUtf8 advances pos.
    for (std::size_t pos = 0; pos < line.size();) {
        const std::optional<char32_t> ch = ReadUtf8(line, pos);
        if (!ch) {
            return "not UTF-8 text";
        }
        if (*ch < 32 || *ch == 127) {
            return "a control character";
        }
    }
    return std::nullopt;
}

// Gives the name between the prefix and the closing bracket, as a view into the line. "[purselane
// mortgage]" has 20 characters and the prefix 11, so 20 - 11 - 1 = 8 are taken: "mortgage". The
// prefix ends in a space, so the bracket cannot be part of it and the length cannot go below zero.
// An empty result means no header, which "[purselane ]" gives too.
std::string_view CalculatorOfHeader(std::string_view line) {
    if (!line.starts_with(HeaderStart) || !line.ends_with(']')) {
        return {};
    }
    return line.substr(HeaderStart.size(), line.size() - HeaderStart.size() - 1);
}

} // namespace

ScenarioError::ScenarioError(int line, const std::string& problem)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + problem : problem), line_(line) {}

std::string ScenarioError::Message(std::string_view fileName) const {
    return std::string(fileName) + (line_ > 0 ? ", " : ": ") + what();
}

Scenario ReadScenarioText(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    Scenario scenario;
    int number = 0;
    std::size_t start = 0;
    // The second condition runs the loop once for empty text, so that it is refused for its
    // missing header instead of giving an empty scenario. A final line end starts no further line.
    while (start < text.size() || number == 0) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // This has to come before TextFault, which would refuse the carriage return of a CRLF line
        // end as a control character.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (const std::optional<std::string> fault = TextFault(line)) {
            throw ScenarioError(number, *fault);
        }
        // The header is taken before blank lines and comments are passed over, so neither may
        // stand above it.
        if (number == 1) {
            const std::string_view calculator = CalculatorOfHeader(line);
            if (calculator.empty()) {
                throw ScenarioError(1, "not a Purselane scenario ([purselane CALCULATOR] expected)");
            }
            if (std::find(ScenarioCalculators.begin(), ScenarioCalculators.end(), calculator) ==
                ScenarioCalculators.end()) {
                throw ScenarioError(1, "unknown calculator: " + Quoted(calculator) + " (one of " + CalculatorList() +
                                           " expected)");
            }
            scenario.calculator = std::string(calculator);
            continue;
        }
        // Trimming serves this test only. A key keeps its blanks, so " rate=5" has the key "
        // rate", and "#" marks a comment only as the very first character.
        if (TrimBlanks(line).empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw ScenarioError(number, "KEY=VALUE expected");
        }
        if (equals == 0) {
            throw ScenarioError(number, "a key is needed before \"=\"");
        }
        // Splitting at the first "=" leaves later ones in the value: "a=b=c" gives "a" and "b=c".
        // "rate=" gives an empty value, which is left to the value readers.
        scenario.lines.push_back({number, std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    }
    return scenario;
}

Scenario ReadScenarioFile(const std::string& path) {
    std::string why;
    const std::optional<std::string> bytes = SafeReadFile(path, ScenarioFileLimit, &why);
    if (!bytes) {
        throw ScenarioError(0, why);
    }
    return ReadScenarioText(*bytes);
}

// Nothing is escaped or checked here: for the text to read back the same, a key must hold no "="
// and start with no "#", and neither part may hold a line break.
std::string ScenarioText(const Scenario& scenario) {
    std::string text = std::string(HeaderStart) + scenario.calculator + "]\n";
    for (const ScenarioLine& line : scenario.lines) {
        text += line.key + "=" + line.value + "\n";
    }
    return text;
}

void CheckScenarioCalculator(const Scenario& scenario, std::string_view calculator) {
    if (scenario.calculator != calculator) {
        throw ScenarioError(1, "a " + scenario.calculator + " scenario, not a " + std::string(calculator) + " one");
    }
}

void CheckScenarioKeys(const Scenario& scenario, std::span<const std::string_view> keys,
                       std::span<const std::string_view> repeated) {
    for (std::size_t i = 0; i < scenario.lines.size(); ++i) {
        const ScenarioLine& line = scenario.lines[i];
        // A key in `repeated` is accepted even when `keys` does not list it.
        const bool again = std::find(repeated.begin(), repeated.end(), line.key) != repeated.end();
        if (!again && std::find(keys.begin(), keys.end(), line.key) == keys.end()) {
            throw ScenarioError(line.number, "unknown key: " + Quoted(line.key));
        }
        if (again) {
            continue;
        }
        // Only earlier lines are searched, so the error is reported on the second occurrence and
        // names the first.
        for (std::size_t j = 0; j < i; ++j) {
            if (scenario.lines[j].key == line.key) {
                throw ScenarioError(line.number, line.key + " given twice (first on line " +
                                                     std::to_string(scenario.lines[j].number) + ")");
            }
        }
    }
}

int ScenarioLineOf(const Scenario& scenario, std::string_view key) {
    for (const ScenarioLine& line : scenario.lines) {
        if (line.key == key) {
            return line.number;
        }
    }
    return 0;
}

Currency ScenarioAmount(const ScenarioLine& line) {
    // The form is checked first, so a failure of ParseFileNumber below can be reported as a matter
    // of size.
    if (!PlainDecimal(line.value)) {
        Refuse(line, "not a number: " + Quoted(line.value));
    }
    // Read exactly, not through a double: what was written reads back to the same stored value.
    const std::optional<Currency> value = ParseFileNumber(line.value);
    if (!value) {
        Refuse(line, "value too large");
    }
    return *value;
}

Currency ScenarioSignedAmount(const ScenarioLine& line) {
    if (!line.value.starts_with('-')) {
        return ScenarioAmount(line);
    }
    // Only one "-" is taken off: "-3" is read as "3" and negated, while "--5" leaves "-5", which
    // is refused.
    ScenarioLine magnitude = line;
    magnitude.value.erase(0, 1);
    try {
        return -ScenarioAmount(magnitude);
    } catch (const ScenarioError&) {
        // The refusal is worded anew so that it quotes the value with its sign, as the file has
        // it, and not the stripped copy.
        Refuse(line, PlainDecimal(magnitude.value) ? "value too large" : "not a number: " + Quoted(line.value));
    }
}

int ScenarioWhole(const ScenarioLine& line) {
    const std::optional<int> value = PlainWhole(line.value);
    if (!value) {
        Refuse(line, "not a whole number: " + Quoted(line.value));
    }
    return *value;
}

bool ScenarioYesNo(const ScenarioLine& line) {
    // The order matters: "yes" must stay at index 1, which the comparison below tests.
    constexpr std::array<std::string_view, 2> words{"no", "yes"};
    return ScenarioChoice(line, words) == 1;
}

// The match is exact, case and blanks included, so "Yes" does not match "yes".
std::size_t ScenarioChoice(const ScenarioLine& line, std::span<const std::string_view> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == line.value) {
            return i;
        }
    }
    std::string list;
    for (std::string_view word : words) {
        list += (list.empty() ? "" : ", ") + std::string(word);
    }
    Refuse(line, "one of " + list + " expected, not " + Quoted(line.value));
}

DateNumber ScenarioDate(const ScenarioLine& line) {
    const std::optional<DateNumber> date = ParseIsoDate(line.value);
    if (!date) {
        Refuse(line, "not a valid date: " + Quoted(line.value) + " (YYYY-MM-DD expected)");
    }
    return *date;
}

void RefuseScenarioValue(const ScenarioLine& line, std::string_view message) {
    Refuse(line, std::string(TrimBlanks(message)));
}

std::string ScenarioNumber(Currency value) {
    std::string text = CurrencyFileText(value);
    // The file-number form leaves out the zero before the point (".5"); a person reading the file expects it.
    const std::size_t point = text.find('.');
    // The zero goes in at the point's own position: ".5" becomes "0.5" and "-.5" becomes "-0.5".
    // "5.25" also has its point at 1 but starts with a digit, so it stays, as does a number
    // without a point.
    if (point == 0 || (point == 1 && text[0] == '-')) {
        // One character by iterator: g++ 12 warns falsely (-Wrestrict) on inserting a one-character literal.
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(point), '0');
    }
    return text;
}

std::string ScenarioYesNoText(bool yes) {
    return yes ? "yes" : "no";
}

} // namespace purselane
