/*
 * Calculates a savings plan, or a series of comparison lines, from command-line options and
 * renders the result as report text, CSV or JSON. ReadOptions gathers the options and checks them
 * against each other; RunSavings then sets up one AppState and runs enter and calculate once for a
 * plan, or once for each line of a comparison. The lines share that state and one SavingsLines, so
 * each line's figures are copied out before the next line's entries go in. The inputs are saved
 * after the last calculation and before anything is rendered.
 */
#include "savings_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "savings/core/savings_plan.h"
#include "savings/core/savings_report.h"
#include "savings/core/savings_scenario.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

// The flags keep where values came from, which the entries alone can't show. ReadOptions needs
// them to refuse a plan typed beside --compare while accepting fields that came with a file.
struct SavingsOptions {
    SavingsEntries entries; // the fields (the plan), and for a comparison its lines
    bool planGiven = false; // a plan's value given as an option, not read from --inputs
    bool lineGiven = false;
    bool inputsRead = false;
    CommonOptions common;
    ScenarioOptions scenario;
};

Currency Amount(std::string_view option, const std::string& text) {
    return CheckedCurrency(option, ParseDecimal(option, text));
}

// A rate that may be negative (the increase and the inflation fields take a leading "-").
Currency SignedAmount(std::string_view option, const std::string& text) {
    // The sign is taken off, the rest is read as an ordinary amount and the result is negated:
    // "-2.5" is read as 2.5 and returned as -2.5.
    if (text.starts_with('-')) {
        return -Amount(option, text.substr(1));
    }
    return Amount(option, text);
}

// Years as the InTerm field takes them: more than 50 is refused with the field's message.
int ParseTerm(std::string_view option, std::string_view text) {
    const int years = ParseWhole(option, text);
    const FieldRule& rule = FieldRuleFor("SavingsCalc", "InTerm");
    // A term equal to the limit is accepted. Both --term and the last value of --line come through
    // here, so they share one limit and one message.
    if (years > rule.limit) {
        throw UsageError(std::string(rule.limitMessage));
    }
    return years;
}

// Reads the six values of one --line by position. The order is the option's own, with the increase
// before the rate, and differs from the slot numbers in the state.
SavingsPlanEntries ParseLine(const std::string& value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Each pass takes the text from `start` up to the next comma and moves `start` past it; the
    // piece after the last comma is added below the loop. "0,1000,5" gives "0" and "1000" here and
    // "5" afterwards. Empty pieces are kept, so a trailing comma counts as one more field and an
    // empty value as a single one.
    for (std::size_t at; (at = value.find(',', start)) != std::string::npos; start = at + 1) {
        fields.push_back(value.substr(start, at - start));
    }
    fields.push_back(value.substr(start));
    if (fields.size() != 6) {
        throw UsageError("--line: LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM expected, not " + value);
    }
    SavingsPlanEntries e;
    e.lump = Amount("--line", fields[0]);
    e.annual = Amount("--line", fields[1]);
    e.increase = SignedAmount("--line", fields[2]);
    e.rate = Amount("--line", fields[3]);
    e.inflation = SignedAmount("--line", fields[4]);
    e.term = ParseTerm("--line", fields[5]);
    return e;
}

