#pragma once

#include "app/core/dates.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// What a table copied to the clipboard holds, so that any spreadsheet in any locale reads numbers: the text
// of a cell with a displayed number ("$-1,234.50", "DM.50", "12.50%") becomes the plain decimal ("-1234.50",
// "0.50", "12.50"), the user's currency symbol dropped where it stands before the number (only that symbol:
// a description such as "Q3" stays as it is); any other text is kept, its blanks trimmed and runs of blanks (the breaks
// of a header) made one. The number's point is written as decimalSeparator: '.' in CSV, files and the command line, the
// locale's separator in the clipboard's plain text, which a spreadsheet of a comma locale reads as a number
// only with its own separator ("-1234,50").
std::string PlainCellText(std::string_view text, std::string_view currencySymbol, char decimalSeparator = '.');

// A table as a copy of its cells gives it, the grids' Ctrl+C and the command line's CSV alike: the header texts
// first, then every row that holds something (the blank rows that space the totals from the table are no
// data), each cell as PlainCellText in `form`. A split column holds two whole numbers in one cell ("  12    1":
// the payment and its year) and gives a field for each: its names in the header row, the words of the cell
// below.
struct PlainForm {
    std::string_view currencySymbol; // the user's, dropped before a number
    char decimalSeparator = '.';     // '.' in CSV; the locale's in the clipboard's plain text
};
using CopySplits = std::map<int, std::vector<std::string>>;
void AppendPlainHeader(std::vector<std::string>& fields, std::string_view header, const PlainForm& form,
                       const std::vector<std::string>* split = nullptr);
void AppendPlainCell(std::vector<std::string>& fields, std::string_view cell, const PlainForm& form,
                     const std::vector<std::string>* split = nullptr);
bool HoldsText(std::string_view cell);
// One row of a table so, added to `csv` as a record; a row below the header that holds nothing adds nothing.
void AppendPlainRecord(std::string& csv, std::span<const std::string> cells, bool header,
                       std::string_view currencySymbol, const CopySplits& splits);
// The whole of a table so (row 0 the header texts), as CSV records: what a grid showing these cells copies.
template <class Rows>
std::string PlainTableCsv(const Rows& rows, std::string_view currencySymbol, const CopySplits& splits = {}) {
    std::string csv;
    bool header = true;
    for (const auto& row : rows) {
        AppendPlainRecord(csv, std::span<const std::string>(row), header, currencySymbol, splits);
        header = false;
    }
    return csv;
}

// RFC 4180: a field quoted when it holds a comma, a quote or a line break; a record ends in CR LF.
std::string CsvField(const std::string& text);
void CsvRecord(std::string& out, const std::vector<std::string>& fields);
// The fields of one line of tab-separated text, as the clipboard's plain text holds a table; it ends in CR LF.
void TabRecord(std::string& out, const std::vector<std::string>& fields);

// The texts of a table's context menu, and those of saving it as a CSV file.
namespace TableExportText {
inline constexpr std::string_view CopyTable = "Copy table";
inline constexpr std::string_view SaveTableAsCsv = "Save table as CSV\u2026";
inline constexpr std::string_view SaveInputs = "Save inputs\u2026";
inline constexpr std::string_view OpenInputs = "Open inputs\u2026";
// The save dialog's one filter, and the title of its questions and messages.
inline constexpr std::string_view CsvFilter = "CSV File (*.csv *.CSV)";
inline constexpr std::string_view SaveTitle = "Save table as CSV";
} // namespace TableExportText

// The name a table's save offers: the caption of its window and the day ("Mortgage Tables 2027-01-15.csv"),
// with the characters a file name cannot hold made blanks; "Purselane" when there is no caption.
std::string TableCsvFileName(std::string_view caption, DateNumber today);
// Asked before a table is saved over a file that exists: "\"Loan.csv\" already exists.", "Do you want to
// replace it?" on two lines.
std::string ReplaceFileQuestion(std::string_view fileName);
// A save that failed: "The table could not be saved as \"Loan.csv\"." and the reason on the next line.
std::string TableNotSavedText(std::string_view fileName, std::string_view reason);

} // namespace purselane
