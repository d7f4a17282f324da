/*
 * Turns a checked transactions file into text: a line about the file, the rows of the preview and
 * error grids, the counts and two messages. Nothing here changes the check or the tables in
 * memory; data comes in by reference and goes out as new strings. A preview line that imports is
 * shown from its stored values, one in error from its raw fields. Grid setup and grid rows are
 * built by separate functions that must agree on the order of the columns.
 */
#include "funds/core/fund_import_view.h"

#include "app/core/text.h"

#include <string>

namespace purselane {

namespace {

constexpr std::string_view AmountPattern = "####,,##0.00##";

// Zero gives an empty cell, so a cash dividend line does not show zeros under Shares, Price and
// Commission.
std::string AmountCell(Currency value) {
    return value == Currency() ? std::string() : FormatPattern(value, AmountPattern);
}

// The program's name of each transaction code, as the entry window shows a record of it.
std::string_view CodeName(std::string_view code) {
    // The code alone picks the name here, while LookUpTransactionName also looks at price and book
    // value, because a preview line has no row in the record tables.
    if (code == "B") {
        return "Bought";
    }
    if (code == "S") {
        return "Sold";
    }
    if (code == "D") {
        return "Div. Shares";
    }
    if (code == "C") {
        return "Cash Div.";
    }
    if (code == "F") {
        return "Fee Cash";
    }
    return code == "U" ? "Unit Fee" : "";
}

std::string_view SeparatorName(char separator) {
    switch (separator) {
    case ';':
        return "semicolon separated";
    case '\t':
        return "tab separated";
    default:
        return "comma separated";
    }
}

// The bounds test covers both NoColumn (-1) and a line with fewer fields than the header: a value
// mapped to column 5 in a line of four fields gives an empty cell, not a read past the end.
std::string FieldOf(const ImportLine& line, const ImportMapping& mapping, ImportValue value) {
    const int column = mapping[value];
    if (column < 0 || static_cast<std::size_t>(column) >= line.fields.size()) {
        return {};
    }
    return std::string(TrimBlanks(line.fields[static_cast<std::size_t>(column)]));
}

// Only 1 takes the singular, so 0 gives "0 lines".
std::string Counted(int n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

} // namespace

std::string_view ImportValueCaption(ImportValue value) {
    switch (value) {
    case ImportValue::Date:
        return "Date";
    case ImportValue::Fund:
        return "Fund name";
    case ImportValue::Type:
        return "Type";
    case ImportValue::Shares:
        return "Shares";
    case ImportValue::Price:
        return "Price";
    case ImportValue::Commission:
        return "Commission";
    case ImportValue::Amount:
        return "Cash amount";
    }
    // Reached only by a value outside the enum. Without a default in the switch, a compiler can
    // warn when a new enumerator has no caption.
    return "";
}

std::string ImportFileText(std::string_view fileName, const CsvTable& table, const ImportCheck& check) {
    std::string text = std::string(fileName) + ": " + Counted(static_cast<int>(table.rows.size()), "line", "lines") +
                       ", " + std::string(SeparatorName(table.separator)) + ", " +
                       (table.encoding == CsvEncoding::Utf8 ? "UTF-8" : "Windows-1252");
    // With both counts at 0 no line was read, and decimalMark may be no more than its initial
    // Point, so it is not shown as a finding.
    const bool linesRead = check.linesToImport + check.linesInError > 0;
    if (linesRead) {
        text += check.decimalMark == DecimalMark::Point ? ", decimal point" : ", decimal comma";
    }
    return text;
}

std::string ImportFileText(std::string_view fileName, const ImportIssue& problem) {
    return std::string(fileName) + ": " + problem.reason;
}

// The columns stand in the order in which ImportPreviewRows fills its cells; a column added here
// needs a cell there and a higher ImportPreviewColumns.
GridSetup ImportPreviewSetup() {
    return {.rows = 2,
            .headerHeightTwips = 300,
            .startWidthTwips = 450,
            .headerAlign = CellAlign::Centre,
            // The nine columns fill the grid's width beside its scroll bar.
            .columns = {{"Line", 0, CellAlign::Right},
                        {"Date", 600, CellAlign::Left},
                        {"Fund", 1000, CellAlign::Left},
                        {"Type", 550, CellAlign::Left},
                        {"Shares", 450, CellAlign::Right},
                        {"Price", 400, CellAlign::Right},
                        {"Commission", 650, CellAlign::Right},
                        {"Amount", 450, CellAlign::Right},
                        {"Verdict", 800, CellAlign::Left}}};
}

std::vector<std::array<std::string, ImportPreviewColumns>> ImportPreviewRows(const ImportCheck& check,
                                                                             const ShortDateForm& form) {
    std::vector<std::array<std::string, ImportPreviewColumns>> rows;
    rows.push_back({"Line", "Date", "Fund", "Type", "Shares", "Price", "Commission", "Amount", "Verdict"});
    for (const ImportLine& line : check.preview) {
        std::array<std::string, ImportPreviewColumns> row;
        row[0] = std::to_string(line.line);
        if (line.error) {
            const ImportMapping& m = check.mapping;
            // The braces build a whole new array before it is assigned, so row[0] is copied out
            // before the row is replaced.
            row = {row[0],
                   FieldOf(line, m, ImportValue::Date),
                   FieldOf(line, m, ImportValue::Fund),
                   FieldOf(line, m, ImportValue::Type),
                   FieldOf(line, m, ImportValue::Shares),
                   FieldOf(line, m, ImportValue::Price),
                   FieldOf(line, m, ImportValue::Commission),
                   FieldOf(line, m, ImportValue::Amount),
                   *line.error};
        } else {
            // Shares come before price, unlike in ImportLine, because the cells follow the header
            // row.
            row = {row[0],
                   FormatShortDate(line.date, form),
                   line.fund,
                   std::string(CodeName(line.code)),
                   AmountCell(line.number),
                   AmountCell(line.price),
                   AmountCell(line.commission),
                   AmountCell(line.cashDividend),
                   line.newFund ? "OK, new fund" : "OK"};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

GridSetup ImportErrorsSetup() {
    return {.rows = 2,
            .headerHeightTwips = 255,
            .startWidthTwips = 570,
            .headerAlign = CellAlign::Centre,
            .columns = {{"Line", 0, CellAlign::Right}, {"Reason", 7900, CellAlign::Left}}};
}

std::vector<std::array<std::string, 2>> ImportErrorRows(const std::vector<ImportIssue>& errors) {
    std::vector<std::array<std::string, 2>> rows{{"Line", "Reason"}};
    // The order of the errors is kept, so those of the file as a whole stay on top.
    for (const ImportIssue& issue : errors) {
        rows.push_back({issue.line > 0 ? std::to_string(issue.line) : std::string("File"), issue.reason});
    }
    return rows;
}

// An error of the file as a whole belongs to no line, so the second count can be 0 while the error
// grid has rows.
std::string ImportCountsText(const ImportCheck& check) {
    return " Lines to import = " + std::to_string(check.linesToImport) +
           "    Lines in error = " + std::to_string(check.linesInError) + " ";
}

CalculatorMessage NoImportFileMessage() {
    return {"Import", "Choose the file of transactions first."};
}

// Noun and verb are chosen together: 1 gives "1 error is listed", 3 gives "3 errors are listed".
CalculatorMessage ImportRefusedMessage(std::size_t errors) {
    return {"Import", "Nothing was imported: " + Counted(static_cast<int>(errors), "error is", "errors are") +
                          " listed.\r\nCorrect the file, or choose other columns, and import again."};
}

} // namespace purselane
