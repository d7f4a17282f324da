/*
 * Runs one capital calculation from command-line options and returns it as report, CSV or JSON
 * text. An AppState carries the data between the steps: the entries go in, CalculateCapital works
 * on it, and the report and JSON writers read the results from it. The calls in RunCapital
 * therefore depend on their order. `out` is assigned last, so an exception on the way leaves it as
 * it was.
 */
#include "capital_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"
#include "capital/core/capital_scenario.h"

#include <optional>

namespace purselane::calc {

namespace {

// Kept apart by destination: the entries go to EnterCapital, the common options to
// ApplyCommonOptions and WrittenAs, the scenario options to SaveInputs.
struct CapitalOptions {
    CapitalEntries entries;
    CommonOptions common;
    ScenarioOptions scenario;
};

// Options take effect in the order given, so a repeated one overrides: "--capital 5000 --capital
// 8000" leaves 8000.
CapitalOptions ReadOptions(ArgReader& args) {
    CapitalOptions o;
    CapitalEntries& e = o.entries;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        if (option == "--capital") {
            e.capital = CheckedCurrency(option, ParseDecimal(option, args.Value()));
        } else if (option == "--rate") {
            e.rate = CheckedCurrency(option, ParseDecimal(option, args.Value()));
        } else if (option == "--term") {
            e.term = ParseWhole(option, args.Value());
            const FieldRule& rule = FieldRuleFor("CapitalReqdCalc", "InTerm");
            // Limit and message come from the window's field rule, so both refuse alike. The limit
            // itself passes: with 50, a term of 50 is kept and 51 throws.
            if (*e.term > rule.limit) {
                throw UsageError(std::string(rule.limitMessage));
            }
        } else if (option == "--inputs") {
            ReadCapitalScenario(ReadInputs(args.Value(), CheckedCapitalScenario), e);
        } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
            // Reached only when both shared readers have declined the option.
            RefuseUnknownOption(option);
        }
    }
    // Checked after the loop, as the options may come in any order and are complete only now.
    CheckScenarioOptions(o.scenario);
    return o;
}

// WorkTable is read as (column, row): year, investment, interest and value in columns 1 to 4, one
// row per year from 1, and the totals in the row after the last year. For 25 years the totals are
// in row 26.
std::string Json(const AppState& state, int years) {
    const Table<Currency>& t = state.WorkTable;
    std::string out = "{\n";
    out += "  \"capital\": " + Plain(state.InputValues(1)) + ",\n";
    out += "  \"ratePercent\": " + PlainRate(state.InputValues(2)) + ",\n";
    out += "  \"years\": " + std::to_string(years) + ",\n";
    out += "  \"yearlyInvestment\": " + Plain(t(2, 1)) + ",\n";
    out += "  \"rows\": [";
    for (int j = 1; j <= years; ++j) {
        // The comma goes before each row but the first, since JSON allows none after the last.
        out += j > 1 ? ",\n    {" : "\n    {";
        out += "\"year\": " + FormatPattern(t(1, j), "0");
        out += ", \"investment\": " + Plain(t(2, j));
        out += ", \"interest\": " + Plain(t(3, j));
        out += ", \"value\": " + Plain(t(4, j)) + "}";
    }
    out += "\n  ],\n";
    out += "  \"totals\": {\"invested\": " + Plain(t(2, years + 1)) + ", \"interest\": " + Plain(t(3, years + 1)) +
           ", \"value\": " + Plain(t(4, years + 1)) + "}\n}\n";
    return out;
}

} // namespace

void RunCapital(ArgReader& args, std::string& out) {
    const CapitalOptions o = ReadOptions(args);
    // The state as the window leaves it after its load handling and the user's entries.
    AppState state;
    ApplyCommonOptions(state, o.common);
    LoadCapitalState(state);
    // Entered after the load, which would otherwise put its own values over the user's.
    EnterCapital(state, o.entries);
    // Taken before the calculation, so what is saved are the inputs as entered.
    const Scenario inputs = CapitalScenarioOf(state);
    const CapitalResult result = CalculateCapital(state);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    SaveInputs(o.scenario, inputs);
    // The writers are passed as callables, so a format's text is built only when its writer is
    // called.
    out = WrittenAs(
        o.common.format, [&] { return PrintCapitalReport(state).ToText(); },
        [&] { return PlainTableCsv(result.cells, state.CurrencySymbol); }, [&] { return Json(state, result.years); });
}

// The help for shared options comes from functions that the compound command uses too, so a change
// there shows in both.
std::string CapitalHelp() {
    return R"(purselane-calc capital [options]
  The yearly investment that, invested at the start of every year and compounded once a year, grows to
  the capital wanted. Without options: the calculator's example (100,000.00 at 20 % after 25 years).

  --capital C            the capital wanted at the end, digits with at most one decimal point
  --rate PCT             the annual interest/growth rate in percent (0 spreads the capital evenly)
  --term YEARS           whole years, 1 to 50
  --cents                round to the cent each period, as a lender does: every amount whole cents
)" + CommonOptionsHelp() +
           ScenarioOptionsHelp(CapitalScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid as the window copies it (RFC 4180): the year rows and the
                         totals, plain numbers;
                         json: the inputs, the yearly investment, the rows and the totals as numbers.
)";
}

} // namespace purselane::calc
