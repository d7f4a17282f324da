#include "app/core/printout.h"

#include "app/core/text.h"

#include <algorithm>

namespace purselane {

namespace {

// Lines a page holds with the standard font (also for a choice that names no font).
constexpr int StandardLinesPerPage = 53;

bool HasVisibleText(const PrintPage& page) {
    for (const PrintLine& line : page.lines) {
        for (const TextRun& run : line.runs) {
            if (run.text.find_first_not_of(' ') != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::string PrintJob::ToText() const {
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            out += '\f';
        }
        for (const PrintLine& line : pages[p].lines) {
            std::string text;
            int used = 0; // characters on the line so far
            for (const TextRun& run : line.runs) {
                // A run that would overlap what is already there goes on right after it.
                const int start = std::max(run.column - 1, used);
                text.append(static_cast<std::size_t>(start - used), ' ');
                text += run.text;
                used = start + TextWidth(run.text);
            }
            text.erase(text.find_last_not_of(' ') + 1);
            out += text;
            out += '\n';
        }
    }
    return out;
}

Printout::Printout(int fontChoice) : chosenFont_(fontChoice) {}

int Printout::LinesPerPage(int fontChoice) {
    switch (fontChoice) {
    case FontChoice::Courier10:
        return 63;
    case FontChoice::Courier11:
        return 56;
    case FontChoice::Courier12:
        return 51;
    default:
        return StandardLinesPerPage;
    }
}

int Printout::LineColumns(int fontChoice) {
    // 7.75 inches: what both A4 and Letter paper print across inside a printer's usual quarter-inch margins.
    constexpr int PrintedWidthPoints = 558;
    // Courier New advances 0.6 em a character: a tenth of a point size of 6, 6.6 or 7.2 points.
    const int tenthsOfPoints =
        fontChoice == FontChoice::Courier11 ? 66 : (fontChoice == FontChoice::Courier12 ? 72 : 60);
    return PrintedWidthPoints * 10 / tenthsOfPoints;
}

int Printout::HeaderLength(int fontChoice) {
    return LineColumns(fontChoice) - 1;
}

PrintPage& Printout::CurrentPage() {
    if (ended_) {
        // Printing after the end of a job starts the next job, whose pages are numbered from 1 again.
        ended_ = false;
        pageNumber_ = 1;
    }
    if (!pageOpen_) {
        job_.pages.push_back(PrintPage{fontChoice_, {}});
        pageOpen_ = true;
    }
    return job_.pages.back();
}

PrintLine& Printout::CurrentLine() {
    PrintPage& page = CurrentPage();
    if (!lineOpen_) {
        page.lines.emplace_back();
        lineOpen_ = true;
        currentColumn_ = 1;
    }
    return page.lines.back();
}

void Printout::Place(int column, std::string_view text) {
    column = std::max(column, 1);
    if (lineOpen_ && currentColumn_ > column) {
        EndLine();
    }
    PrintLine& line = CurrentLine();
    if (!text.empty()) {
        line.runs.push_back(TextRun{column, std::string(text)});
    }
    currentColumn_ = column + TextWidth(text);
}

void Printout::PrintAt(int column, std::string_view text) {
    // A line break inside the text acts as the printer's carriage return and line feed: what follows goes on
    // at column 1 of the next line. CR LF, a lone LF and a lone CR each count as one break.
    std::size_t start = 0;
    while (true) {
        const std::size_t brk = text.find_first_of("\r\n", start);
        Place(column, text.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start));
        if (brk == std::string_view::npos) {
            return;
        }
        EndLine();
        start = brk + 1;
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
        column = 1;
    }
}

void Printout::PrintLineAt(int column, std::string_view text) {
    PrintAt(column, text);
    EndLine();
}

void Printout::PrintCell(int column, std::string_view text) {
    const int used = lineOpen_ ? currentColumn_ : 1;
    const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
    const int visibleAt = column + static_cast<int>(blanks);
    std::string placed(text);
    if (used > 1 && visibleAt <= used) {
        placed.assign(1, ' ');
        placed.append(text.substr(blanks));
        column = used;
    } else if (used > column) {
        placed = std::string(text.substr(static_cast<std::size_t>(used - column)));
        column = used;
    }
    PrintAt(column, placed);
}

void Printout::PrintLastCell(int column, std::string_view text) {
    PrintCell(column, text);
    EndLine();
}

void Printout::EmptyLine() {
    if (lineOpen_) {
        EndLine();
    }
    EndLine();
}

void Printout::EndLine() {
    CurrentLine();
    lineOpen_ = false;
    currentColumn_ = 1;
}

void Printout::PrintNumber(double value) {
    const std::string text = SignPlaceText(value) + " ";
    PrintLine& line = CurrentLine();
    // Written directly after the text before it, it belongs to the same run, so a proportional font still
    // prints it right after that text.
    if (!line.runs.empty()) {
        TextRun& last = line.runs.back();
        if (last.column + TextWidth(last.text) == currentColumn_) {
            last.text += text;
            currentColumn_ += TextWidth(text);
            return;
        }
    }
    Place(currentColumn_, text);
}

void Printout::NewPage() {
    // A page with nothing on it is not ejected: no blank sheets and no page number skipped.
    if (!pageOpen_) {
        return;
    }
    lineOpen_ = false;
    currentColumn_ = 1;
    pageOpen_ = false;
    ++pageNumber_;
}

void Printout::EndJob() {
    if (ended_) {
        return;
    }
    lineOpen_ = false;
    currentColumn_ = 1;
    // The page the last footer began holds only the empty line of the font set-up: it is not printed.
    if (job_.pages.size() > 1 && !HasVisibleText(job_.pages.back())) {
        job_.pages.pop_back();
    }
    pageOpen_ = false;
    ended_ = true;
}

void Printout::SetupPrinterFont() {
    // The empty line comes first, in the font in force before the change.
    EmptyLine();
    const int choice = chosenFont_;
    if (choice >= FontChoice::Courier10 && choice <= FontChoice::Courier12) {
        fontChoice_ = choice;
    } else if (choice != FontChoice::Standard) {
        // An unknown choice cannot make a font: the standard font and its page length.
        fontChoice_ = FontChoice::Standard;
    }
    // The standard choice leaves the font in force as it is.
    linesPerPage_ = LinesPerPage(choice);
    job_.pages.back().fontChoice = fontChoice_;
}

void Printout::PageFooter() {
    EmptyLine();
    EmptyLine();
    PrintAt(40, "Page");
    PrintNumber(PageNumber());
    EndLine();
    NewPage();
    SetupPrinterFont();
}

void Printout::FinishPrintout() {
    NewPage();
    EndJob();
}

void Printout::CentRuleNote(const AppState& state) {
    if (CentRuleNoteLines(state) > 0) {
        PrintLineAt(2, "Amounts rounded to the cent each period.");
    }
}

int Printout::CentRuleNoteLines(const AppState& state) {
    return state.CentRounding == Flag::On ? 1 : 0;
}

PrintJob Printout::TakeJob() {
    EndJob();
    PrintJob job = std::move(job_);
    job_ = PrintJob{};
    pageNumber_ = 1;
    fontChoice_ = FontChoice::Standard;
    currentColumn_ = 1;
    lineOpen_ = false;
    pageOpen_ = false;
    ended_ = false;
    return job;
}

} // namespace purselane
