/*
 * Calculates an amortization table from command-line options and writes it as report, CSV or JSON.
 * The options are gathered as entries, EnterMortgage puts them into an AppState, and the
 * calculation gives a result beside that state; the writers need both, because the rows are in the
 * state's work table and the summary figures in the result. The order is fixed: enter, note the
 * inputs, calculate, save the inputs, write. A refused entry or an unfinished calculation ends the
 * run before inputs are saved or output is assigned.
 */
#include "mortgage_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/calculator_texts.h"
#include "app/core/dates.h"
#include "app/core/text.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_inputs.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"
#include "mortgage/core/mortgage_scenario.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

// The entries start with the defaults of their type, and an option changes only its own field.
// Their choice member is used again after EnterMortgage, for the calculation and the report.
struct MortgageOptions {
    MortgageEntries entries; // a later --extra for the same year replaces the earlier one
    CommonOptions common;
    ScenarioOptions scenario;
};

// The option words: the window's list texts, each written as one word.
std::vector<std::string> WordsOf(const auto& choices) {
    // The words keep the order of the choices; ChoiceText depends on that to get from a word back
    // to its choice.
    std::vector<std::string> words;
    for (const auto& choice : choices) {
        words.push_back(OptionWord(choice.text));
    }
    return words;
}

// The list text of the choice named by the option's word.
std::string ChoiceText(std::string_view option, std::string_view word, const auto& choices) {
    // ParseChoice returns a position, and since words and choices run in the same order, that
    // position also finds the list text. The views point into the strings of words, which must
    // therefore stay alive and unchanged until the parse is done.
    const std::vector<std::string> words = WordsOf(choices);
    const std::vector<std::string_view> views(words.begin(), words.end());
    return std::string(choices[ParseChoice(option, word, views)].text);
}

// Returns the position of the caption in DaysInYearOptions, not a number of days. Reordering that
// list changes what a stored position means.
int DaysChoiceOf(std::string_view option, std::string_view word) {
    std::vector<std::string_view> captions;
    for (const DaysInYearOption& days : DaysInYearOptions) {
        captions.push_back(days.caption);
    }
    return static_cast<int>(ParseChoice(option, word, captions));
}

// Dates in the report, the CSV and the JSON: ISO order with a four-digit year.
const ShortDateForm IsoForm{ShortDateForm::Order::YearMonthDay, '-', true, true};

// Options take effect from left to right, and a later one overwrites what an earlier one set. This
// matters for --inputs, which writes into the same entries at its place in the line: an option
// after it can change a value from the file.
MortgageOptions ReadOptions(ArgReader& args) {
    MortgageOptions o;
    MortgageEntries& e = o.entries;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--cents") {
            args.NoValue();
            o.common.cents = true;
            continue;
        }
        if (option == "--loan") {
            args.NoValue();
            // Only the kind is recorded, and the term is kept as a plain number, so --loan may
            // stand before or after --term.
            e.loanKind = LoanKindCode::Loan;
        } else if (option == "--principal") {
            // Two checks in a row: ParseDecimal refuses text that is no decimal number, and
            // CheckedCurrency a number that Currency cannot take. --rate and --extra do the same.
            e.principal = CheckedCurrency("--principal", ParseDecimal(option, args.Value()));
        } else if (option == "--rate") {
            e.rate = CheckedCurrency("--rate", ParseDecimal(option, args.Value()));
        } else if (option == "--term") {
            e.term = ParseWhole(option, args.Value());
        } else if (option == "--compounding") {
            e.choice.compounding = ChoiceText(option, args.Value(), CompoundingChoices);
        } else if (option == "--frequency") {
            e.choice.frequency = ChoiceText(option, args.Value(), FrequencyChoices);
        } else if (option == "--days") {
            e.daysChoice = DaysChoiceOf(option, args.Value());
        } else if (option == "--extra") {
            const std::string value = args.Value();
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos) {
                throw UsageError("--extra: YEAR=AMOUNT expected, not " + value);
            }
            // "3=1000" gives year 3 and amount 1000. The year only has to be a whole number here;
            // a refusal by EnterMortgage that names a year is reported by PrepareState.
            const int year = ParseWhole(option, value.substr(0, equals));
            e.extras[year] = CheckedCurrency("--extra", ParseDecimal(option, value.substr(equals + 1)));
        } else if (option == "--display") {
            // ParseChoice gives 0 for "annual" and 1 for "all", so the order of the two words in
            // this list matters.
            e.all = ParseChoice(option, args.Value(), {"annual", "all"}) == 1;
        } else if (option == "--dates") {
            const std::string value = args.Value();
            e.firstDate = ParseIsoDate(value);
            if (!e.firstDate) {
                throw UsageError("--dates: Not a valid date: " + value + " (YYYY-MM-DD expected)");
            }
        } else if (option == "--inputs") {
            ReadMortgageScenario(ReadInputs(args.Value(), CheckedMortgageScenario), e);
        } else if (!ReadCommonOption(args, option, o.common) && !ReadScenarioOption(args, option, o.scenario)) {
            RefuseUnknownOption(option);
        }
    }
    // Waits for the end of the loop because the scenario options may come in any order.
    CheckScenarioOptions(o.scenario);
    return o;
}

