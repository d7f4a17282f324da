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

// What the amount at the end of the year is worth at its start: amount / (1 + rate), exact, rounded to the cent
// (a tie to the even cent). The savings window invests its annual amount at the start of each year and gives
// it the whole year's growth, which the amount at the end of the year already holds.
Currency StartOfYearWorth(Currency yearAmount, Currency ratePercent);

struct YearDepositResult {
    bool computed = false;  // false: the rate is 0, nothing shown, ResultAnt keeps its text
    Currency YearAmount;    // 0 unless computed
    Currency InsertAmount;  // what Insert puts into the annual amount: YearAmount's worth at the start of the year
    std::string ResultAnt;  // the result label's text when computed
    std::string InsertNote; // the line under the result when computed: "Insert puts in $1,141.07, its worth ..."
    std::string errorTitle; // a run-time failure: WrongEntryMessage's title and text
    std::string errorText;
};

// The computation (YCalc, Option1 to Option3): reads slots 7 and 8 and CurrencySymbol. A failure gives no
// amount and the message to show.
YearDepositResult ComputeYearDeposit(const AppState& state, Invested invested);

// YInsert: slot 2 = the amount (InsertAmount of the last computation, 0 before any); returns the text the
// savings window's InInvest field shows.
std::string InsertYearAmount(AppState& state, Currency amount);

// YExit: slots 8 and 7 back to 0.
void LeaveYearDeposit(AppState& state);

} // namespace purselane