SavingsOptions ReadOptions(ArgReader& args) {
    SavingsOptions o;
    SavingsPlanEntries& plan = o.entries.fields;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            // Goes on before `planOption` is set, so --cents doesn't count as a plan value and can
            // be used with --compare.
            continue;
        }
        // Assumed true and withdrawn in the final else, so a new plan option only needs its own
        // branch above that else to be counted.
        bool planOption = true;
        if (option == "--lump") {
            plan.lump = Amount(option, args.Value());
        } else if (option == "--annual") {
            plan.annual = Amount(option, args.Value());
        } else if (option == "--increase") {
            plan.increase = SignedAmount(option, args.Value());
        } else if (option == "--rate") {
            plan.rate = Amount(option, args.Value());
        } else if (option == "--inflation") {
            plan.inflation = SignedAmount(option, args.Value());
        } else if (option == "--term") {
            plan.term = ParseTerm(option, args.Value());
        } else {
            planOption = false;
            if (option == "--compare") {
                args.NoValue();
                o.entries.compare = true;
            } else if (option == "--line") {
                o.entries.lines.push_back(ParseLine(args.Value()));
                o.lineGiven = true;
            } else if (option == "--inputs") {
                // The file's fields are the window's fields, not a plan given beside a comparison's lines.
                ReadSavingsScenario(ReadInputs(args.Value(), CheckedSavingsScenario), o.entries);
                o.inputsRead = true;
            } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
                RefuseUnknownOption(option);
            }
        }
        // Once set it stays set: a later option that isn't a plan value must not clear it.
        o.planGiven = o.planGiven || planOption;
    }
    CheckScenarioOptions(o.scenario);
    // Read after the loop because --compare may follow the options it conflicts with, and because
    // the reader of --inputs is handed the entries that hold this flag.
    const bool compare = o.entries.compare;
    if (compare && o.planGiven) {
        throw UsageError("--compare takes each plan's values in --line, not in --lump, --annual, --increase, "
                         "--rate, --inflation or --term");
    }
    // Tests the flag and not the list, since the list belongs to the entries that --inputs fills
    // too.
    if (o.lineGiven && !compare) {
        throw UsageError("--line needs --compare");
    }
    // From here on a comparison has at least one line, so the loop in RunSavings calculates at
    // least once and `last` holds a real result.
    if (compare && o.entries.lines.empty()) {
        if (!o.inputsRead) {
            throw UsageError("--compare needs at least one --line");
        }
        // A comparison saved before its first line: the window's Calculate makes it from the fields.
        o.entries.lines.push_back(o.entries.fields);
    }
    return o;
}

// What one comparison line holds, for CSV and JSON.
struct LineFigures {
    // Indexed by the slot number itself, so a figure is found here under the same number as in
    // InputValues.
    std::array<Currency, 7> slots; // slots 0 to 6 as they were at its Calculate
    SavingsTotals totals;
    std::string label;
};

std::string PlanJson(const AppState& state, const SavingsTotals& totals) {
    const Table<Currency>& in = state.InputValues;
    std::string out = "{\n  \"mode\": \"plan\",\n";
    // The slots aren't in the order of the output: 1 lump, 2 annual, 3 rate, 4 years, 5 inflation,
    // 6 increase.
    out += "  \"inputs\": {\"lump\": " + Plain(in(1)) + ", \"annual\": " + Plain(in(2)) +
           ", \"increase\": " + PlainRate(in(6)) + ", \"rate\": " + PlainRate(in(3)) +
           ", \"inflation\": " + PlainRate(in(5)) + ", \"years\": " + FormatPattern(in(4), "0") + "},\n";
    out += "  \"rows\": [";
    const Table<Currency>& t = state.WorkTable;
    // The rows come from the WorkTable, so the state must still be as the plan's Calculate left
    // it. The year is the row number, and the table's columns are read from 2 on.
    for (int row = 1; row <= totals.years; ++row) {
        out += row > 1 ? ",\n    " : "\n    ";
        out += "{\"year\": " + std::to_string(row) + ", \"invested\": " + Plain(t(2, row)) +
               ", \"interest\": " + Plain(t(3, row)) + ", \"value\": " + Plain(t(4, row)) + "}";
    }
    out += "\n  ],\n";
    out += "  \"totals\": {\"years\": " + std::to_string(totals.years) + ", \"invested\": " + Plain(totals.invested) +
           ", \"growth\": " + Plain(totals.growth) + ", \"value\": " + Plain(totals.value) + "}\n}\n";
    return out;
}

std::string ComparisonJson(const std::vector<LineFigures>& lines) {
    std::string out = "{\n  \"mode\": \"comparison\",\n  \"lines\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineFigures& l = lines[i];
        out += i > 0 ? ",\n    " : "\n    ";
        // Lines are numbered from 1 while `i` starts at 0. The years come from the totals, so slot
        // 4 isn't used here.
        out += "{\"line\": " + std::to_string(i + 1) + ", \"label\": " + JsonString(l.label) +
               ", \"years\": " + std::to_string(l.totals.years) + ", \"lump\": " + Plain(l.slots[1]) +
               ", \"annual\": " + Plain(l.slots[2]) + ", \"rate\": " + PlainRate(l.slots[3]) +
               ", \"increase\": " + PlainRate(l.slots[6]) + ", \"inflation\": " + PlainRate(l.slots[5]) +
               ", \"invested\": " + Plain(l.totals.invested) + ", \"value\": " + Plain(l.totals.value) + "}";
    }
    out += "\n  ]\n}\n";
    return out;
}

