/*
 * Calculates growth rate and gain for one or more investments by replaying what a user would do in
 * the window: fill the fields, calculate, and go on to the next line. One state and one entry
 * count run through all the lines, so they build up a single list. The report is printed from that
 * state, while CSV and JSON are written from a separate copy of each line's inputs and results.
 * Common options and load values must be in the state before the first line is entered.
 */
#include "compound_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"

#include <optional>
#include <vector>

namespace purselane::calc {

namespace {

// What the fields hold when Calculate is pressed.
struct LineInput {
    // An empty optional means the field is left as it is, which differs from a given 0 or an empty
    // name.
    std::optional<double> cost;
    std::optional<double> value;
    std::optional<int> term;
    std::optional<std::string> name;
};

struct CompoundOptions {
    LineInput fields;             // --cost, --value, --term, --name: the window's fields, from their load values
    std::vector<LineInput> lines; // one per --line, in order
    CommonOptions common;
};

std::string CheckedName(std::string_view option, const std::string& name) {
    // Compares the name with the form the calculator would keep. A difference means it would be
    // changed, so it is refused instead of being altered silently.
    if (CompoundNameText(name) != name) {
        throw UsageError(std::string(option) + ": at most 25 characters, without a double quote or line break");
    }
    return name;
}

// COST,VALUE,TERM[,NAME]: the name is what follows the third comma, commas included.
LineInput ParseLine(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Stops after the third comma, leaving start at the name: "100,200,5,A,B" gives the parts 100,
    // 200 and 5 and the name "A,B".
    while (parts.size() < 3) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(text.substr(start));
            // One past the end marks that there was no third comma. "100,200,5" has 9 characters,
            // so start becomes 10; with a comma added at the end, start equals the size and the
            // name is empty.
            start = text.size() + 1;
            break;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (parts.size() < 3) {
        throw UsageError("--line: COST,VALUE,TERM[,NAME] expected, not " + text);
    }
    LineInput line;
    line.cost = ParseDecimal("--line", parts[0]);
    line.value = ParseDecimal("--line", parts[1]);
    line.term = ParseWhole("--line", parts[2]);
    // The test keeps substr from throwing on a start past the end. The name is set even when
    // missing, so a line does not take over the name of the one before it.
    line.name = start <= text.size() ? CheckedName("--line", text.substr(start)) : std::string();
    return line;
}

// Field options may come in any order and the last one given wins, but each --line adds a line of
// its own.
CompoundOptions ReadOptions(ArgReader& args) {
    CompoundOptions o;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cost") {
            o.fields.cost = ParseDecimal(option, args.Value());
        } else if (option == "--value") {
            o.fields.value = ParseDecimal(option, args.Value());
        } else if (option == "--term") {
            o.fields.term = ParseWhole(option, args.Value());
        } else if (option == "--name") {
            o.fields.name = CheckedName(option, args.Value());
        } else if (option == "--line") {
            o.lines.push_back(ParseLine(args.Value()));
        } else if (!ReadCommonOption(args, option, o.common)) {
            RefuseUnknownOption(option);
        }
    }
    return o;
}

// Tests whether a value was given, not what it is: "--cost 0" counts.
bool Given(const LineInput& line) {
    return line.cost || line.value || line.term || line.name;
}

// Filled by position in Calculate, so the order of the members must match the list there. rate and
// gain are fractions, not percent.
struct Line {
    std::string name;
    Currency term, cost, value;
    double rate = 0, gain = 0;
};

// Typing into the fields: what is not given keeps what the field holds.
void Enter(AppState& state, const LineInput& in, std::string& name) {
    if (in.cost) {
        state.InputValues(1) = CheckedCurrency("--cost", *in.cost);
    }
    if (in.value) {
        state.InputValues(2) = CheckedCurrency("--value", *in.value);
    }
    if (in.term) {
        const FieldRule& rule = FieldRuleFor("FindCompoundCalc", "InTerm");
        if (*in.term > rule.limit) {
            throw UsageError(std::string(rule.limitMessage));
        }
        state.InputValues(3) = Currency::FromWhole(*in.term);
    }
    if (in.name) {
        name = *in.name;
    }
}

