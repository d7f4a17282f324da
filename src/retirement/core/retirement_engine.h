#pragma once

#include "app/core/app_state.h"
#include "app/core/cell_texts.h"
#include "app/core/currency.h"
#include "app/core/rate.h"
#include "retirement/core/retirement_options.h"

#include <array>
#include <string>
#include <vector>

namespace purselane {

// The retirement income projection.
//
// CalculateRetirement reads from AppState: InputValues slots 1 to 4 (the value on retirement, the annual
// growth rate in percent, the withdrawal in percent or the monthly amount, the years), Mode (RetireChoice) and
// CurrencySymbol. On success it writes WorkTable rows 1 to N + 1 (columns 1 to 4), RowCount = N, GraphSource
// (RetirePercentage or RetireFixed), GraphTitle and InputDialogText (" 17"); it sets
// HelpShown, RowCount and FieldDirty to 0 first. WorkTable and InputValues must be allocated
// (LoadRetirementState). A refusal or a failure writes no table row and leaves RowCount 0.
//
// The window runs it as the calculator kit's Calculate (RunCalculation: HelpShown 0 and the reset, which
// closes a Quick Help text and empties the grid); when `completed` it sets the grid's Rows to gridRows,
// writes the rows of `cells` below the header row and leaves the selection on cell (1, 0), then shows
// `messages` (at most one; a run-time failure gives WrongEntryMessage). Percentage with 0 years completes (the
// "Total:" row of zeros shows) with RowCount 0.

// The rows the table holds per year: year number, interest/growth, income withdrawn, value at the end.
struct RetirementRow {
    int year = 0;
    Currency interest;
    Currency withdrawn;
    Currency value;
    bool operator==(const RetirementRow&) const = default;
};

struct RetirementResult {
    bool completed = false;
    std::vector<RetirementMessage> messages;
    int years = 0;     // N: year rows 1 to N
    int gridRows = 0;  // the grid's Rows, header row included: 25, or N + 4 past 20 years
    int totalsRow = 0; // N + 2 ("Total:")
    // One entry per grid row (index = grid row; row 0 the four header texts); columns 0 to 3.
    std::vector<std::array<std::string, 4>> cells;
};

RetirementResult CalculateRetirement(AppState& state, CellTexts cells = CellTexts::Make);

// The graph titles of the two choices (GraphSourceCode::RetirePercentage and RetireFixed).
inline constexpr std::string_view PercentageGraphTitle = "Retirement value at end of each Year";
inline constexpr std::string_view FixedAmountGraphTitle = "Retirement value at start of each Year";

// Exact steps of the withdrawal. (value x factor) cut down to whole cents, then the half-tenth of a cent
// added: (floor(value x factor x 100) + 0.05) / 100, with the product exact.
Currency CentsFloorPlusHalfTenth(Currency value, Rate factor);
// The number of monthly steps the last year pays out: floor(rest / monthly), a whole number 0 to 12; throws
// RuntimeFailure for a monthly amount of 0 or a count outside that range.
int MonthsPaidOut(Currency rest, Currency monthly);
// The monthly rate of a growth rate typed in percent: (1 + r)^(1/12) - 1 in double, rounded to currency (four
// decimals, a tie to the even digit). Throws RuntimeFailure when it is not a finite number.
Currency MonthlyGrowthRate(Currency annualPercent);

} // namespace purselane
