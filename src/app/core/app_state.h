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

// The 0/1 fields (FieldDirty, HelpShown, ShowDates, FileChanged, NetWorthChanged, ValueTableShown).
namespace Flag {
inline constexpr Integer Off = 0;
inline constexpr Integer On = 1;
} // namespace Flag

// PrinterFontChoice: the font every report prints in.
namespace FontChoice {
inline constexpr Integer Standard = 0;  // the printer's own font, left unchanged
inline constexpr Integer Courier10 = 1; // "Courier New" 10 point bold
inline constexpr Integer Courier11 = 2; // "Courier New" 11 point bold
inline constexpr Integer Courier12 = 3; // "Courier New" 12 point bold
} // namespace FontChoice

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
// What a calculator leaves when it closes: the fund table's number, which the fund menu sets again on loading.
inline constexpr Integer None = 0;
} // namespace GraphSourceCode

// LoanKind: the variant of MortgageCalc the main menu opens.
namespace LoanKindCode {
inline constexpr Integer Mortgage = 1;
inline constexpr Integer Loan = 2;
} // namespace LoanKindCode

// DaysChoice: the days-in-year option of the mortgage window, in the order its list shows them.
namespace DaysChoiceCode {
inline constexpr Integer Days365Quarter = 0; // 365.25
inline constexpr Integer Days365 = 1;        // what the window loads with
inline constexpr Integer Days364 = 2;
inline constexpr Integer Days363 = 3;
inline constexpr Integer Days362 = 4;
inline constexpr Integer Days361 = 5;
inline constexpr Integer Days360 = 6;
} // namespace DaysChoiceCode

// Mode: a word whose meaning belongs to the window in front. The same number means different things in
// different windows (2 is the savings comparison, the mortgage's All display, a fund file save and the fund
// table opened from Display Data), so each window's values have a name of their own below.
inline constexpr Integer NeutralMode = 0; // what windows leave behind

// SavingsCalc, set by the main menu.
namespace SavingsMode {
inline constexpr Integer Single = 1;
inline constexpr Integer Comparison = 2;
} // namespace SavingsMode

// MortgageCalc, set by its display options (Annual when the window loads).
namespace MortgageDisplay {
inline constexpr Integer Annual = 1;
inline constexpr Integer All = 2;
} // namespace MortgageDisplay

// RetireCalc, the withdrawal choice.
namespace RetireChoice {
inline constexpr Integer Percentage = 0;
inline constexpr Integer FixedAmount = 2;
} // namespace RetireChoice

// NetWorthCalc, around the file dialog.
namespace NetWorthMode {
inline constexpr Integer Open = 3;
inline constexpr Integer Save = 4;
} // namespace NetWorthMode

// FundMenu and its windows.
namespace FundMode {
inline constexpr Integer Open = 1;             // around the open dialog
inline constexpr Integer Save = 2;             // around the save dialog
inline constexpr Integer TableFromDisplay = 2; // the fund table opened by Display Data fills itself
inline constexpr Integer NothingToValue = 10;  // the current value found a named fund without a record
} // namespace FundMode

// FundRecordEntry: what the record being stored is.
namespace RecordEntryMode {
inline constexpr Integer Adding = 0;
inline constexpr Integer Correcting = 1;
} // namespace RecordEntryMode

// Set by the open and save dialog when it was cancelled or failed.
namespace FileDialogMode {
inline constexpr Integer Cancelled = 6;
} // namespace FileDialogMode

// The one record of the program. Windows and core functions share data only through it; one instance
// lives for the run. It holds no widgets. Each comment says who writes the field and who reads it.
struct AppState {
    // Personal settings.
    std::string CurrencySymbol;    // settings file and dialog; every money text shown or printed
    Integer PrinterFontChoice = 0; // settings file and dialog; the printer set-up of every report
    Integer LinesPerPage = 0;      // the printer set-up before each report (53 after a failed read); the reports
    std::string UserName;          // settings file and dialog; the main menu's name label
    // The cent rule (a Flag): its own file beside the settings and the settings dialog's check box; every
    // calculation, through AmountRule::Of, and its report's note.
    Integer CentRounding = 0;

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
    Integer Mode = 0;        // see NeutralMode and the windows' names: the window in front and its dialogs
    Integer GraphSource = 0; // see GraphSourceCode: the opener of the graph window; the graph window
    std::string GraphTitle;  // the calculation that fills the graph data; the graph window
    Integer FieldDirty = 0;  // the entry fields and the window's reset; the entry fields' leave handling
    Integer HelpShown = 0;   // the window's Quick Help button, calculation and load; the window's reset

    // Dialog answers. The header-line and value dialogs answer their caller directly (AskHeader, AskValue).
    std::string PrintHeaderText; // the header line of the report being printed (PrintReport); the reports
    std::string InputDialogText; // the retirement calculation's years as text; its report
    std::string CurrentFileName; // the record keepers' loads and saves; the next file dialog
    std::string CurrentFilePath; // the file dialog (empty when cancelled); the load or save that asked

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
