#include "compound_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"
#include "compound/core/compound_scenario.h"

#include <array>
#include <string>
#include <vector>

namespace purselane::calc {

namespace {

struct CompoundOptions {
    CompoundEntries entries;  // the fields from their load values, and the lines
    bool fieldsGiven = false; // --cost, --value, --term or --name: the fields make the first line
    CommonOptions common;
    ScenarioOptions scenario;
};

Currency Amount(std::string_view option, const std::string& text) {
    return CheckedCurrency(option, ParseDecimal(option, text));
}

// Years as the InTerm field takes them: more than 50 is refused with the field's message.
int ParseTerm(std::string_view option, std::string_view text) {
    const int years = ParseWhole(option, text);
    const FieldRule& rule = FieldRuleFor("FindCompoundCalc", "InTerm");
    if (years > rule.limit) {
        throw UsageError(std::string(rule.limitMessage));
    }
    return years;
}

std::string CheckedName(std::string_view option, const std::string& name) {
    // Compares the name with the form the calculator would keep. A difference means it would be
    // changed, so it is refused instead of being altered silently.
    if (CompoundNameText(name) != name) {
        throw UsageError(std::string(option) + ": at most 25 characters, without a double quote or line break");
    }
    return name;
}

// COST,VALUE,TERM[,NAME]: the name is what follows the third comma, commas included.
CompoundLineEntries ParseLine(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(text.substr(start));
            start = text.size() + 1;
            break;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (parts.size() < 3) {
        throw UsageError("--line: COST,VALUE,TERM[,NAME] expected, not " + text);
    }
    CompoundLineEntries line;
    line.cost = Amount("--line", parts[0]);
    line.value = Amount("--line", parts[1]);
    line.term = ParseTerm("--line", parts[2]);
    line.name = start <= text.size() ? CheckedName("--line", text.substr(start)) : std::string();
    return line;
}

CompoundOptions ReadOptions(ArgReader& args) {
    CompoundOptions o;
    CompoundLineEntries& fields = o.entries.fields;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        bool field = true;
        if (option == "--cost") {
            fields.cost = Amount(option, args.Value());
        } else if (option == "--value") {
            fields.value = Amount(option, args.Value());
        } else if (option == "--term") {
            fields.term = ParseTerm(option, args.Value());
        } else if (option == "--name") {
            fields.name = CheckedName(option, args.Value());
        } else {
            field = false;
            if (option == "--line") {
                o.entries.lines.push_back(ParseLine(args.Value()));
            } else if (option == "--inputs") {
                // The file's fields are the window's fields: they make a line only when there is none.
                ReadCompoundScenario(ReadInputs(args.Value(), CheckedCompoundScenario), o.entries);
            } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
                RefuseUnknownOption(option);
            }
        }
        o.fieldsGiven = o.fieldsGiven || field;
    }
    CheckScenarioOptions(o.scenario);
    return o;
}

struct Line {
    std::array<std::string, 6> cells; // the grid row
    std::string name;
    Currency term, cost, value;
    double rate = 0, gain = 0;
};

// Each line as Calculate adds it: the fields typed (what is not given keeps what the field holds), then
// Calculate. The fields make the first line when given as options, or when there is no other line (a
// scenario saved before its first Calculate); `calculated` gets each line's fields.
std::vector<Line> Calculate(AppState& state, const CompoundOptions& o, std::string& name,
                            std::vector<CompoundLineEntries>& calculated) {
    std::vector<CompoundLineEntries> inputs;
    if (o.fieldsGiven || o.entries.lines.empty()) {
        inputs.push_back(o.entries.fields);
    }
    inputs.insert(inputs.end(), o.entries.lines.begin(), o.entries.lines.end());
    std::vector<Line> lines;
    Integer entryCount = 0;
    for (const CompoundLineEntries& in : inputs) {
        EnterCompound(state, in, name);
        ResetCompound(state, entryCount, false);
        const CompoundResult result = CalculateCompound(state, entryCount, name);
        if (!result.completed) {
            RefuseCalculation(result.messages);
        }
        lines.push_back({result.cells, result.cells[0], state.InputValues(3), state.InputValues(1),
                         state.InputValues(2), result.rate, result.gain});
        calculated.push_back(CompoundFieldsOf(state, name));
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

// The grid as the window copies it: the header and one row per line.
std::string Csv(const AppState& state, const std::vector<Line>& lines) {
    std::vector<std::vector<std::string>> rows(1);
    for (const GridColumn& column : CompoundGridSetup().columns) {
        rows[0].emplace_back(column.header);
    }
    for (const Line& line : lines) {
        rows.emplace_back(line.cells.begin(), line.cells.end());
    }
    return PlainTableCsv(rows, state.CurrencySymbol);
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
    std::string name(CompoundLoadName);
    std::vector<CompoundLineEntries> calculated;
    const std::vector<Line> lines = Calculate(state, o, name, calculated);
    // The fields as the window shows them after its last Calculate.
    SaveInputs(o.scenario, CompoundScenarioOf(state, name, calculated));
    out = WrittenAs(
        o.common.format, [&] { return PrintCompoundReport(state).ToText(); }, [&] { return Csv(state, lines); },
        [&] { return Json(lines); });
}

std::string CompoundHelp() {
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
           ScenarioOptionsHelp(CompoundScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid as the window copies it (RFC 4180): the lines, plain numbers,
                         rates in percent as the grid shows them;
                         json: the lines as numbers, rates in percent.
)";
}

} // namespace purselane::calc
