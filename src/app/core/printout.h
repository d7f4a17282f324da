#pragma once

#include "app/core/app_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// A text placed on a printed line, starting at a column (columns counted from 1 in the average character
// width of the page's font).
struct TextRun {
    int column = 1;
    std::string text;
    bool operator==(const TextRun&) const = default;
};

struct PrintLine {
    std::vector<TextRun> runs;
    bool operator==(const PrintLine&) const = default;
};

struct PrintPage {
    // The font choice in force on the page (FontChoice): the standard font or "Courier New" 10, 11 or 12 point bold.
    int fontChoice = FontChoice::Standard;
    std::vector<PrintLine> lines;
    bool operator==(const PrintPage&) const = default;
};

// What a report prints: pages of lines of text runs.
struct PrintJob {
    std::vector<PrintPage> pages;

    bool Empty() const { return pages.empty(); }
    // Fixed-width text: each run placed at its column, trailing blanks removed, lines ended by "\n", pages
    // separated by a form feed.
    std::string ToText() const;
};

// Records the printing operations of a report and yields its PrintJob. It is made with the font choice of the
// personal settings (PrinterFontChoice); the page length that choice gives is its own (PageLength).
class Printout {
public:
    explicit Printout(int fontChoice);

    // Places a text at column n and stays on the line; if the line is already past column n, the text starts
    // at column n of the next line. A text holding CR LF goes on at column 1 of the following lines.
    void PrintAt(int column, std::string_view text);
    // The same, then ends the line.
    void PrintLineAt(int column, std::string_view text);
    // Places a value of a table row at its column. A value wider than its width (it is never cut) may reach
    // past the next column; the next one then goes on along the same line after a blank, keeping its place
    // when its own leading blanks leave room, so that a row stays one printed line and the page count holds.
    void PrintCell(int column, std::string_view text);
    // The same for the last value of the row, then ends the line.
    void PrintLastCell(int column, std::string_view text);
    // An empty line; a line still open is ended first, so the empty line is always seen.
    void EmptyLine();
    // Ends the current line (an empty line when nothing was placed on it).
    void EndLine();
    // A number written directly after what is on the line: a blank in its sign's place and a trailing blank.
    void PrintNumber(double value);
    int PageNumber() const { return pageNumber_; }
    // A page with nothing on it is not ejected.
    void NewPage();
    // Ends the job; a last page left with nothing visible (only the empty line of the font set-up) is dropped.
    void EndJob();

    // An empty line, then the chosen font for what follows; sets the page length (53, 63, 56, 51).
    void SetupPrinterFont();
    // The lines a page holds since the first SetupPrinterFont (0 before it).
    int PageLength() const { return linesPerPage_; }
    // Two empty lines; "Page" and the page number at column 40; a new page; SetupPrinterFont.
    void PageFooter();
    // A new page and the end of the job; a new page directly followed by the end adds no blank sheet.
    void FinishPrintout();

    // Counts a body line: after the line that brings counter to a multiple of LinesPerPage, prints the page
    // footer, then the report's page header (a callable), and sets counter to restart.
    template <class Header> void CountLine(int& counter, int restart, Header&& pageHeader) {
        counter += 1;
        if (linesPerPage_ > 0 && counter % linesPerPage_ == 0) {
            PageFooter();
            pageHeader();
            counter = restart;
        }
    }

    // Ends the job if it is still open and hands it over; the Printout starts afresh.
    PrintJob TakeJob();

    // The lines a page holds with a font choice: 53, 63, 56, 51 for 0 to 3; 53 for any other choice.
    static int LinesPerPage(int fontChoice);
    // The columns a line holds with a font choice: the 7.75 inches A4 and Letter paper print across, in the
    // font's character width (0.6 of its point size): 93, 93, 84, 77 for 0 to 3; 93 for any other choice.
    static int LineColumns(int fontChoice);
    // The longest header line (PrintHeaderText) the header dialog takes: printed from column 2, it ends at
    // the line's last column.
    static int HeaderLength(int fontChoice);

    // The line under a report's totals that says which rule made its amounts: "Amounts rounded to the cent
    // each period." under the cent rule (AppState::CentRounding), nothing otherwise.
    void CentRuleNote(const AppState& state);
    // The lines CentRuleNote prints: 1 or 0.
    static int CentRuleNoteLines(const AppState& state);

private:
    PrintPage& CurrentPage();
    PrintLine& CurrentLine();
    // One piece of text without line breaks at a column of the current line (or of the next one).
    void Place(int column, std::string_view text);

    int chosenFont_;
    int linesPerPage_ = 0;
    PrintJob job_;
    int pageNumber_ = 1;
    int fontChoice_ = FontChoice::Standard; // the font in force
    int currentColumn_ = 1;                 // where the next text would start on the current line
    bool lineOpen_ = false;
    bool pageOpen_ = false;
    bool ended_ = false;
};

} // namespace purselane
