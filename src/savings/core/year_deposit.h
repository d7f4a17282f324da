#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The investments-during-the-year dialog (YearSaveCalc): deposits made monthly, quarterly or semiannually
// turned into the amount they are worth at the end of the year. Its fields are slot 8 (inDeposit) and slot 7
// (inRate) of the savings window's InputValues; their rules are in the field rules table under "YearSaveCalc".

inline constexpr std::string_view YearDepositCaption = "Investments made during each Year";

// The three options, Option1 to Option3, and the deposits a year each stands for.
enum class Invested { Monthly = 12, Quarterly = 4, Semiannually = 2 };
std::string_view InvestedCaption(Invested invested);

// The amount at the end of the year: k deposits of D, each at the start of its period, earning simple
// interest for the periods left in the year, D x k + D x rate x (k + 1) / 2 computed exactly and rounded to
// currency once, then rounded half up to whole cents. Throws RuntimeFailure outside the money range.
Currency YearAmountOf(Currency deposit, Currency ratePercent, Invested invested);

struct YearDepositResult {
    bool computed = false;  // false: the rate is 0, nothing shown, ResultAnt keeps its text
    Currency YearAmount;    // 0 unless computed
    std::string ResultAnt;  // the result label's text when computed
    std::string errorTitle; // a run-time failure: "Help", with errorText "Wrong entry, try again"
    std::string errorText;
};

// The computation (YCalc, Option1 to Option3): reads slots 7 and 8 and CurrencySymbol. A failure gives no
// amount and the message to show.
YearDepositResult ComputeYearDeposit(const AppState& state, Invested invested);

// YInsert: slot 2 = the amount; returns the text the savings window's InInvest field shows.
std::string InsertYearAmount(AppState& state, Currency yearAmount);

// YExit: slots 8 and 7 back to 0.
void LeaveYearDeposit(AppState& state);

} // namespace purselane
