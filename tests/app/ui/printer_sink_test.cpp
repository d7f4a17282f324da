#include "app/ui/printer_sink.h"
#include "support/modal_answer.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>

namespace purselane::testing {
namespace {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file laid out as on the page, pages separated by form feeds. One character a 6 points:
// the pitch of "Courier New" 10 point, so each column of a page in that font is one character.
QString PdfText(const QString& file) {
    return RunTool("pdftotext", {"-layout", "-fixed", "6", file, "-"});
}

QStringList PdfPages(const QString& file) {
    QStringList pages = PdfText(file).split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast(); // pdftotext ends every page with a form feed
    }
    return pages;
}

// Once the real preview dialog is up, counts the pages it shows; the dialog is then cancelled.
class CountPreviewPages : public ModalAnswer<QPrintPreviewDialog> {
public:
    explicit CountPreviewPages(int& previewPages)
        : ModalAnswer([&previewPages](QPrintPreviewDialog& preview) {
              auto* widget = preview.findChild<QPrintPreviewWidget*>();
              ASSERT_NE(widget, nullptr);
              QApplication::processEvents();
              previewPages = widget->pageCount();
              preview.reject();
          }) {}
};

class PrinterSinkTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    QTemporaryDir folder;
    QString pdf = folder.filePath("report.pdf");
    QPrinter printer{QPrinter::HighResolution};
};

PrintJob TwoPageJob() {
    PrintJob job;
    job.pages.push_back(PrintPage{0,
                                  {PrintLine{}, PrintLine{{{2, "Smith family"}}}, PrintLine{},
                                   PrintLine{{{2, "Year"}, {13, "Payment"}, {25, "Interest"}}},
                                   PrintLine{{{2, "   1"}, {13, "1,000.00"}, {25, "  812.50"}}}, PrintLine{},
                                   PrintLine{{{40, "Page 1 "}}}}});
    job.pages.push_back(PrintPage{1, {PrintLine{}, PrintLine{{{2, "Total:"}, {36, "$12,000.00"}}}}});
    return job;
}

TEST_F(PrinterSinkTest, JobPrintsToPdfPageByPageInItsColumns) {
    ASSERT_TRUE(RenderJob(TwoPageJob(), printer));

    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    // The page margin comes first; column 1 is one place before the header at column 2.
    const qsizetype left = pages[0].split('\n').filter("Smith family").value(0).indexOf("Smith") - 1;
    ASSERT_GE(left, 0);
    // The line of a page holding a text, from column 1 on.
    auto line = [&](int page, const char* text) {
        return pages[page].split('\n').filter(text).value(0).mid(left).toStdString();
    };
    EXPECT_EQ(line(0, "Payment"), " Year       Payment     Interest");
    EXPECT_EQ(line(0, "812.50"), "    1       1,000.00      812.50");
    EXPECT_EQ(line(0, "Page"), std::string(39, ' ') + "Page 1");
    EXPECT_EQ(line(1, "Total:"), " Total:" + std::string(28, ' ') + "$12,000.00");

    // Each page in its font: the standard choice regular, choice 1 bold.
    const QString fonts = RunTool("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains("LiberationMono ") || fonts.contains("LiberationMono-Regular")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationMono-Bold")) << fonts.toStdString();
}

// A page is never shrunk: one longer than the paper goes on on the next sheet in its own font, every line whole
// and in order.
TEST_F(PrinterSinkTest, APageLongerThanThePaperGoesOnOnTheNextSheet) {
    PrintPage page{3, {}};
    for (int i = 1; i <= 150; ++i) {
        page.lines.push_back(PrintLine{{{2, "line " + std::to_string(i)}, {60, "end"}}});
    }
    ASSERT_TRUE(RenderJob(PrintJob{{page}}, printer));
    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 3);
    QStringList lines;
    for (const QString& sheet : pages) {
        for (const QString& line : sheet.split('\n')) {
            if (!line.trimmed().isEmpty()) {
                lines << line.simplified();
            }
        }
    }
    ASSERT_EQ(lines.size(), 150);
    for (int i = 1; i <= 150; ++i) {
        EXPECT_EQ(lines[i - 1], QStringLiteral("line %1 end").arg(i));
    }
    // Courier New 12 point on every sheet: "line" is four characters of 7.2 points.
    const QString boxes = RunTool("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>line</word>"));
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), 4 * 7.2, 0.5);
    }
    EXPECT_EQ(words, 150);
}

