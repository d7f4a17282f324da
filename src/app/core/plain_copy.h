#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// What a table copied to the clipboard holds, so that any spreadsheet in any locale reads numbers: the text
// of a cell with a displayed number ("$-1,234.50", "DM.50", "12.50%") becomes the plain decimal ("-1234.50",
// "0.50", "12.50"); any other text is kept, its blanks trimmed and runs of blanks (the breaks of a header)
// made one.
std::string PlainCellText(std::string_view text);

// RFC 4180: a field quoted when it holds a comma, a quote or a line break; a record ends in CR LF.
std::string CsvField(const std::string& text);
void CsvRecord(std::string& out, const std::vector<std::string>& fields);

} // namespace purselane
