/*
 * Calculates a 401(k) projection from command line options and renders it as a report, CSV or
 * JSON. ReadOptions gathers the entries, the common settings and the scenario options; RunPlan401k
 * moves them into an AppState, calculates on that state and renders from it and the result. The
 * settings, the load and the entries must all be in place before the calculation. The inputs are
 * captured before it but saved only once it has completed.
 */
#include "plan401k_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"
#include "plan401k/core/plan401k_scenario.h"

#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

struct Plan401kOptions {
    Plan401kEntries entries;
    CommonOptions common;
    ScenarioOptions scenario;
};

// Each value as leaving its field takes it: above the field's limit refused with the field's message.
Plan401kOptions ReadOptions(ArgReader& args) {
    Plan401kOptions o;
    // Options take effect in the order given, so a later one replaces an earlier one, whether the
    // value came from an option or from an --inputs file.
    while (!args.Done()) {
        const std::string option = args.NextOption();
        // ReadCommonOption does not know --cents, so it is handled here; without the continue it
        // would go on to be refused as unknown.
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        bool known = false;
        // The option names are the scenario keys with two dashes in front, and the index of the
        // key is also the index of its entry. The keys must differ from each other, since every
        // match takes a value from the command line.
        for (std::size_t i = 0; i < Plan401kKeys.size(); ++i) {
            if (option != "--" + std::string(Plan401kKeys[i].key)) {
                continue;
            }
            const double value = ParseDecimal(option, args.Value());
            const FieldRule& rule = FieldRuleFor(Plan401kWindowName, Plan401kKeys[i].field);
            // A limit of 0 means the field has none. The limit itself is allowed: with a limit of
            // 50, 50 passes and 50.5 is refused.
            if (rule.limit != 0 && value > rule.limit) {
                throw UsageError(std::string(rule.limitMessage));
            }
            o.entries.values[i] = CheckedCurrency(option, value);
            known = true;
        }
        if (known) {
            continue;
        }
        if (option == "--inputs") {
            // The file is read and checked in full before any entry changes.
            ReadPlan401kScenario(ReadInputs(args.Value(), CheckedPlan401kScenario), o.entries);
        } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
            RefuseUnknownOption(option);
        }
    }
    CheckScenarioOptions(o.scenario);
    return o;
}

// Columns of the work table are 0 salary, 1 year, 2 contribution, 3 interest growth and 4 value.
// Row 0 holds the starting balance, rows 1 to yearRows the years, and the row after them the
// totals. The inputs are read back from the state, but the years come from the result.
std::string Json(const AppState& state, const Plan401kResult& result) {
    const Table<Currency>& v = state.InputValues;
    const Table<Currency>& t = state.WorkTable;
    std::string out = "{\n";
    out += "  \"inputs\": {\"balance\": " + Plain(v(1)) + ", \"salary\": " + Plain(v(2)) +
           ", \"contribution\": " + PlainRate(v(3)) + ", \"company\": " + PlainRate(v(4)) +
           ", \"raise\": " + PlainRate(v(5)) + ", \"return\": " + PlainRate(v(6)) +
           ", \"inflation\": " + PlainRate(v(7)) + ", \"years\": " + std::to_string(result.years) + "},\n";
    out += "  \"startingBalance\": " + Plain(t(4, 0)) + ",\n";
    out += "  \"rows\": [";
    for (int row = 1; row <= result.yearRows; ++row) {
        out += row > 1 ? ",\n    {" : "\n    {";
        // The year is stored as a Currency like the rest of the table; this pattern writes it
        // without decimals.
        out += "\"year\": " + FormatPattern(t(1, row), "0");
        out += ", \"salary\": " + Plain(t(0, row));
        out += ", \"contribution\": " + Plain(t(2, row));
        out += ", \"interestGrowth\": " + Plain(t(3, row));
        out += ", \"value\": " + Plain(t(4, row)) + "}";
    }
    out += "\n  ],\n";
    // With 25 year rows the totals stand in row 26.
    const int totals = result.yearRows + 1;
    out += "  \"totals\": {\"moneyPutIn\": " + Plain(t(2, totals)) + ", \"interestGrowth\": " + Plain(t(3, totals)) +
           ", \"value\": " + Plain(t(4, totals)) + "}\n}\n";
    return out;
}

} // namespace

void RunPlan401k(ArgReader& args, std::string& out) {
    const Plan401kOptions o = ReadOptions(args);
    // The state as the window leaves it after its load handling and the user's entries.
    AppState state;
    ApplyCommonOptions(state, o.common);
    LoadPlan401kState(state);
    EnterPlan401k(state, o.entries);
    // Taken before the calculation, so that nothing it writes to the state can get into the saved
    // scenario.
    const Scenario inputs = Plan401kScenarioOf(state);
    const Plan401kResult result = CalculatePlan401k(state);
    // Throws before SaveInputs, so a refused calculation leaves no scenario file behind.
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    // If saving fails, the exception comes before any rendering and the output stays empty.
    SaveInputs(o.scenario, inputs);
    out = WrittenAs(
        o.common.format,
        [&] {
            // To Printer prints nothing for 0 years.
            if (state.RowCount == 0) {
                throw UsageError(std::string(NoPrintDataMessage.text));
            }
            return Print401kReport(state).ToText();
        },
        [&] { return PlainTableCsv(result.cells, state.CurrencySymbol); }, [&] { return Json(state, result); });
}

std::string Plan401kHelp() {
    return R"(purselane-calc plan401k [options]
  The 401(k) projection year by year. Without options: the 401(k) window's example (10,000.00 balance,
  50,000.00 salary, 5 % and 4 % contributions, 4 % raises, 10 % return, no inflation, 25 years).

  --balance B            the current balance in the account
  --salary S             the current annual salary
  --contrib PCT          your contribution, percent of the salary
  --company PCT          the company's contribution, percent of the salary
  --raise PCT            the yearly salary raise in percent
  --return PCT           the plan's annual rate of return in percent
  --inflation PCT        annual inflation in percent; 0 (the default) means no adjustment
  --years N              years to retirement, at most 50; a fraction rounds to the even whole number
                         (12.5 gives 12, 13.5 gives 14)
  --cents                round to the cent each period, as a lender does: every amount whole cents
)" + CommonOptionsHelp() +
           ScenarioOptionsHelp(Plan401kScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed (not for
                         0 years, which To Printer refuses);
                         csv: the grid as the window copies it (RFC 4180): the starting balance (in
                         the first row, when above 1), the year rows and the totals, plain numbers;
                         json: the inputs, the starting balance, the rows and the totals as numbers.
  All values are digits with at most one decimal point.
)";
}

} // namespace purselane::calc
