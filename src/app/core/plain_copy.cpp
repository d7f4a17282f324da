/*
 * Turns the displayed cells of a table into plain text for other programs, and words the file name
 * and messages of saving it. AppendPlainRecord takes one row: each cell goes through PlainCellText
 * or, in a split column, gives several fields, and CsvRecord then writes them all as one record.
 * Text that does not parse whole as a number keeps its characters and only has its blanks
 * collapsed. No state is shared; the append functions add to what the caller passes in.
 */
#include "app/core/plain_copy.h"

#include "app/core/text.h"

#include <algorithm>

namespace purselane {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A blank is only noted, then written just before the next visible character, so a trailing run
// never reaches the result. Nothing is noted while the result is empty, which drops a leading run.
std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char ch : text) {
        const bool isBlank = ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
        if (isBlank) {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += ch;
    }
    return out;
}

// The digits of a whole part written with thousands separators: groups of three after the first group.
bool ReadWholePart(std::string_view whole, std::string& digits) {
    // An empty whole part is accepted without digits, so that ".50" can still be read as a number.
    if (whole.empty()) {
        return true;
    }
    std::size_t group = 0;
    bool separated = false;
    for (char ch : whole) {
        if (IsDigit(ch)) {
            digits += ch;
            ++group;
        } else if (ch == ',') {
            // The first group may hold one to three digits, later ones exactly three: "1234,567"
            // fails here, with four digits before its first comma.
            if (group == 0 || (separated && group != 3) || (!separated && group > 3)) {
                return false;
            }
            separated = true;
            group = 0;
        } else {
            return false;
        }
    }
    // No comma follows the last group, so it is checked here: "12,34" is refused. Without
    // separators any count of digits passes.
    return !separated || group == 3;
}

} // namespace

std::string PlainCellText(std::string_view text, std::string_view currencySymbol, char decimalSeparator) {
    const std::string cell = CollapseBlanks(text);
    // The currency symbol may stand right before the number ("$-21,678.31").
    std::string_view number(cell);
    const std::string_view symbol = TrimBlanks(currencySymbol);
    if (!symbol.empty() && number.starts_with(symbol)) {
        number.remove_prefix(symbol.size());
    }
    std::string plain;
    if (!number.empty() && number.front() == '-') {
        plain += '-';
        number.remove_prefix(1);
    }
    if (!number.empty() && number.back() == '%') {
        number.remove_suffix(1);
    }
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    std::string digits;
    if (!ReadWholePart(whole, digits)) {
        return cell;
    }
    std::string fraction;
    if (point != std::string_view::npos) {
        for (char ch : number.substr(point + 1)) {
            if (!IsDigit(ch)) {
                return cell;
            }
            fraction += ch;
        }
    }
    // A lone "-", "%" or "." gets this far without a digit and stays text instead of becoming a
    // zero.
    if (digits.empty() && fraction.empty()) {
        return cell;
    }
    // With the symbol "DM", "DM.50" leaves ".50": no whole digits and the fraction "50", which
    // gives "0.50".
    plain += digits.empty() ? "0" : digits;
    if (point != std::string_view::npos) {
        plain += decimalSeparator;
        plain += fraction;
    }
    return plain;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char ch : text) {
        quoted += ch;
        if (ch == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

void CsvRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

void TabRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += '\t';
        }
        // Fields go in unquoted, so a tab or line break inside one would shift the table;
        // PlainCellText has already turned those into blanks.
        out += fields[i];
    }
    out += "\r\n";
}

// Refused characters count as blanks and runs merge, so "Loan: A/B" gives "Loan A B" before the
// date. The unsigned cast keeps bytes above 127, as in UTF-8 letters, from comparing as negative
// and being refused.
std::string TableCsvFileName(std::string_view caption, DateNumber today) {
    std::string name;
    bool blank = false;
    for (char ch : caption) {
        // A caption is a file name here: no folder separators, no characters file systems refuse.
        const bool refused =
            static_cast<unsigned char>(ch) < 32 || std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        if (refused || ch == ' ') {
            blank = !name.empty();
            continue;
        }
        if (blank) {
            name += ' ';
            blank = false;
        }
        name += ch;
    }
    if (name.empty()) {
        name = "Purselane";
    }
    return name + " " + FormatIsoDate(today) + ".csv";
}

std::string ReplaceFileQuestion(std::string_view fileName) {
    std::string text = "\"";
    text += fileName;
    text += "\" already exists.\r\nDo you want to replace it?";
    return text;
}

std::string TableNotSavedText(std::string_view fileName, std::string_view reason) {
    std::string text = "The table could not be saved as \"";
    text += fileName;
    text += "\".\r\n";
    text += reason;
    return text;
}

void AppendPlainHeader(std::vector<std::string>& fields, std::string_view header, const PlainForm& form,
                       const std::vector<std::string>* split) {
    if (split == nullptr) {
        fields.push_back(PlainCellText(header, form.currencySymbol, form.decimalSeparator));
        return;
    }
    fields.insert(fields.end(), split->begin(), split->end());
}

void AppendPlainCell(std::vector<std::string>& fields, std::string_view cell, const PlainForm& form,
                     const std::vector<std::string>* split) {
    if (split == nullptr) {
        fields.push_back(PlainCellText(cell, form.currencySymbol, form.decimalSeparator));
        return;
    }
    // Gives one field per name whatever the cell holds, which keeps the row in step with the
    // header. For "  12    1" and two names, the words start at 2 and 8; once the words run out,
    // start and pos stay at the cell's size and the fields are empty.
    std::size_t pos = 0;
    for (std::size_t k = 0; k < split->size(); ++k) {
        const std::size_t start = std::min(cell.find_first_not_of(' ', pos), cell.size());
        pos = std::min(cell.find(' ', start), cell.size());
        fields.emplace_back(cell.substr(start, pos - start));
    }
}

bool HoldsText(std::string_view cell) {
    return cell.find_first_not_of(' ') != std::string_view::npos;
}

void AppendPlainRecord(std::string& csv, std::span<const std::string> cells, bool header,
                       std::string_view currencySymbol, const CopySplits& splits) {
    const PlainForm form{currencySymbol, '.'};
    std::vector<std::string> fields;
    bool any = false;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Splits are keyed by the column in the table, not by the position in fields, which runs
        // ahead after a split column.
        const auto found = splits.find(static_cast<int>(c));
        const std::vector<std::string>* split = found == splits.end() ? nullptr : &found->second;
        if (header) {
            AppendPlainHeader(fields, cells[c], form, split);
        } else {
            any = any || HoldsText(cells[c]);
            AppendPlainCell(fields, cells[c], form, split);
        }
    }
    if (header || any) {
        CsvRecord(csv, fields);
    }
}

} // namespace purselane