std::vector<Line> Calculate(AppState& state, const CompoundOptions& o) {
    std::vector<LineInput> inputs;
    // The fields make the first line when one of them was given, or when there is nothing else to
    // calculate. With only --line options the example is left out; with "--cost 500" and two
    // --line options there are three lines.
    if (Given(o.fields) || o.lines.empty()) {
        inputs.push_back(o.fields);
    }
    inputs.insert(inputs.end(), o.lines.begin(), o.lines.end());
    std::vector<Line> lines;
    // Count and name live outside the loop, like the state, so that each pass continues from the
    // one before. The first pass starts from the load values; a --line sets all four fields
    // itself.
    Integer entryCount = 0;
    std::string name(CompoundLoadName);
    for (const LineInput& in : inputs) {
        Enter(state, in, name);
        ResetCompound(state, entryCount, false);
        const CompoundResult result = CalculateCompound(state, entryCount, name);
        if (!result.completed) {
            RefuseCalculation(result.messages);
        }
        // The inputs are copied now, because the next pass overwrites the same fields in the
        // state.
        lines.push_back({result.cells[0], state.InputValues(3), state.InputValues(1), state.InputValues(2), result.rate,
                         result.gain});
    }
    return lines;
}

// A fraction in percent with the report's four decimals, as a plain number.
std::string Percent(double fraction) {
    // The pattern multiplies by 100 and adds a percent sign, which is then cut off: a rate of
    // 0.148698 becomes "14.8698%" and then "14.8698".
    std::string text = FormatPattern(fraction, "0.0000%");
    text.pop_back();
    return text;
}

std::string Csv(const std::vector<Line>& lines) {
    std::string out;
    CsvRecord(out, {"Name", "Term in Years", "Cost of Investment", "Current or Future Value",
                    "Annual Compound Rate (%)", "Total Gain/Loss (%)"});
    for (const Line& line : lines) {
        CsvRecord(out, {line.name, FormatPattern(line.term, "0"), Plain(line.cost), Plain(line.value),
                        Percent(line.rate), Percent(line.gain)});
    }
    return out;
}

std::string Json(const std::vector<Line>& lines) {
    std::string out = "{\n  \"lines\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        out += i > 0 ? ",\n    {" : "\n    {";
        // The name is the only free text in a line, so it alone is written as a JSON string; the
        // other members are numbers.
        out += "\"name\": " + JsonString(line.name);
        out += ", \"term\": " + FormatPattern(line.term, "0");
        out += ", \"cost\": " + Plain(line.cost);
        out += ", \"value\": " + Plain(line.value);
        out += ", \"annualRatePercent\": " + JsonNumber(Percent(line.rate));
        out += ", \"totalGainPercent\": " + JsonNumber(Percent(line.gain)) + "}";
    }
    out += "\n  ]\n}\n";
    return out;
}

} // namespace

void RunCompound(ArgReader& args, std::string& out) {
    const CompoundOptions o = ReadOptions(args);
    AppState state;
    ApplyCommonOptions(state, o.common);
    LoadCompoundState(state);
    // Needed for the report too, although that does not read `lines`: the calculation also fills
    // the state it prints from.
    const std::vector<Line> lines = Calculate(state, o);
    out = WrittenAs(
        o.common.format, [&] { return PrintCompoundReport(state).ToText(); }, [&] { return Csv(lines); },
        [&] { return Json(lines); });
}

std::string CompoundHelp() {
    // The example, the 22 lines, the 50 years and the 25 characters are plain text here, so a
    // change to any of these limits or load values has to be repeated in it.
    return R"(purselane-calc compound [options]
  The annual compound growth rate and the total gain or loss of investments, one line each, as the
  window's list (at most 22 lines). Without options: the calculator's example, XYZ mutual fund.
  (10,000.00 growing to 20,000.00 in 5 years).

  --cost C               the purchase cost, digits with at most one decimal point
  --value V              the present or future value
  --term YEARS           whole years held, 1 to 50
  --name NAME            the investment's name, at most 25 characters, no double quote
                         (--cost, --value, --term and --name change the example's fields and add the
                         first line)
  --line COST,VALUE,TERM[,NAME]
                         one more line, after the first; may be repeated (no name: an empty name)
)" + CommonOptionsHelp() +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the lines (RFC 4180), plain numbers, rates in percent;
                         json: the lines as numbers, rates in percent.
)";
}

} // namespace purselane::calc
