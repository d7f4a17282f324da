#pragma once

#include "app/core/calculator_message.h"
#include "app/core/dates.h"
#include "app/core/grid_setup.h"
#include "funds/core/fund_import.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// What the import dialog of the investment manager shows of a transactions file and its check: the dialog
// moves these texts into its controls and calls the import's own three steps (fund_import.h).

inline constexpr std::string_view ImportDialogCaption = "Import Transactions";
// The open dialog's one filter.
inline constexpr std::string_view ImportFileFilter = "Transactions (*.csv *.CSV *.txt *.TXT)";
// The caption above each value's list of columns: "Date", "Fund name", "Type", "Shares", "Price", "Commission",
// "Cash amount".
std::string_view ImportValueCaption(ImportValue value);
// The first entry of every list of columns: the value is read from no column.
inline constexpr std::string_view NoColumnChoice = "(none)";

// What the line about the file says before one is chosen.
inline constexpr std::string_view ImportNoFileText = "Choose a broker's or bank's CSV file of transactions.";
// One line about the file chosen: "broker.csv: 12 lines, comma separated, UTF-8, decimal point". The decimal
// mark is told once the lines were read (a check without an error of the file as a whole).
std::string ImportFileText(std::string_view fileName, const CsvTable& table, const ImportCheck& check);
// The same for a file that gave no table: "broker.csv: " and why.
std::string ImportFileText(std::string_view fileName, const ImportIssue& problem);

// The preview: Line, Date, Fund, Type, Shares, Price, Commission, Amount and the line's verdict.
inline constexpr std::size_t ImportPreviewColumns = 9;
GridSetup ImportPreviewSetup();
// Row 0 the header texts, then one row per line of the preview. A line that imports shows what it stores (the
// date in the short date form, the type by the program's name, the four amounts as the entry window's boxes
// take them, a zero empty) and "OK", or "OK, new fund" for the line that adds its fund; a line in error shows
// the fields of the mapped columns as read and the reason.
std::vector<std::array<std::string, ImportPreviewColumns>> ImportPreviewRows(const ImportCheck& check,
                                                                             const ShortDateForm& form);

// The errors: the line number ("File" for the file as a whole) and the reason.
GridSetup ImportErrorsSetup();
std::vector<std::array<std::string, 2>> ImportErrorRows(const std::vector<ImportIssue>& errors);

// " Lines to import = 12    Lines in error = 1 "
std::string ImportCountsText(const ImportCheck& check);

// Import pressed before a file was chosen ("Import").
CalculatorMessage NoImportFileMessage();
// Import pressed with errors listed (of the lines, or of the file as a whole): nothing is imported ("Import").
CalculatorMessage ImportRefusedMessage(std::size_t errors);

} // namespace purselane
