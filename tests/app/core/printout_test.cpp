#include "app/core/printout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace purselane {
namespace {

// A separator at the end adds no empty part, because getline stops at the end of the text: "a\n\n"
// gives "a" and "", and an empty text gives no parts. A page that ends in a line end therefore has
// as many parts as lines.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// The pages of a job as their lines of text.
std::vector<std::vector<std::string>> PageLines(const PrintJob& job) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : Split(job.ToText(), '\f')) {
        pages.push_back(Split(page, '\n'));
    }
    return pages;
}

// The footer as ToText shows it: 39 blanks put it at column 40, and the blank that ends its run is
// cut off.
const std::string Footer1 = std::string(39, ' ') + "Page 1";

// A report in the common frame: header line, title, a column heading repeated on every page, numbered body
// lines counted from 6 (the lines above the first body line) and restarted at 3 (the set-up's empty line and
// the repeated heading), a closing line.
// The page length the font set-up gave goes to *pageLength.
PrintJob SmallReport(int fontChoice, const std::string& header, int bodyLines, int* pageLength = nullptr) {
    Printout p(fontChoice);
    p.SetupPrinterFont();
    if (pageLength != nullptr) {
        *pageLength = p.PageLength();
    }
    p.PrintLineAt(2, header);
    p.EmptyLine();
    p.PrintLineAt(10, "Title");
    auto heading = [&] {
        p.EmptyLine();
        p.PrintLineAt(2, "Row");
    };
    heading();
    int c = 6;
    for (int i = 1; i <= bodyLines; ++i) {
        p.PrintAt(2, "row");
        p.PrintLineAt(6, std::to_string(i));
        p.CountLine(c, 3, heading);
    }
    p.PrintLineAt(2, "End");
    p.FinishPrintout();
    return p.TakeJob();
}

// The choice and the expected page font differ for a choice outside 0 to 3: 7 and -1 must print as
// font 0 with 53 lines.
struct FontCase {
    int choice;
    int linesPerPage;
    int pageFont;
};

class PrintoutPaging : public ::testing::TestWithParam<FontCase> {};

TEST_P(PrintoutPaging, BreaksPagesAtTheFontsLineCount) {
    const FontCase f = GetParam();
    const int firstPageRows = f.linesPerPage - 6;
    const int laterPageRows = f.linesPerPage - 3;
    int pageLength = 0;
    const PrintJob job = SmallReport(f.choice, "Smith family", firstPageRows + laterPageRows + 5, &pageLength);

    EXPECT_EQ(pageLength, f.linesPerPage);
    ASSERT_EQ(job.pages.size(), 3u);
    for (const PrintPage& page : job.pages) {
        EXPECT_EQ(page.fontChoice, f.pageFont);
    }
    const auto pages = PageLines(job);
    const std::vector<std::string> firstTop{"", " Smith family", "", "         Title", "", " Row", " row 1"};
    EXPECT_EQ(std::vector<std::string>(pages[0].begin(), pages[0].begin() + 7), firstTop);

    // A full page: its counted lines, two empty lines, the footer.
    for (int p = 0; p < 2; ++p) {
        const auto& lines = pages[static_cast<std::size_t>(p)];
        const int lastRow = firstPageRows + p * laterPageRows;
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(f.linesPerPage + 3));
        EXPECT_EQ(lines[static_cast<std::size_t>(f.linesPerPage - 1)], " row " + std::to_string(lastRow));
        EXPECT_EQ(lines[static_cast<std::size_t>(f.linesPerPage)], "");
        EXPECT_EQ(lines[static_cast<std::size_t>(f.linesPerPage + 1)], "");
        EXPECT_EQ(lines.back(), std::string(39, ' ') + "Page " + std::to_string(p + 1));
    }
    const std::vector<std::string> laterTop{"", "", " Row", " row " + std::to_string(firstPageRows + 1)};
    EXPECT_EQ(std::vector<std::string>(pages[1].begin(), pages[1].begin() + 4), laterTop);
    const std::vector<std::string> lastPage{
        "",
        "",
        " Row",
        " row " + std::to_string(firstPageRows + laterPageRows + 1),
        " row " + std::to_string(firstPageRows + laterPageRows + 2),
        " row " + std::to_string(firstPageRows + laterPageRows + 3),
        " row " + std::to_string(firstPageRows + laterPageRows + 4),
        " row " + std::to_string(firstPageRows + laterPageRows + 5),
        " End",
    };
    EXPECT_EQ(pages[2], lastPage);
}

INSTANTIATE_TEST_SUITE_P(FontChoices, PrintoutPaging,
                         ::testing::Values(FontCase{FontChoice::Standard, 53, FontChoice::Standard},
                                           FontCase{FontChoice::Courier10, 63, FontChoice::Courier10},
                                           FontCase{FontChoice::Courier11, 56, FontChoice::Courier11},
                                           FontCase{FontChoice::Courier12, 51, FontChoice::Courier12},
                                           // A choice that names no font prints in the standard one.
                                           FontCase{7, 53, FontChoice::Standard},
                                           FontCase{-1, 53, FontChoice::Standard}));

