/*
 * Turns a deposit, a yearly rate and a deposit rhythm into what the deposits are worth at the end
 * of the year, and writes it as labelled text or JSON. RunYearDeposit first parses the options
 * into plain locals, then loads a savings AppState, puts the rate and the deposit into its slots 7
 * and 8 and has ComputeYearDeposit work on that state. Both outputs read the two values back from
 * the slots.
 */
#include "yeardeposit_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "savings/core/savings_plan.h"
#include "savings/core/year_deposit.h"

#include <array>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

// Runs parallel to InvestedWords: the position of the word found there picks the value here, so 1
// is "quarterly" and Quarterly. Both lists need the same order and length.
constexpr std::array<Invested, 3> InvestedChoices{Invested::Monthly, Invested::Quarterly, Invested::Semiannually};
const std::vector<std::string_view> InvestedWords{"monthly", "quarterly", "semiannually"};

// The dialog's captions, without the leading blank they carry on screen.
constexpr std::string_view DepositLabel = "Amount of each Investment";
constexpr std::string_view RateLabel = "Annual Interest/Growth (%)";
constexpr std::string_view InvestedLabel = "Invested";
constexpr std::string_view ResultLabel = "Amount at end of Year";
// The longest caption has 26 characters, which leaves two blanks before its value. TextLine would
// cut off a caption longer than this width.
constexpr int LabelWidth = 28;

std::string TextLine(std::string_view label, const std::string& value) {
    std::string line(label);
    line.resize(LabelWidth, ' ');
    line += value;
    // Trims the padding when the value is empty, so the line ends with its caption. For a line of
    // blanks only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

} // namespace

void RunYearDeposit(ArgReader& args, std::string& out) {
    double deposit = 0;
    double rate = 0;
    // An index into both lists, so 0 stands for monthly.
    std::size_t invested = 0;
    bool json = false;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--deposit") {
            deposit = ParseDecimal(option, args.Value());
        } else if (option == "--rate") {
            rate = ParseDecimal(option, args.Value());
        } else if (option == "--invested") {
            invested = ParseChoice(option, args.Value(), InvestedWords);
        } else if (option == "--format") {
            json = ParseChoice(option, args.Value(), {"text", "json"}) == 1;
        } else {
            RefuseUnknownOption(option);
        }
    }
    // The dialog over a freshly loaded savings window; its two fields as typed and left.
    AppState state;
    state.CurrencySymbol = "$";
    state.Mode = SavingsMode::Single;
    LoadSavingsState(state);
    // Written after LoadSavingsState, so that loading can't replace them. The conversion to
    // Currency is checked here and not in the loop, so of a repeated option only the last value
    // gets this check.
    state.InputValues(8) = CheckedCurrency("--deposit", deposit);
    state.InputValues(7) = CheckedCurrency("--rate", rate);
    const Invested choice = InvestedChoices[invested];
    const YearDepositResult result = ComputeYearDeposit(state, choice);
    if (!result.errorText.empty()) {
        throw UsageError(result.errorText);
    }
    if (json) {
        // The amounts are written even when nothing was computed, as with a rate of 0; a reader
        // has to look at "computed" before using them.
        out = "{\"deposit\": " + Plain(state.InputValues(8)) + ", \"rate\": " + PlainRate(state.InputValues(7)) +
              ", \"invested\": " + JsonString(InvestedWords[invested]) +
              ", \"computed\": " + (result.computed ? "true" : "false") +
              ", \"yearAmount\": " + Plain(result.YearAmount) + ", \"insertAmount\": " + Plain(result.InsertAmount) +
              "}\n";
        return;
    }
    const std::string& symbol = state.CurrencySymbol;
    out = TextLine(DepositLabel,
                   FieldDisplayText(FieldRuleFor("YearSaveCalc", "inDeposit"), state.InputValues(8), symbol));
    out += TextLine(RateLabel, FieldDisplayText(FieldRuleFor("YearSaveCalc", "inRate"), state.InputValues(7), symbol));
    out += TextLine(InvestedLabel, RightJustify(InvestedCaption(choice), 13));
    // A rate of 0 computes nothing and shows nothing.
    out += TextLine(ResultLabel, result.computed ? result.ResultAnt : std::string());
    if (result.computed) {
        out += result.InsertNote + "\n";
    }
}

std::string YearDepositHelp() {
    // The defaults named here are the starting values of the locals in RunYearDeposit; change them
    // together.
    return R"(purselane-calc yeardeposit [--deposit D] [--rate PCT] [--invested monthly|quarterly|semiannually] [--format text|json]
  Deposits made during the year turned into the amount they are worth at its end, as the savings window's
  Year dialog computes it: each deposit earns simple interest for the periods left in the year. Insert puts
  that amount's worth at the start of the year (divided by 1 + the rate) into the savings window, which
  gives it the year's growth itself.

  --deposit D            the amount of each deposit (0)
  --rate PCT             the annual interest/growth rate in percent (0: nothing is computed)
  --invested monthly|quarterly|semiannually
                         how often the deposit is made (monthly)
  --format text|json     text: the dialog's fields, its result and what Insert puts in; json: the values as
                         numbers
)";
}

} // namespace purselane::calc