// The settings the report reads, then the state as the window leaves it after these entries.
void PrepareState(AppState& state, const MortgageOptions& o) {
    ApplyCommonOptions(state, o.common);
    try {
        EnterMortgage(state, o.entries);
    } catch (const MortgageEntryError& error) {
        // Year() is 0 when the error is not about an additional payment. Otherwise the year is put
        // in front, as in "--extra 5: ...", to show which of several --extra options is meant.
        if (error.Year() != 0) {
            throw UsageError("--extra " + std::to_string(error.Year()) + ": " + error.what());
        }
        throw UsageError(error.what());
    }
}

// The grid as the window's copy gives it: every payment's number and year, which share column 0, in two
// columns.
std::string Csv(const AppState& state, const MortgageResult& result) {
    CopySplits splits;
    // Only this view needs the split. With dates shown, or in yearly rows, splits stays empty and
    // no column is divided.
    if (state.Mode == MortgageDisplay::All && state.ShowDates == Flag::Off) {
        splits[0] = {"Payment No.", "Year"};
    }
    return PlainTableCsv(result.cells, state.CurrencySymbol, splits);
}

// Must run after CalculateMortgage, since it reads rows from the state's work table and the
// summary from the result. Numbers that exist as formatted text go through JsonNumber, and the
// rows use Plain for amounts.
std::string Json(const AppState& state, const MortgageResult& result) {
    const MortgageFigures& f = result.figures;
    const bool loan = state.LoanKind == LoanKindCode::Loan;
    std::string out = "{\n";
    out += "  \"kind\": " + JsonString(loan ? "loan" : "mortgage") + ",\n";
    out += "  \"display\": " + JsonString(state.Mode == MortgageDisplay::All ? "all" : "annual") + ",\n";
    out += "  \"summary\": {\n";
    // The key is present in every output; null says that the number of days plays no part in this
    // calculation.
    out += "    \"daysInYear\": " + (f.daysApply ? JsonNumber(result.labels.InDays) : std::string("null")) + ",\n";
    out += "    \"interestRateFactor\": " + JsonNumber(FormatPattern(f.periodRate, "0.########")) + ",\n";
    out += "    \"paymentsPerYear\": " + std::to_string(f.paymentsPerYear) + ",\n";
    // The key changes with the kind because the unit does: months for a loan, years for a
    // mortgage. A reader of the JSON can tell which to expect from "kind".
    out += std::string("    \"") + (loan ? "monthsToFinalPayment" : "yearsToFinalPayment") +
           "\": " + JsonNumber(FormatPattern(f.toFinalPayment, "0.00")) + ",\n";
    out += "    \"payment\": " + JsonNumber(FormatPattern(f.payment, "0.00")) + ",\n";
    out += "    \"totalPaid\": " + JsonNumber(Plain(f.totalPaid)) + ",\n";
    // 0 when the last payment clears the balance.
    out += "    \"balanceOwed\": " + JsonNumber(Plain(f.balanceOwed)) + ",\n";
    out += "    \"interestSavings\": " + JsonNumber(FormatPattern(f.savings, "0.00")) + "\n";
    out += "  },\n";
    out += "  \"rows\": [";
    const Table<Currency>& t = state.WorkTable;
    const bool all = state.Mode == MortgageDisplay::All;
    // Data rows count from 1. Column 1 is the payment's number or the year, depending on the
    // display, and columns 2 to 6 are the amounts in the order written below.
    for (int row = 1; row <= result.dataRows; ++row) {
        out += row > 1 ? ",\n    {" : "\n    {";
        out += std::string(all ? "\"payment\": " : "\"year\": ") + FormatPattern(t(1, row), "0");
        if (state.ShowDates == Flag::On) {
            // Column 7 stores the date as a number in a Currency cell, so it is converted back
            // before formatting. It is read only when dates are shown.
            out += ", \"date\": " + JsonString(FormatIsoDate(static_cast<DateNumber>(t(7, row).ToDouble())));
        } else if (all) {
            // Without dates, the year of a payment comes from column 0. Yearly rows skip this, as
            // they already carry their year from column 1.
            out += ", \"year\": " + FormatPattern(t(0, row), "0");
        }
        out += ", \"interest\": " + Plain(t(2, row));
        out += ", \"principal\": " + Plain(t(3, row));
        out += ", \"balance\": " + Plain(t(4, row));
        out += ", \"cumulativeInterest\": " + Plain(t(5, row));
        out += ", \"cumulativePrincipal\": " + Plain(t(6, row)) + "}";
    }
    out += "\n  ],\n";
    // The last row serves as the totals because its columns are running values: interest of 500
    // and then 400 makes the cumulative column 500 and 900, and 900 is the total.
    const int last = result.dataRows;
    out += "  \"totals\": {\"balance\": " + Plain(t(4, last)) + ", \"cumulativeInterest\": " + Plain(t(5, last)) +
           ", \"cumulativePrincipal\": " + Plain(t(6, last)) + "},\n";
    out += "  \"additionalPayments\": [";
    // Lists the payments that the calculation reports as applied, not the --extra options as
    // typed.
    for (std::size_t i = 0; i < result.applied.size(); ++i) {
        out += (i > 0 ? ", " : "") + std::string("{\"year\": ") + std::to_string(result.applied[i].year) +
               ", \"amount\": " + Plain(result.applied[i].amount) + "}";
    }
    out += "]\n}\n";
    return out;
}

} // namespace