// One Calculate as the window runs it; a calculation that stops reports the message that ends it.
SavingsResult Calculate(AppState& state, SavingsLines& lines) {
    SavingsResult result = CalculateSavings(state, lines);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    return result;
}

} // namespace

void RunSavings(ArgReader& args, std::string& out) {
    const SavingsOptions o = ReadOptions(args);
    const bool compare = o.entries.compare;
    AppState state;
    ApplyCommonOptions(state, o.common);
    // Set before LoadSavingsState gets the state, so that loading already finds the right mode.
    state.Mode = compare ? SavingsMode::Comparison : SavingsMode::Single;
    LoadSavingsState(state);
    SavingsLines lines;
    SavingsResult last;
    std::vector<LineFigures> figures;
    std::vector<SavingsPlanEntries> calculated;
    if (compare) {
        for (const SavingsPlanEntries& entries : o.entries.lines) {
            EnterSavingsPlan(state, entries);
            last = Calculate(state, lines);
            // The result tells which line it filled, and that number finds the label in
            // SummaryNames. The slots start empty and are copied in below.
            LineFigures line{{}, last.totals, state.SummaryNames(0, last.line)};
            for (int slot = 0; slot <= 6; ++slot) {
                line.slots[static_cast<std::size_t>(slot)] = state.InputValues(slot);
            }
            figures.push_back(line);
            // Read back from the state instead of copying `entries`, so that the values saved are
            // those the state holds after the calculation.
            calculated.push_back(SavingsPlanOf(state));
        }
    } else {
        EnterSavingsPlan(state, o.entries.fields);
        last = Calculate(state, lines);
    }
    // The fields as the window shows them after its last Calculate.
    SaveInputs(o.scenario, SavingsScenarioOf(state, calculated));
    // CSV uses the cells of the last result, for a comparison too, whereas the JSON of a
    // comparison needs the figures gathered line by line. The check for an empty report sits in
    // the report's own branch.
    out = WrittenAs(
        o.common.format,
        [&] {
            if (state.RowCount == 0) {
                throw UsageError(std::string(SavingsNoDataToPrint));
            }
            return PrintSavingsReport(state).ToText();
        },
        [&] { return PlainTableCsv(last.cells, state.CurrencySymbol); },
        [&] { return compare ? ComparisonJson(figures) : PlanJson(state, last.totals); });
}

std::string SavingsHelp() {
    // ReadOptions sets none of the defaults shown in brackets, so they have to be kept in step
    // with the code that loads the example.
    return R"(purselane-calc savings [--lump L] [--annual A] [--increase PCT] [--rate PCT] [--inflation PCT] [--term YEARS]
                       [--cents]
                       [--compare --line LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM ...]
                       [--inputs FILE] [--save-inputs FILE [--force]]
                       [--currency S] [--font 0|1|2|3] [--header TEXT] [--format report|csv|json]
  A savings plan year by year: a lump sum invested at the start, an amount invested at the start of every
  year and increased each year by a percentage, compounded once a year, adjusted each year for inflation.
  Without options: the savings window's example (1,000.00 a year at 20 % for 25 years).

  --lump L               the lump sum invested at the start (0)
  --annual A             the amount invested at the start of each year (1000)
  --increase PCT         the yearly increase of that amount in percent, may be negative (0)
  --rate PCT             the annual interest/growth rate in percent (20)
  --inflation PCT        the annual inflation rate in percent, may be negative (0)
  --term YEARS           whole years, at most 50 (25)
  --compare              a comparison: one line per --line, in order, at most 22
  --line L,A,INC,RATE,INFL,YEARS
                         one comparison line's six values, in this order
  --cents                round to the cent each period, as a lender does: every amount whole cents
)" + CommonOptionsHelp() +
           ScenarioOptionsHelp(SavingsScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid as the window copies it (RFC 4180), plain numbers;
                         json: the inputs, the rows and the totals (or the lines) as numbers.
)";
}

} // namespace purselane::calc
