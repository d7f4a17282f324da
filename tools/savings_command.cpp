#include "savings_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "savings/core/savings_plan.h"
#include "savings/core/savings_report.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

// The six inputs of a plan, by slot; a value not given keeps the window's load value.
struct PlanEntries {
    std::optional<double> lump, annual, increase, rate, inflation;
    std::optional<int> term;
};

struct SavingsOptions {
    bool compare = false;
    PlanEntries plan;
    bool planGiven = false;
    std::vector<PlanEntries> lines;
    CommonOptions common;
};

// A rate that may be negative (the increase and the inflation fields take a leading "-").
double ParseSignedDecimal(std::string_view option, std::string_view text) {
    if (text.starts_with('-')) {
        return -ParseDecimal(option, text.substr(1));
    }
    return ParseDecimal(option, text);
}

// Years as the InTerm field takes them: more than 50 is refused with the field's message.
int ParseTerm(std::string_view option, std::string_view text) {
    const int years = ParseWhole(option, text);
    const FieldRule& rule = FieldRuleFor("SavingsCalc", "InTerm");
    if (years > rule.limit) {
        throw UsageError(std::string(rule.limitMessage));
    }
    return years;
}

PlanEntries ParseLine(const std::string& value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at; (at = value.find(',', start)) != std::string::npos; start = at + 1) {
        fields.push_back(value.substr(start, at - start));
    }
    fields.push_back(value.substr(start));
    if (fields.size() != 6) {
        throw UsageError("--line: LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM expected, not " + value);
    }
    PlanEntries e;
    e.lump = ParseDecimal("--line", fields[0]);
    e.annual = ParseDecimal("--line", fields[1]);
    e.increase = ParseSignedDecimal("--line", fields[2]);
    e.rate = ParseDecimal("--line", fields[3]);
    e.inflation = ParseSignedDecimal("--line", fields[4]);
    e.term = ParseTerm("--line", fields[5]);
    return e;
}

SavingsOptions ReadOptions(ArgReader& args) {
    SavingsOptions o;
    bool lineGiven = false;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        bool planOption = true;
        if (option == "--lump") {
            o.plan.lump = ParseDecimal(option, args.Value());
        } else if (option == "--annual") {
            o.plan.annual = ParseDecimal(option, args.Value());
        } else if (option == "--increase") {
            o.plan.increase = ParseSignedDecimal(option, args.Value());
        } else if (option == "--rate") {
            o.plan.rate = ParseDecimal(option, args.Value());
        } else if (option == "--inflation") {
            o.plan.inflation = ParseSignedDecimal(option, args.Value());
        } else if (option == "--term") {
            o.plan.term = ParseTerm(option, args.Value());
        } else {
            planOption = false;
            if (option == "--compare") {
                args.NoValue();
                o.compare = true;
            } else if (option == "--line") {
                o.lines.push_back(ParseLine(args.Value()));
                lineGiven = true;
            } else if (!ReadCommonOption(args, option, o.common)) {
                RefuseUnknownOption(option);
            }
        }
        o.planGiven = o.planGiven || planOption;
    }
    if (o.compare && o.planGiven) {
        throw UsageError("--compare takes each plan's values in --line, not in --lump, --annual, --increase, "
                         "--rate, --inflation or --term");
    }
    if (lineGiven && !o.compare) {
        throw UsageError("--line needs --compare");
    }
    if (o.compare && o.lines.empty()) {
        throw UsageError("--compare needs at least one --line");
    }
    return o;
}

// The entries typed into the fields: each stored as the field stores it, rounded to currency.
void Enter(AppState& state, const PlanEntries& e) {
    const auto put = [&state](int slot, const std::optional<double>& value, const char* option) {
        if (value) {
            state.InputValues(slot) = CheckedCurrency(option, *value);
        }
    };
    put(1, e.lump, "--lump");
    put(2, e.annual, "--annual");
    put(3, e.rate, "--rate");
    if (e.term) {
        state.InputValues(4) = Currency::FromWhole(*e.term);
    }
    put(5, e.inflation, "--inflation");
    put(6, e.increase, "--increase");
}

