#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"
#include "app/core/dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// The investment manager's tables: funds in SummaryNames rows 1..RowCount (row 31 the all-records row),
// records in WorkTable columns 0..5 and RecordCodeDates rows 1..RecordCount, per-fund results in SummaryTable.
inline constexpr int FundLimit = 30;
inline constexpr int RecordLimit = 1000;
inline constexpr int AllRecordsRow = 31;
inline constexpr int RecordTableRows = 1002;
inline constexpr int SummaryRows = 31;
inline constexpr std::string_view AllRecordsName = "All Records";
inline constexpr std::string_view AllRecordsNumber = "31";

// WorkTable columns of a record.
enum RecordColumn {
    FundColumn = 0,
    PriceColumn = 1,
    SharesColumn = 2,
    CommissionColumn = 3,
    CashDivColumn = 4,
    BookColumn = 5
};

using FundMessage = CalculatorMessage;

// Creates the tables empty with their bounds, row 31 "All Records"/"31", GraphSource FundTable (the menu's
// load).
void CreateFundTables(AppState& state);
// SummaryTable created anew with columns 0..6: the current prices are dropped.
void CreateSummaryTableAnew(AppState& state);
// Leaving the investment manager: FileChanged 0, no file name, no funds or records, the tables released.
void EmptyFundTables(AppState& state);

// One record as the entry window hands it over: amounts as entered (all >= 0).
struct RecordEntry {
    Integer fund = 0;
    std::string code;
    DateNumber date = 0;
    Currency price;
    Currency number;
    Currency commission;
    Currency cashDividend;
};
// Fills row `row` of both record tables by the sign and book value rules of the code. Throws RuntimeFailure
// when the book value leaves the money range (nothing is written then).
void FillRecordRow(AppState& state, int row, const RecordEntry& entry);

// The display name of record CurrentIndex into TransactionName; a record that fits no rule leaves it as it was.
void LookUpTransactionName(AppState& state);

// " Funds = 0    Records = 0 " or " SAVINGS.FND    Funds = 3    Records = 12 ".
std::string ShowFundInfo(const AppState& state);

// The number text of fund row `row`: a blank, then the digits (" 7").
std::string FundNumberText(int row);
// The row a fund's number text names (" 7" is 7); 0 when the text is no whole number.
int FundNumberOf(std::string_view numberText);

// Why a fund name cannot be stored: a double quote, a control character, a character the file's code page
// (Windows-1252) cannot hold, or broken UTF-8. No value for a good name.
std::optional<std::string> FundNameProblem(std::string_view name);

} // namespace purselane