void RunMortgage(ArgReader& args, std::string& out) {
    const MortgageOptions o = ReadOptions(args);
    AppState state;
    PrepareState(state, o);
    const MortgageChoice& choice = o.entries.choice;
    // The inputs are noted before the calculation but saved only after it has completed, so a
    // refused calculation writes no inputs file.
    const Scenario inputs = MortgageScenarioOf(state, choice);
    const MortgageResult result = CalculateMortgage(state, choice, IsoForm);
    if (!result.completed) {
        RefuseCalculation(result.messages);
    }
    SaveInputs(o.scenario, inputs);
    out = WrittenAs(
        o.common.format,
        [&] {
            // The report shows the term as text, rebuilt from input value 3 and the loan kind,
            // since the same number means years for a mortgage and months for a loan.
            const std::string termText = TermFieldText(state.LoanKind, state.InputValues(3));
            return PrintMortgageReport(state, ReportInputOf(result, termText, choice, IsoForm)).ToText();
        },
        [&] { return Csv(state, result); }, [&] { return Json(state, result); });
}

// Unlike the funds help, this text describes --currency, --font and --header itself instead of
// adding CommonOptionsHelp, so a change to the common options has to be repeated here. The
// scenario part is inserted between the two raw pieces.
std::string MortgageHelp() {
    return R"(purselane-calc mortgage [options]
  The amortization table of a mortgage or a personal loan. Without options: the mortgage calculator's
  example (100,000.00 at 10.125 % over 25 years, monthly), in yearly rows.

  --loan                 a personal loan (20,000.00 at 10.125 % over 48 months); --term is then in months
  --principal P          the amount borrowed, digits with at most one decimal point
  --rate R               the annual interest rate in percent
  --term T               whole years (at most 40), or months with --loan (at most 480)
  --compounding C        monthly, bimonthly, quarterly (3 a year), semiannual or annual
  --frequency F          monthly, semimonthly, 2weeks, 1week, biweekly-acc or weekly-acc
                         (the two -acc frequencies pay half or a quarter of the monthly payment)
  --days D               days in the year for the 2-week and 1-week frequencies:
                         365.25, 365 (the default), 364, 363, 362, 361 or 360
  --extra YEAR=AMOUNT    an additional payment at the start of that year; may be repeated
  --display annual|all   yearly rows (the default) or every payment
  --dates FIRST_DATE     show payment dates from this first payment date, YYYY-MM-DD
  --cents                round to the cent each period, as a lender does: every amount whole cents
  --currency SYMBOL      the currency symbol in front of money values (at most 2 characters; "$")
  --font 0|1|2|3         the printer font whose page length the report uses: 0 the standard font
                         (53 lines), 1 to 3 Courier New 10, 11 or 12 point (63, 56, 51 lines)
  --header TEXT          the report's header line (empty by default)
)" + ScenarioOptionsHelp(MortgageScenarioName) +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the grid as the window copies it (RFC 4180): the header, the rows, the
                         totals and the additional payments applied, plain numbers;
                         json: the seven summary values, the balance still owed after the last
                         payment (0 when the table pays off the loan) and the rows as numbers.
  Dates are written YYYY-MM-DD in every format.
)";
}

} // namespace purselane::calc
