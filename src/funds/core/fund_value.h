#pragma once

#include "app/core/app_state.h"
#include "app/core/cell_texts.h"
#include "app/core/dates.h"
#include "app/core/grid_cells.h"
#include "app/core/printout.h"
#include "funds/core/fund_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// A table as the grid of the fund table or the price grid shows it: cells[row][col], row 0 the headings.
struct FundGrid {
    std::string caption;
    int rows = 0;
    int cols = 0;
    std::vector<std::vector<std::string>> cells;
    // The records table made with CellTexts::WhenShown: every row's texts, the records' made when the grid asks
    // for them; `cells` is then empty.
    GridCells gridCells;
    const std::string& Cell(int row, int col) const {
        return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    }
};

// "No Records in Memory" (title "Help") for "&Display Data" and "&Compute Current Value", decided by
// RecordCount.
std::optional<FundMessage> NoRecordsInMemory(const AppState& state);
// The first named fund without a record gives the "I cannot work with an empty Fund." message and Mode
// FundMode::NothingToValue.
std::optional<FundMessage> CheckEmptyFunds(AppState& state);

// --- FundCurrValue ---
// Opening: SummaryTable created anew with columns 0..8 unless the first fund has a price, then columns 0, 1,
// 3..6 of rows 1..31 set to 0. Returns the price grid: 35 rows of two columns, row 0 the headings, then each
// fund's name and price ("" for no price), the rows past the last fund empty.
FundGrid OpenCurrentValue(AppState& state);
// A key in the price grid. `typed` is the price text typed since the cell was chosen (emptied by the window
// whenever the current cell changes).
enum class PriceKeyAction { Nothing, RowLimit, MoveDown, Cleared, Typed, Refused };
struct PriceKey {
    PriceKeyAction action = PriceKeyAction::Nothing;
    std::string cellText;               // the cell's new text (Cleared, Typed)
    std::optional<FundMessage> message; // "30 Row limit." for RowLimit
};
// `key` is the character code (13 Enter, 8 Backspace, 127 the Delete key); row and col the remembered cell.
// Above row 30 "30 Row limit." (the Delete key there does nothing); in column 0 and in rows past the last fund
// nothing happens.
PriceKey PriceGridKey(AppState& state, int row, int col, std::string& typed, int key);
FundMessage CurrentValueHelpMessage();
// "&Calculate": totals each fund's records; a fund holding shares without a price gives "Check missing
// entry" ("Entry Error") and leaves the prices; a value leaving the money range gives "Wrong entry, try
// again" ("Help"); neither changes SummaryTable. Otherwise fills SummaryTable (FillValueTable), sets
// ValueTableShown 1 and returns the value layout in `grid`.
struct CurrentValueOutcome {
    std::optional<FundMessage> message;
    FundGrid grid;
    int missingPrice = 0; // with "Check missing entry": the row of the first fund that lacks its price
};
CurrentValueOutcome CalculateCurrentValue(AppState& state);
// The value layout from SummaryTable's sums in columns 0, 1 and 6 and the prices in column 2. Throws
// RuntimeFailure when a value leaves the money range (SummaryTable is then unchanged).
FundGrid FillValueTable(AppState& state);

// --- FundTable, records layout ---
// Opening: ReportPages created anew (slots 0..3), CurrentIndex 2.
void OpenFundTable(AppState& state);
// The records of SelectedFund (31: all), with totals and the average cost per share; sets row 31 of
// SummaryTable, AverageCost and CurrentIndex (the average row). With CellTexts::WhenShown the texts come as
// gridCells (a file of 1,000 records is on screen once the rows in view are written).
FundGrid FillRecordTable(AppState& state, const ShortDateForm& form, CellTexts texts = CellTexts::Make);
// The sums of the records table's totals line over the given record rows: the shares as stored (sales and unit
// fees negative), commissions and fees, the dividend-shares value, cash dividends, book values and the book
// values of the records other than sales; and the average cost per share as the table works it out (book value
// / shares for shares above 0.005, and 0 for a book value below 0.005).
struct RecordTotals {
    Currency shares;
    Currency commission;
    Currency dividendShares;
    Currency cashDividend;
    Currency book;
    Currency nonSaleBook;
    Currency averageCost;
};
RecordTotals TotalOfRecords(const AppState& state, const std::vector<int>& records);
// "&Current Value" of the fund on display at the price typed in the value dialog: the four rows written below
// the table (rows CurrentIndex + 2 .. + 5, columns 2..5, as `cells[k][col - 2]`) and ReportPages slot 1.
// "Cannot calculate." ("Error") when it cannot be worked out.
struct OneFundValue {
    std::optional<FundMessage> message;
    std::vector<std::vector<std::string>> cells; // 4 rows of 4 texts
};
OneFundValue CurrentValueOfFund(AppState& state, std::string_view priceText);
// Exit: ValueTableShown and Mode 0, ReportPages released, SelectedFund 0.
void LeaveFundTable(AppState& state);

// --- Printouts (after the header dialog left PrintHeaderText) ---
// The value report with ValueTableShown set, else the records report of SelectedFund. Sets Mode to NeutralMode.
PrintJob PrintFundReport(AppState& state, const ShortDateForm& form);
// A fund's share of the total value in the value report: cut to two decimals, shortest text ("45.5").
std::string ShareOfTotalText(Currency fundTotal, Currency allTotal);

} // namespace purselane
