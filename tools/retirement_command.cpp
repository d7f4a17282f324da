/*
 * Runs one retirement calculation from command-line options and renders it as report text, CSV or
 * JSON. ReadOptions collects the entries, the shared options and the scenario options;
 * RunRetirement then takes one fresh AppState through loading, choosing, entering and calculating,
 * in that order, as each step builds on what the one before left in the state. The calculation
 * leaves its rows in the state's WorkTable and their number in the result, so Json needs both.
 * Refusals travel as exceptions, and `out` is assigned only once the whole text exists.
 */
#include "retirement_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_report.h"
#include "retirement/core/retirement_scenario.h"

#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

struct RetirementOptions {
    RetirementEntries entries;
    CommonOptions common;
    ScenarioOptions scenario;
};

RetirementOptions ReadOptions(ArgReader& args) {
    RetirementOptions o;
    RetirementEntries& e = o.entries;
    // Takes the option's value from `args` when it is called, so it may run only in the branch
    // that matched the option, and only once there.
    const auto amount = [&args](const std::string& option) {
        return CheckedCurrency(option, ParseDecimal(option, args.Value()));
    };
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        if (option == "--choice") {
            // ParseChoice gives the position of the word in the list, so "percentage" must stay
            // first for 0 to mean Percentage.
            e.choice = ParseChoice(option, args.Value(), {"percentage", "fixed"}) == 0 ? WithdrawalChoice::Percentage
                                                                                       : WithdrawalChoice::FixedAmount;
        } else if (option == "--invest") {
            e.invest = amount(option);
        } else if (option == "--rate") {
            e.rate = amount(option);
        } else if (option == "--drawn") {
            e.drawn = amount(option);
        } else if (option == "--term") {
            e.term = ParseWhole(option, args.Value());
            // The field refuses more than its limit with its message, as typing it would.
            const FieldRule& rule = FieldRuleFor("RetireCalc", "InTerm");
            // The limit itself is allowed: with a limit of 50, 50 passes and 51 is refused.
            if (*e.term > rule.limit) {
                throw UsageError(std::string(rule.limitMessage));
            }
        } else if (option == "--inputs") {
            // The file is read into the same entries at the point where the option stands, so
            // order counts: a --rate after --inputs replaces the file's rate.
            ReadRetirementScenario(ReadInputs(args.Value(), CheckedRetirementScenario), e);
        } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
            RefuseUnknownOption(option);
        }
    }
    CheckScenarioOptions(o.scenario);
    // This has to wait until the loop is over, because --term may come before --choice: "--term 20
    // --choice fixed" looks valid until its second option is read.
    if (e.term && e.choice == WithdrawalChoice::FixedAmount) {
        throw UsageError("--term: only with --choice percentage (a fixed amount runs until the capital is used up)");
    }
    return o;
}

std::string Json(const AppState& state, const RetirementResult& result) {
    const bool fixed = WithdrawalChoiceOf(state) == WithdrawalChoice::FixedAmount;
    // Slot 3 has two meanings, the monthly amount with fixed and the yearly percentage otherwise.
    // Slot 4, the term, is written only for a percentage.
    const Table<Currency>& in = state.InputValues;
    std::string out = "{\n";
    out += "  \"choice\": " + JsonString(fixed ? "fixed" : "percentage") + ",\n";
    out += "  \"inputs\": {\"invest\": " + Plain(in(1)) + ", \"rate\": " + PlainRate(in(2));
    if (fixed) {
        out += ", \"monthlyAmount\": " + Plain(in(3));
    } else {
        out += ", \"drawnPercent\": " + PlainRate(in(3)) + ", \"term\": " + FormatPattern(in(4), "0");
    }
    out += "},\n";
    out += "  \"years\": " + std::to_string(result.years) + ",\n";
    out += "  \"rows\": [";
    const Table<Currency>& t = state.WorkTable;
    for (int row = 1; row <= result.years; ++row) {
        // The comma goes before each row but the first, so none is left after the last one.
        out += row > 1 ? ",\n    {" : "\n    {";
        out += "\"year\": " + FormatPattern(t(1, row), "0");
        out += ", \"interest\": " + Plain(t(2, row));
        out += ", \"withdrawn\": " + Plain(t(3, row));
        out += ", \"value\": " + Plain(t(4, row)) + "}";
    }
    // With 0 years the loop adds nothing and the list closes on the same line as "[]".
    out += result.years > 0 ? "\n  ],\n" : "],\n";
    // The totals stand in the row right after the last year: for 20 years, rows 1 to 20 are the
    // years and row 21 the totals.
    const int totals = result.years + 1;
    out += "  \"totals\": {\"interest\": " + Plain(t(2, totals)) + ", \"withdrawn\": " + Plain(t(3, totals)) +
           ", \"value\": " + Plain(t(4, totals)) + "}\n}\n";
    return out;
}

} // namespace

void RunRetirement(ArgReader& args, std::string& out) {
    const RetirementOptions o = ReadOptions(args);
    // The state as the window leaves it after its load handling, the choice and the user's entries.
    AppState state;
    ApplyCommonOptions(state, o.common);
    LoadRetirementState(state);
    // The choice goes in before the entries: choosing fixed puts back that choice's example
    // values, which would otherwise replace what the user gave.
    SetUpWithdrawalChoice(state, o.entries.choice);
    EnterRetirementValues(state, o.entries);
    const Scenario inputs = RetirementScenarioOf(state);
    const RetirementResult result = CalculateRetirement(state);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    // Saved only once the calculation has completed, so a refused one writes no file. The scenario
    // itself was taken from the state before calculating and holds the entries.
    SaveInputs(o.scenario, inputs);
    out = WrittenAs(
        o.common.format,
        [&] {
            // This refusal belongs to the printed report alone; Json has its own form for an empty
            // list of rows.
            if (const auto refusal = RetirePrintRefusal(state)) {
                throw UsageError(std::string(refusal->text));
            }
            return PrintRetirementReport(state).ToText();
        },
        [&] { return PlainTableCsv(result.cells, state.CurrencySymbol); }, [&] { return Json(state, result); });
}

std::string RetirementHelp() {
    return R"(purselane-calc retirement [options]
  Retirement income from a capital: a percentage of the value at the start of each year for a number of
  years, or a fixed amount each month until the capital is used up (at most 50 years). Without options:
  the window's example, 500,000.00 at 10 % taking 8 % a year for 20 years.

  --choice percentage|fixed
                         the withdrawal choice (percentage by default); fixed puts back the window's
                         Fixed Amount example, 100,000.00 at 10 % taking 1,000.00 a month
  --invest V             the value of the investment on retirement
  --rate PCT             the annual interest/growth rate in percent
  --drawn PCT_OR_MONTHLY_AMOUNT
                         with percentage: the share of the value withdrawn each year, in percent;
                         with fixed: the amount withdrawn each month
  --term YEARS           whole years, at most 50 (percentage only)
  --cents                round to the cent each period, as a lender does: every amount whole cents
)" + CommonOptionsHelp() +
           ScenarioOptionsHelp(RetirementScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid as the window copies it (RFC 4180): the year rows and the
                         totals, plain numbers;
                         json: the inputs, the rows and the totals as numbers.
  A withdrawal larger than the value, more than 50 years, or a report of 0 years gives the window's
  message on standard error and status 2.
)";
}

} // namespace purselane::calc
