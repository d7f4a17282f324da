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
    double DaysInYear = 0;
    double BiweeklyPerYear = 0;
    double WeeklyPerYear = 0;
    Integer PaymentsPerYear = 0;
    double YearsToPayoff = 0;
    // Held as a date; shown and printed in the short date form with a four-digit year.
    DateNumber FirstPaymentDate = 0;
    Integer ShowDates = 0;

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
};

} // namespace purselane
