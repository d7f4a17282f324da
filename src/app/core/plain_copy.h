#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// What a table copied to the clipboard holds, so that any spreadsheet in any locale reads numbers: the text
// of a cell with a displayed number ("$-1,234.50", "DM.50", "12.50%") becomes the plain decimal ("-1234.50",
// "0.50", "12.50"); any other text is kept, its blanks trimmed and runs of blanks (the breaks of a header)
// made one.
std::string PlainCellText(std::string_view text);

// A table as a copy of its cells gives it, the grids' Ctrl+C and the command line's CSV alike: the header texts
// first, then every row that holds something (the blank rows that space the totals from the table are no
// data), each cell as PlainCellText. A split column holds two whole numbers in one cell ("  12    1": the
// payment and its year) and gives a field for each: its names in the header row, the words of the cell below.
using CopySplits = std::map<int, std::vector<std::string>>;
void AppendPlainHeader(std::vector<std::string>& fields, std::string_view header,
                       const std::vector<std::string>* split = nullptr);
void AppendPlainCell(std::vector<std::string>& fields, std::string_view cell,
                     const std::vector<std::string>* split = nullptr);
bool HoldsText(std::string_view cell);
// One row of a table so, added to `csv` as a record; a row below the header that holds nothing adds nothing.
void AppendPlainRecord(std::string& csv, std::span<const std::string> cells, bool header, const CopySplits& splits);
// The whole of a table so (row 0 the header texts), as CSV records: what a grid showing these cells copies.
template <class Rows> std::string PlainTableCsv(const Rows& rows, const CopySplits& splits = {}) {
    std::string csv;
    bool header = true;
    for (const auto& row : rows) {
        AppendPlainRecord(csv, std::span<const std::string>(row), header, splits);
        header = false;
    }
    return csv;
}

// RFC 4180: a field quoted when it holds a comma, a quote or a line break; a record ends in CR LF.
std::string CsvField(const std::string& text);
void CsvRecord(std::string& out, const std::vector<std::string>& fields);

} // namespace purselane