// A line longer than the paper is wide keeps the page's font: the line is cut at the page's edge, and the
// other lines print at their full size.
TEST_F(PrinterSinkTest, ALongLineIsCutAtThePagesEdgeNotScaled) {
    const std::string header = std::string(150, 'x') + " tail";
    // The longest header the header dialog takes fits the paper whole.
    const std::string longest(static_cast<std::size_t>(Printout::HeaderLength(3)), 'y');
    PrintPage page{3,
                   {PrintLine{}, PrintLine{{{2, header}}}, PrintLine{{{2, longest}}}, PrintLine{},
                    PrintLine{{{2, "Year"}, {13, "Payment"}}}}};
    ASSERT_TRUE(RenderJob(PrintJob{{page}}, printer));
    const QString boxes = RunTool("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\""));
    const double pageWidth = pageBox.match(boxes).captured(1).toDouble();
    ASSERT_GT(pageWidth, 0) << boxes.toStdString();
    std::map<std::string, QRectF> words;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words[m.captured(5).toStdString()] = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    ASSERT_TRUE(words.count("Year")) << boxes.toStdString();
    // Courier New 12 point: "Year" is four characters of 7.2 points.
    EXPECT_NEAR(words["Year"].width(), 4 * 7.2, 0.5);
    EXPECT_EQ(words.count("tail"), 0U);
    ASSERT_EQ(words.count(longest), 1U);
    EXPECT_LE(words[longest].right(), pageWidth);
    const auto cut = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.first[0] == 'x'; });
    ASSERT_NE(cut, words.end());
    EXPECT_LT(cut->first.size(), 150U);
    EXPECT_LE(cut->second.right(), pageWidth);
}

// Values pushed past the paper's edge by wide values before them are moved left into the blanks, never cut:
// the line holds a value at column 95 of a paper 95 columns wide in Courier New 10 point.
TEST_F(PrinterSinkTest, ValuesPastThePapersEdgeMoveIntoTheBlanksBeforeThem) {
    PrintPage page{0,
                   {PrintLine{}, PrintLine{{{2, "Head"}}},
                    PrintLine{{{2, "Total:"},
                               {30, "      1,676,209.232"},
                               {60, "  $59,311,146.84"},
                               {78, " $15,533,379.39"},
                               {95, " $667,037,385.11"}}},
                    PrintLine{{{2, "Bought"}, {30, "      1,000.000"}, {60, "     $9.95"}}}}};
    ASSERT_TRUE(RenderJob(PrintJob{{page}}, printer));
    const QStringList lines = PdfPages(pdf).value(0).split('\n');
    const QString total = lines.filter("Total:").value(0).simplified();
    EXPECT_EQ(total.toStdString(), "Total: 1,676,209.232 $59,311,146.84 $15,533,379.39 $667,037,385.11");
    // A line that fits keeps its columns: "$9.95" ends in column 69, 25 columns after "1,000.000".
    const QString boxes = RunTool("pdftotext", {"-bbox", pdf, "-"});
    const auto right = [&boxes](const QString& text) {
        const QRegularExpression word("xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">" + QRegularExpression::escape(text) + "<");
        return word.match(boxes).captured(1).toDouble();
    };
    const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\""));
    EXPECT_LE(right("$667,037,385.11"), pageBox.match(boxes).captured(1).toDouble());
    EXPECT_NEAR(right("$9.95"), right("1,000.000") + 25 * 6.0, 1.0);
}

TEST_F(PrinterSinkTest, PictureIsOnePageAtThePrintersResolution) {
    QRect painted;
    const PagePainter paint = [&](QPainter& painter, const QRect& pageRect) {
        painted = pageRect;
        painter.drawRect(pageRect.adjusted(100, 100, -100, -100));
        painter.drawText(pageRect.center(), "Mortgage balance");
    };
    ASSERT_TRUE(RenderPicture(paint, printer));
    EXPECT_EQ(painted, QRect(0, 0, printer.width(), printer.height()));
    EXPECT_GT(painted.width(), 4000); // 1200 dots an inch, not the screen's
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages: +1\n")));
    EXPECT_TRUE(PdfText(pdf).contains("Mortgage balance"));
}

TEST_F(PrinterSinkTest, AFileThatCannotBeWrittenIsReportedNotPrinted) {
    const QString bad = folder.filePath("missing/folder/report.pdf");
    printer.setOutputFileName(bad);
    const QString text = "The printout could not be written to the file \"" + bad + "\".";
    seams.ExpectMessage("Printer", text);
    EXPECT_FALSE(PrintJobOn(printer, TwoPageJob(), seams));
    seams.ExpectMessage("Printer", text);
    EXPECT_FALSE(PrintPictureOn(
        printer, [](QPainter&, const QRect&) {}, seams));
}

TEST_F(PrinterSinkTest, PreviewShowsEveryPageAndCancellingPrintsNothing) {
    int previewPages = -1;
    const CountPreviewPages count(previewPages);
    PrintWithPreview(frame.get(), TwoPageJob(), seams);
    EXPECT_EQ(previewPages, 2);
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(PrinterSinkTest, PicturePreviewIsOneSidewaysPage) {
    QRect painted;
    int previewPages = -1;
    const CountPreviewPages count(previewPages);
    PrintPictureWithPreview(
        frame.get(), [&](QPainter&, const QRect& pageRect) { painted = pageRect; }, seams);
    EXPECT_EQ(previewPages, 1);
    EXPECT_GT(painted.width(), painted.height());
    EXPECT_TRUE(seams.messages.empty());
}

} // namespace
} // namespace purselane::testing
