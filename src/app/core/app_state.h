#pragma once

#include "app/core/currency.h"
#include "app/core/dates.h"
#include "app/core/table.h"

#include <cstdint>
#include <string>

namespace purselane {

// The program's integer: signed 16-bit (counts, indexes, modes, years).
using Integer = std::int16_t;

// The one record of the program. Windows and core functions share data only through it; one instance
// lives for the run. It holds no widgets.
struct AppState {
    // Personal settings.
    std::string CurrencySymbol;
    Integer PrinterFontChoice = 0;
    Integer LinesPerPage = 0;
    std::string UserName;

    // Calculator work area.
    Table<Currency> InputValues;
    Table<Currency> WorkTable;
    Table<Currency> SummaryTable;
    Table<std::string> SummaryNames;
    Integer RowCount = 0;
    Table<std::string> ReportPages;
    Integer CurrentIndex = 0;

    // Window protocol.
    Integer Mode = 0;
    Integer GraphSource = 0;
    std::string GraphTitle;
    Integer FieldDirty = 0;
    Integer HelpShown = 0;

    // Dialog answers.
    std::string PrintHeaderText;
    std::string InputDialogText;
    Integer InputDialogNumber = 0;
    std::string CurrentFileName;
    std::string CurrentFilePath;

    // Investment manager.
    Integer RecordCount = 0;
    Integer FileChanged = 0;

    // Mortgage and loan calculator.
    Integer LoanKind = 0;
    Table<Currency> AnnualTable;
    Table<Currency> ExtraPayments;
    Integer ExtraPaymentYears = 0;
    Integer ExtraPaymentCount = 0;
    Integer ExtraAppliedCount = 0;
    Integer DaysChoice = 0;
    float DaysInYear = 0;
    double BiweeklyPerYear = 0;
    double WeeklyPerYear = 0;
    Integer PaymentsPerYear = 0;
    float YearsToPayoff = 0;
    // Held as a date; shown and printed in the short date form with a four-digit year.
    DateNumber FirstPaymentDate = 0;
    Integer ShowDates = 0;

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
