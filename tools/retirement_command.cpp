#include "retirement_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_report.h"

#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

struct RetirementOptions {
    WithdrawalChoice choice = WithdrawalChoice::Percentage;
    std::optional<double> invest;
    std::optional<double> rate;
    std::optional<double> drawn;
    std::optional<int> term;
    CommonOptions common;
};

// The grid's headers without the blanks that wrap them in two lines.
const std::vector<std::string> CsvTitles{"Year Number", "Interest/Growth Compounded", "Annual Income Withdrawn",
                                         "Current Value"};

RetirementOptions ReadOptions(ArgReader& args) {
    RetirementOptions o;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        if (option == "--choice") {
            o.choice = ParseChoice(option, args.Value(), {"percentage", "fixed"}) == 0 ? WithdrawalChoice::Percentage
                                                                                       : WithdrawalChoice::FixedAmount;
        } else if (option == "--invest") {
            o.invest = ParseDecimal(option, args.Value());
        } else if (option == "--rate") {
            o.rate = ParseDecimal(option, args.Value());
        } else if (option == "--drawn") {
            o.drawn = ParseDecimal(option, args.Value());
        } else if (option == "--term") {
            o.term = ParseWhole(option, args.Value());
        } else if (!ReadCommonOption(args, option, o.common)) {
            RefuseUnknownOption(option);
        }
    }
    if (o.term && o.choice == WithdrawalChoice::FixedAmount) {
        throw UsageError("--term: only with --choice percentage (a fixed amount runs until the capital is used up)");
    }
    return o;
}

// The state as the window leaves it after its load handling, the choice and the user's entries.
void PrepareState(AppState& state, const RetirementOptions& o) {
    ApplyCommonOptions(state, o.common);
    LoadRetirementState(state);
    SetUpWithdrawalChoice(state, o.choice);
    if (o.invest) {
        state.InputValues(1) = CheckedCurrency("--invest", *o.invest);
    }
    if (o.rate) {
        state.InputValues(2) = CheckedCurrency("--rate", *o.rate);
    }
    if (o.drawn) {
        state.InputValues(3) = CheckedCurrency("--drawn", *o.drawn);
    }
    if (o.term) {
        // The field refuses more than its limit with its message, as typing it would.
        const FieldRule& rule = FieldRuleFor("RetireCalc", "InTerm");
        if (LimitReplacement(rule, std::to_string(*o.term), state.CurrencySymbol)) {
            throw UsageError(std::string(rule.limitMessage));
        }
        state.InputValues(4) = Currency::FromWhole(*o.term);
    }
}

std::string Csv(const AppState& state, const RetirementResult& result) {
    std::string out;
    CsvRecord(out, CsvTitles);
    const Table<Currency>& t = state.WorkTable;
    for (int row = 1; row <= result.years; ++row) {
        CsvRecord(out, {FormatPattern(t(1, row), "0"), Plain(t(2, row)), Plain(t(3, row)), Plain(t(4, row))});
    }
    const int totals = result.years + 1;
    CsvRecord(out, {"Total:", Plain(t(2, totals)), Plain(t(3, totals)), Plain(t(4, totals))});
    return out;
}

std::string Json(const AppState& state, const RetirementResult& result) {
    const bool fixed = WithdrawalChoiceOf(state) == WithdrawalChoice::FixedAmount;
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
        out += row > 1 ? ",\n    {" : "\n    {";
        out += "\"year\": " + FormatPattern(t(1, row), "0");
        out += ", \"interest\": " + Plain(t(2, row));
        out += ", \"withdrawn\": " + Plain(t(3, row));
        out += ", \"value\": " + Plain(t(4, row)) + "}";
    }
    out += result.years > 0 ? "\n  ],\n" : "],\n";
    const int totals = result.years + 1;
    out += "  \"totals\": {\"interest\": " + Plain(t(2, totals)) + ", \"withdrawn\": " + Plain(t(3, totals)) +
           ", \"value\": " + Plain(t(4, totals)) + "}\n}\n";
    return out;
}

} // namespace

void RunRetirement(ArgReader& args, std::string& out) {
    const RetirementOptions o = ReadOptions(args);
    AppState state;
    PrepareState(state, o);
    const RetirementResult result = CalculateRetirement(state, CellTexts::Skip);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    out = WrittenAs(
        o.common.format,
        [&] {
            if (const auto refusal = RetirePrintRefusal(state)) {
                throw UsageError(std::string(refusal->text));
            }
            return PrintRetirementReport(state).ToText();
        },
        [&] { return Csv(state, result); }, [&] { return Json(state, result); });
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
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the year rows and the totals (RFC 4180), plain numbers;
                         json: the inputs, the rows and the totals as numbers.
  A withdrawal larger than the value, more than 50 years, or a report of 0 years gives the window's
  message on standard error and status 2.
)";
}

} // namespace purselane::calc