// What one comparison line holds, for CSV and JSON.
struct LineFigures {
    std::array<Currency, 7> slots; // slots 0 to 6 as they were at its Calculate
    SavingsTotals totals;
    std::string label;
};

std::string PlanCsv(const AppState& state, const SavingsTotals& totals) {
    std::string out;
    CsvRecord(out, {"Year", "Annual Investment", "Interest/Growth", "Current Value"});
    const Table<Currency>& t = state.WorkTable;
    for (int row = 1; row <= totals.years; ++row) {
        CsvRecord(out, {std::to_string(row), Plain(t(2, row)), Plain(t(3, row)), Plain(t(4, row))});
    }
    CsvRecord(out, {"Total:", Plain(totals.invested), Plain(totals.growth), Plain(totals.value)});
    return out;
}

std::string PlanJson(const AppState& state, const SavingsTotals& totals) {
    const Table<Currency>& in = state.InputValues;
    std::string out = "{\n  \"mode\": \"plan\",\n";
    out += "  \"inputs\": {\"lump\": " + Plain(in(1)) + ", \"annual\": " + Plain(in(2)) +
           ", \"increase\": " + PlainRate(in(6)) + ", \"rate\": " + PlainRate(in(3)) +
           ", \"inflation\": " + PlainRate(in(5)) + ", \"years\": " + FormatPattern(in(4), "0") + "},\n";
    out += "  \"rows\": [";
    const Table<Currency>& t = state.WorkTable;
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

std::string ComparisonCsv(const std::vector<LineFigures>& lines) {
    std::string out;
    CsvRecord(out, {"End Year", "Lump Sum Investment", "Annual Investment", "Interest/Growth", "Increase Rate",
                    "Inflation Rate", "Total Invested", "Current Value"});
    for (const LineFigures& l : lines) {
        CsvRecord(out, {std::to_string(l.totals.years), Plain(l.slots[1]), Plain(l.slots[2]), PlainRate(l.slots[3]),
                        PlainRate(l.slots[6]), PlainRate(l.slots[5]), Plain(l.totals.invested), Plain(l.totals.value)});
    }
    return out;
}

std::string ComparisonJson(const std::vector<LineFigures>& lines) {
    std::string out = "{\n  \"mode\": \"comparison\",\n  \"lines\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineFigures& l = lines[i];
        out += i > 0 ? ",\n    " : "\n    ";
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
    AppState state;
    ApplyCommonOptions(state, o.common);
    state.Mode = o.compare ? SavingsMode::Comparison : SavingsMode::Single;
    LoadSavingsState(state);
    SavingsLines lines;
    SavingsTotals totals;
    std::vector<LineFigures> figures;
    if (o.compare) {
        for (const PlanEntries& entries : o.lines) {
            Enter(state, entries);
            const SavingsResult result = Calculate(state, lines);
            LineFigures line{{}, result.totals, state.SummaryNames(0, result.line)};
            for (int slot = 0; slot <= 6; ++slot) {
                line.slots[static_cast<std::size_t>(slot)] = state.InputValues(slot);
            }
            figures.push_back(line);
        }
    } else {
        Enter(state, o.plan);
        totals = Calculate(state, lines).totals;
    }
    out = WrittenAs(
        o.common.format,
        [&] {
            if (state.RowCount == 0) {
                throw UsageError(std::string(SavingsNoDataToPrint));
            }
            return PrintSavingsReport(state).ToText();
        },
        [&] { return o.compare ? ComparisonCsv(figures) : PlanCsv(state, totals); },
        [&] { return o.compare ? ComparisonJson(figures) : PlanJson(state, totals); });
}

std::string SavingsHelp() {
    return R"(purselane-calc savings [--lump L] [--annual A] [--increase PCT] [--rate PCT] [--inflation PCT] [--term YEARS]
                       [--cents]
                       [--compare --line LUMP,ANNUAL,INCREASE,RATE,INFLATION,TERM ...]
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
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid's rows and totals (RFC 4180), plain numbers;
                         json: the inputs, the rows and the totals (or the lines) as numbers.
)";
}

} // namespace purselane::calc
