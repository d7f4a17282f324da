#include "capital_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"

#include <optional>

namespace purselane::calc {

namespace {

struct CapitalOptions {
    std::optional<double> capital;
    std::optional<double> rate;
    std::optional<int> term;
    CommonOptions common;
};

CapitalOptions ReadOptions(ArgReader& args) {
    CapitalOptions o;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        if (option == "--capital") {
            o.capital = ParseDecimal(option, args.Value());
        } else if (option == "--rate") {
            o.rate = ParseDecimal(option, args.Value());
        } else if (option == "--term") {
            o.term = ParseWhole(option, args.Value());
        } else if (!ReadCommonOption(args, option, o.common)) {
            RefuseUnknownOption(option);
        }
    }
    return o;
}

// The state as the window leaves it after its load handling and the user's entries.
void PrepareState(AppState& state, const CapitalOptions& o) {
    ApplyCommonOptions(state, o.common);
    LoadCapitalState(state);
    if (o.capital) {
        state.InputValues(1) = CheckedCurrency("--capital", *o.capital);
    }
    if (o.rate) {
        state.InputValues(2) = CheckedCurrency("--rate", *o.rate);
    }
    if (o.term) {
        const FieldRule& rule = FieldRuleFor("CapitalReqdCalc", "InTerm");
        if (*o.term > rule.limit) {
            throw UsageError(std::string(rule.limitMessage));
        }
        state.InputValues(3) = Currency::FromWhole(*o.term);
    }
}

std::string Csv(const AppState& state, int years) {
    const Table<Currency>& t = state.WorkTable;
    std::string out;
    CsvRecord(out, {"Year", "Annual Investment", "Interest/Growth", "Current Value"});
    for (int j = 1; j <= years; ++j) {
        CsvRecord(out, {FormatPattern(t(1, j), "0"), Plain(t(2, j)), Plain(t(3, j)), Plain(t(4, j))});
    }
    CsvRecord(out, {"Total:", Plain(t(2, years + 1)), Plain(t(3, years + 1)), Plain(t(4, years + 1))});
    return out;
}

std::string Json(const AppState& state, int years) {
    const Table<Currency>& t = state.WorkTable;
    std::string out = "{\n";
    out += "  \"capital\": " + Plain(state.InputValues(1)) + ",\n";
    out += "  \"ratePercent\": " + PlainRate(state.InputValues(2)) + ",\n";
    out += "  \"years\": " + std::to_string(years) + ",\n";
    out += "  \"yearlyInvestment\": " + Plain(t(2, 1)) + ",\n";
    out += "  \"rows\": [";
    for (int j = 1; j <= years; ++j) {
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
    AppState state;
    PrepareState(state, o);
    const CapitalResult result = CalculateCapital(state, CellTexts::Skip);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    out = WrittenAs(
        o.common.format, [&] { return PrintCapitalReport(state).ToText(); }, [&] { return Csv(state, result.years); },
        [&] { return Json(state, result.years); });
}

std::string CapitalHelp() {
    return R"(purselane-calc capital [options]
  The yearly investment that, invested at the start of every year and compounded once a year, grows to
  the capital wanted. Without options: the calculator's example (100,000.00 at 20 % after 25 years).

  --capital C            the capital wanted at the end, digits with at most one decimal point
  --rate PCT             the annual interest/growth rate in percent (0 spreads the capital evenly)
  --term YEARS           whole years, 1 to 50
  --cents                round to the cent each period, as a lender does: every amount whole cents
)" + CommonOptionsHelp() +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the year rows and the totals (RFC 4180), plain numbers;
                         json: the inputs, the yearly investment, the rows and the totals as numbers.
)";
}

} // namespace purselane::calc
