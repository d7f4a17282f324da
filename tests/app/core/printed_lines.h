#pragma once

// Reading a report as it prints, for the report tests: the lines of each page, and the expected lines built
// from their columns.

#include "app/core/printout.h"
#include "app/core/text.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace purselane::testing {

using Page = std::vector<std::string>;

// A printed line as the report lays it out: each text starts at the printer column given with it (counted
// from 1); the blanks at the line's end are not printed.
inline std::string Place(std::initializer_list<std::pair<int, std::string>> items) {
    std::string line;
    for (const auto& [column, text] : items) {
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A printed line as a fixed-width printer places it: each text starts at the column given with it (counted
// from 1 in characters, not bytes); blanks at the line's end are kept.
inline std::string At(const std::vector<std::pair<int, std::string>>& runs) {
    std::string line;
    int width = 0;
    for (const auto& [column, text] : runs) {
        line.append(static_cast<std::size_t>(column - 1 - width), ' ');
        line += text;
        width = column - 1 + TextWidth(text);
    }
    return line;
}

// Lines as a page's text: each ended by a line feed.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

inline std::string Rj(const std::string& text, int width) {
    return RightJustify(text, width);
}

// The job's pages (split at form feeds) as their lines (each ended by a line feed).
inline std::vector<Page> PagesOf(const PrintJob& job) {
    std::vector<Page> pages(1);
    std::string line;
    for (char ch : job.ToText()) {
        if (ch == '\f') {
            pages.emplace_back();
        } else if (ch == '\n') {
            pages.back().push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    return pages;
}

} // namespace purselane::testing
