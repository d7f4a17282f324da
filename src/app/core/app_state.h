#pragma once

#include "app/core/cell_value.h"
#include "app/core/currency.h"
#include "app/core/dates.h"
#include "app/core/table.h"

#include <cstdint>
#include <string>

namespace purselane {

// The program's integer: signed 16-bit (counts, indexes, modes, years).
using Integer = std::int16_t;

// The 0/1 fields (FieldDirty, HelpShown, ShowDates, FileChanged).
namespace Flag {
inline constexpr Integer Off = 0;
inline constexpr Integer On = 1;
} // namespace Flag

// GraphSource: whose data the graph window draws, and the window it shows again when it closes.
namespace GraphSourceCode {
inline constexpr Integer FundTable = 0;        // the investment manager's fund table
inline constexpr Integer Savings = 1;          // SavingsCalc
inline constexpr Integer RetirePercentage = 2; // RetireCalc, Percentage withdrawal
inline constexpr Integer RetireFixed = 3;      // RetireCalc, Fixed Amount withdrawal
inline constexpr Integer Mortgage = 4;         // MortgageCalc
inline constexpr Integer CapitalRequired = 5;  // CapitalReqdCalc
inline constexpr Integer CompoundGrowth = 6;   // FindCompoundCalc
inline constexpr Integer Plan401K = 7;         // Plan401KCalc
} // namespace GraphSourceCode

// LoanKind: the variant of MortgageCalc the main menu opens.
namespace LoanKindCode {
inline constexpr Integer Mortgage = 1;
inline constexpr Integer Loan = 2;
} // namespace LoanKindCode

// Mode: a word whose meaning belongs to the window in front; 0 is the neutral value windows leave behind.
namespace ModeCode {
inline constexpr Integer Neutral = 0;
// SavingsCalc, set by the main menu.
inline constexpr Integer SingleSavings = 1;
inline constexpr Integer SavingsComparison = 2;
// MortgageCalc, set by its display options (Annual when the window loads).
inline constexpr Integer AnnualDisplay = 1;
inline constexpr Integer AllDisplay = 2;
// RetireCalc, the withdrawal choice.
inline constexpr Integer PercentageWithdrawal = 0;
inline constexpr Integer FixedWithdrawal = 2;
// NetWorthCalc, around the one-value dialog and the file dialog.
inline constexpr Integer InsertAsset = 1;
inline constexpr Integer InsertLiability = 2;
inline constexpr Integer NetWorthOpen = 3;
inline constexpr Integer NetWorthSave = 4;
// FundMenu and its windows.
inline constexpr Integer FundOpen = 1;
inline constexpr Integer FundSave = 2;
inline constexpr Integer FundTableFromDisplay = 2;
inline constexpr Integer NothingToValue = 10;
inline constexpr Integer RecordAdding = 0;
inline constexpr Integer RecordCorrecting = 1;
// Set by the open and save dialog when it was cancelled or failed.
inline constexpr Integer FileDialogCancelled = 6;
} // namespace ModeCode

// The one record of the program. Windows and core functions share data only through it; one instance
// lives for the run. It holds no widgets. Each comment says who writes the field and who reads it.
struct AppState {
    // Personal settings.
    std::string CurrencySymbol;    // settings file and dialog; every money text shown or printed
    Integer PrinterFontChoice = 0; // settings file and dialog; the printer set-up of every report
    Integer LinesPerPage = 0;      // the printer set-up before each report (53 after a failed read); the reports
    std::string UserName;          // settings file and dialog; the main menu's name label

    // Calculator work area, allocated by the window in front with its own bounds.
    Table<Currency> InputValues;     // the entry fields (by slot); the window's calculation and report
    Table<Currency> WorkTable;       // the calculation's rows (fund records in the investment manager); grid,
                                     // graph, report
    Table<Currency> SummaryTable;    // per fund or plan values and graph points; graph window, reports
    Table<std::string> SummaryNames; // the names of SummaryTable's rows; graph window, reports
    Integer RowCount = 0;            // the calculation (0 after a reset); Show Graph and To Printer test it
    Table<std::string> ReportPages;  // report text built in advance (the mortgage extra payments list)
    // Three uses, one per window: MortgageCalc's grid rows (its load handling and the engine write it, the
    // window's grid reads it, the additional payments dialog sets it to its rows); a loop position in the
    // net worth and investment manager windows.
    Integer CurrentIndex = 0;