// The longest header the dialog takes, printed at column 2, ends on the line's last column; the reports' own
// lines (a rule of 75 from column 2) fit the line at every font.
TEST(Printout, HeaderAndReportLinesFitTheLineAtEveryFont) {
    for (int font = FontChoice::Standard; font <= FontChoice::Courier12; ++font) {
        SCOPED_TRACE(font);
        Printout out(font);
        out.SetupPrinterFont();
        out.PrintLineAt(2, std::string(static_cast<std::size_t>(Printout::HeaderLength(font)), 'h'));
        out.PrintLineAt(2, std::string(75, '_'));
        const std::vector<std::string> lines = Split(out.TakeJob().ToText(), '\n');
        ASSERT_GE(lines.size(), 3U);
        EXPECT_EQ(static_cast<int>(lines[1].size()), Printout::LineColumns(font));
        EXPECT_LE(lines[2].size(), lines[1].size());
    }
    // Courier New is 0.6 em wide: 7.75 inches (558 points) hold 93 columns at 10 points, 84 at 11, 77 at 12.
    EXPECT_EQ(Printout::LineColumns(FontChoice::Standard), 93);
    EXPECT_EQ(Printout::LineColumns(FontChoice::Courier11), 84);
    EXPECT_EQ(Printout::LineColumns(FontChoice::Courier12), 77);
}

TEST(Printout, FooterRunIsPageAndNumberWithBlanks) {
    Printout p(FontChoice::Standard);
    p.SetupPrinterFont();
    p.PrintLineAt(2, "x");
    p.PageFooter();
    p.PrintLineAt(2, "y");
    p.PageFooter();
    p.FinishPrintout();
    const PrintJob job = p.TakeJob();
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines.back().runs, (std::vector<TextRun>{{40, "Page 1 "}}));
    EXPECT_EQ(job.pages[1].lines.back().runs, (std::vector<TextRun>{{40, "Page 2 "}}));
}

TEST(Printout, NumberFollowsTheTextWithItsSignPlace) {
    Printout p(FontChoice::Standard);
    p.PrintAt(40, "Page");
    p.PrintNumber(3);
    p.EndLine();
    p.PrintAt(5, "Balance");
    p.PrintNumber(-2.5);
    p.PrintNumber(12);
    p.EndLine();
    p.PrintNumber(7);
    p.EndLine();
    const PrintJob job = p.TakeJob();
    ASSERT_EQ(job.pages.size(), 1u);
    const auto& lines = job.pages[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{40, "Page 3 "}}));
    EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{5, "Balance-2.5  12 "}}));
    EXPECT_EQ(lines[2].runs, (std::vector<TextRun>{{1, " 7 "}}));
}

TEST(Printout, ColumnsOnTheLineAndPastIt) {
    Printout p(FontChoice::Standard);
    p.PrintAt(1, "abcd");
    p.PrintAt(5, "e"); // exactly where the line stands: stays on it
    p.PrintAt(8, "f");
    p.PrintLineAt(3, "g"); // the line is past column 3: the next line
    p.PrintAt(2, "Total:");
    p.EmptyLine(); // ends the open line, then an empty line
    p.EndLine();   // nothing placed: an empty line too
    p.PrintAt(4, "");
    p.PrintNumber(5); // the position moved even for an empty text
    p.EndLine();
    EXPECT_EQ(p.TakeJob().ToText(), "abcde  f\n  g\n Total:\n\n\n    5\n");
}

TEST(Printout, LineBreaksInsideATextGoOnAtColumnOne) {
    Printout p(FontChoice::Standard);
    p.PrintLineAt(5, "Additional  Payments\r\n\r\n  1    500.00");
    p.PrintAt(30, "a\r\nb");
    p.PrintLineAt(10, "c");
    p.PrintLineAt(3, "x\ny\r\n");
    const PrintJob job = p.TakeJob();
    EXPECT_EQ(job.ToText(), "    Additional  Payments\n\n  1    500.00\n                             a\nb        c\n"
                            "  x\ny\n\n");
    for (const PrintLine& line : job.pages[0].lines) {
        for (const TextRun& run : line.runs) {
            EXPECT_EQ(run.text.find_first_of("\r\n"), std::string::npos);
        }
    }
}

TEST(Printout, FinishAfterAFooterAddsNoBlankPage) {
    Printout p(FontChoice::Courier11);
    p.SetupPrinterFont();
    p.PrintLineAt(2, "Header");
    p.PageFooter();
    EXPECT_EQ(p.PageNumber(), 2);
    p.FinishPrintout();
    const PrintJob job = p.TakeJob();
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.ToText(), "\n Header\n\n\n" + Footer1 + "\n");
}

TEST(Printout, NewPageOnAnEmptyPageEjectsNothing) {
    Printout p(FontChoice::Standard);
    p.NewPage();
    p.PrintLineAt(1, "one");
    p.NewPage();
    p.NewPage();
    p.PrintLineAt(1, "two");
    EXPECT_EQ(p.PageNumber(), 2);
    p.FinishPrintout();
    EXPECT_EQ(p.TakeJob().ToText(), "one\n\ftwo\n");
}

// "ab" ends at column 2, so two blanks come before "cd". "ef" asks for column 6, which "d" has
// taken, and follows at column 7 instead of writing over it. A line of blanks alone comes out
// empty.
TEST(PrintJob, ToTextPlacesRunsAtColumnsAndSeparatesPages) {
    PrintJob job;
    job.pages.push_back(PrintPage{1,
                                  {
                                      PrintLine{{{2, "Header"}}},
                                      PrintLine{},
                                      PrintLine{{{1, "ab"}, {5, "cd"}, {6, "ef  "}}}, // overlap, trailing blanks
                                      PrintLine{{{3, "   "}}},
                                  }});
    job.pages.push_back(PrintPage{1, {PrintLine{{{40, "Page 2 "}}}}});
    EXPECT_EQ(job.ToText(), " Header\n\nab  cdef\n\n\f" + std::string(39, ' ') + "Page 2\n");
}

} // namespace
} // namespace purselane