    // Window protocol.
    Integer Mode = 0;        // see ModeCode: written and read by the window in front and its dialogs
    Integer GraphSource = 0; // see GraphSourceCode: the opener of the graph window; the graph window
    std::string GraphTitle;  // the calculation that fills the graph data; the graph window
    Integer FieldDirty = 0;  // the entry fields and the window's reset; the entry fields' leave handling
    Integer HelpShown = 0;   // the window's Quick Help button, calculation and load; the window's reset

    // Dialog answers.
    std::string PrintHeaderText;   // the header-line dialog ("1" when cancelled); the reports
    std::string InputDialogText;   // the one-value dialog; its caller (also the retirement years as text)
    Integer InputDialogNumber = 0; // the caller of the one-value dialog; the insert-line prompt
    std::string CurrentFileName;   // the record keepers' loads and saves; the next file dialog
    std::string CurrentFilePath;   // the file dialog (empty when cancelled); the load or save that asked

    // Investment manager.
    Integer RecordCount = 0; // file loading and record entry; every fund window
    Integer FileChanged = 0; // record entry and saving (a Flag); the question before leaving

    // Mortgage and loan calculator.
    Integer LoanKind = 0;          // see LoanKindCode: the main menu; MortgageCalc, engine, report, graph
    Table<Currency> AnnualTable;   // the engine (Annual display totals); grid and report
    Table<Currency> ExtraPayments; // the additional payments dialog (SetExtraPayment); the engine
    Integer ExtraPaymentYears = 0; // the additional payments dialog (years it offers); the same dialog
    Integer ExtraPaymentCount = 0; // the additional payments dialog on OK; the engine
    Integer ExtraAppliedCount = 0; // the engine (payments listed under the table); the report
    Integer DaysChoice = 0;        // the days-in-year dialog; the same dialog when it opens
    double DaysInYear = 0;         // the days-in-year dialog; the engine's InDays label
    double BiweeklyPerYear = 0;    // the days-in-year dialog; the engine
    double WeeklyPerYear = 0;      // the days-in-year dialog; the engine
    Integer PaymentsPerYear = 0;   // the engine; the graph window
    double YearsToPayoff = 0;      // the engine (payment rows / PaymentsPerYear); the graph window
    // The date dialog (today at start-up); the engine's dates. Held as a date; shown and printed in the
    // short date form with a four-digit year.
    DateNumber FirstPaymentDate = 0;
    Integer ShowDates = 0; // MortgageCalc's dates button (a Flag); the engine and the report

    // Net worth statement: columns 0 (description) and 1 (amount), rows 0 to 31; lines in rows 1 to 30.
    Table<CellValue> AssetLines;
    Table<CellValue> LiabilityLines;
    Integer AssetLineCount = 0;
    Integer LiabilityLineCount = 0;
    Integer NetWorthChanged = 0;
    // The totals of the last tidy-up, shown by the window and printed.
    Currency TotalAssets;
    Currency TotalLiabilities;
    Currency NetWorthValue;
    // Investment manager: the text part of each transaction record, the entry window's positions, the
    // value layout's flag and the records table's average cost.
    struct RecordCodeDate {
        std::string code; // the transaction type code, one upper-case letter
        DateNumber date = 0;
        // The key of a record being deleted: sorts after every real date, so the sort puts it last.
        bool deleted = false;
        bool operator==(const RecordCodeDate&) const = default;
    };
    Table<RecordCodeDate> RecordCodeDates; // rows 0..1002, row i belongs to WorkTable row i
    Integer SelectedFund = 0;
    Integer EntryFund = 0;
    Integer RecordCursor = 0;
    Integer ShownRecord = 0;
    std::string TransactionName;
    Integer ValueTableShown = 0;
    Currency AverageCost;
};

} // namespace purselane
