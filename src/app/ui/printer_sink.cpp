#include "app/ui/printer_sink.h"

#include "app/ui/documents_folder.h"
#include "app/ui/ui_style.h"
#include "app/ui/unused_path.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace purselane {

namespace {

struct PlacedRun {
    double x;
    QString text;
};

// The runs of a line at their places: column n at (n - 1) average widths; a run that would overlap the one
// before it goes on right after it, as in the fixed-width text of the job.
std::vector<PlacedRun> PlaceRuns(const PrintLine& line, const QFontMetricsF& metrics) {
    std::vector<PlacedRun> placed;
    const double column = metrics.averageCharWidth();
    double end = 0;
    for (const TextRun& run : line.runs) {
        const QString text = Q(run.text);
        const double x = std::max((std::max(run.column, 1) - 1) * column, end);
        placed.push_back({x, text});
        end = x + metrics.horizontalAdvance(text);
    }
    return placed;
}

// A line that would pass the paper's right edge is drawn together from the right: its last runs move left into
// the blanks before them, each keeping one blank after the run before it, so that the values at its end stay
// whole. Runs that fit stay where they are; a line that cannot fit even so is cut at the edge (UpToEdge).
void PullInFromTheEdge(std::vector<PlacedRun>& runs, const QFontMetricsF& metrics, double width) {
    if (runs.empty() || runs.back().x + metrics.horizontalAdvance(runs.back().text) <= width) {
        return;
    }
    std::vector<PlacedRun> pulled = runs;
    // Leading blanks are padding of a right-justified value: the run starts where its text does.
    for (PlacedRun& run : pulled) {
        qsizetype blanks = 0;
        while (blanks < run.text.size() && run.text[blanks] == u' ') {
            ++blanks;
        }
        run.x += metrics.horizontalAdvance(run.text.left(blanks));
        run.text.remove(0, blanks);
    }
    const double blank = metrics.horizontalAdvance(QStringLiteral(" "));
    double limit = width; // where the run being placed must end
    for (auto run = pulled.rbegin(); run != pulled.rend(); ++run) {
        const double end = run->x + metrics.horizontalAdvance(run->text);
        if (end <= limit) {
            break;
        }
        run->x = limit - metrics.horizontalAdvance(run->text);
        limit = run->x - blank;
    }
    if (pulled.front().x >= 0) {
        runs = std::move(pulled);
    }
}

// A run's text up to the page's right edge: a line too long for the paper is cut there, the page keeps its font.
QString UpToEdge(const PlacedRun& run, const QFontMetricsF& metrics, double width) {
    QString text = run.text;
    // A run pulled in to end at the edge ends there to within the rounding of its place.
    const double edge = width + 0.01;
    while (!text.isEmpty() && run.x + metrics.horizontalAdvance(text) > edge) {
        text.chop(1);
    }
    return text;
}

// A page of the job on as many sheets as its lines need: each line in the page's font at its full size. The
// reports' pages fit the paper; a longer one goes on on the next sheet, never shrunk, and no line is lost.
bool RenderPage(QPainter& painter, const PrintPage& page, const QRectF& area, QPrinter& printer) {
    const QFont font = PrinterFont(page.fontChoice);
    const QFontMetricsF metrics(font, &printer);
    const double spacing = metrics.lineSpacing();
    const std::size_t perSheet = std::max<std::size_t>(1, static_cast<std::size_t>(area.height() / spacing));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        if (i > 0 && i % perSheet == 0 && !printer.newPage()) {
            return false;
        }
        const double baseline = area.top() + static_cast<double>(i % perSheet) * spacing + metrics.ascent();
        std::vector<PlacedRun> runs = PlaceRuns(page.lines[i], metrics);
        PullInFromTheEdge(runs, metrics, area.width());
        for (const PlacedRun& run : runs) {
            const QString text = UpToEdge(run, metrics, area.width());
            if (!text.isEmpty()) {
                painter.drawText(QPointF(area.left() + run.x, baseline), text);
            }
        }
    }
    return true;
}

QString FailureText(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("The printout could not be written to the file \"%1\".")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    return QStringLiteral("The printout could not be started on the printer \"%1\".").arg(printer.printerName());
}

// With no printer installed, the preview and its print dialog still work: the printer writes a PDF file in the
// documents folder, named after the window and the day, never over an earlier printout.
void UsePdfWithoutPrinters(QPrinter& printer, QWidget* parent) {
    const QString caption = parent != nullptr ? parent->window()->windowTitle() : QString();
    printer.setDocName(caption.isEmpty() ? QStringLiteral("Purselane") : caption);
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        return;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintoutPdfPath(DocumentsFolder(), caption, QDate::currentDate()));
}

// The preview paints through the same function as the printout; a cancelled dialog prints nothing.
void RunPreview(QWidget* parent, QPageLayout::Orientation orientation, const std::function<void(QPrinter&)>& render) {
    QPrinter printer(QPrinter::HighResolution);
    UsePdfWithoutPrinters(printer, parent);
    printer.setPageOrientation(orientation);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    preview.exec();
}

} // namespace

QString PrintoutPdfPath(const QString& folder, const QString& caption, const QDate& date) {
    QString name;
    for (const QChar ch : caption.trimmed()) {
        // A caption is a file name here: no folder separators or characters file systems refuse.
        name += QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.unicode() < 32 ? QChar(u' ') : ch;
    }
    name = name.simplified();
    if (name.isEmpty()) {
        name = QStringLiteral("Purselane");
    }
    name += QLatin1Char(' ') + date.toString(Qt::ISODate);
    return UnusedPath(folder, name + QStringLiteral(".pdf"));
}

QFont PrinterFont(int fontChoice) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    switch (fontChoice) {
    case FontChoice::Courier10:
    case FontChoice::Courier11:
    case FontChoice::Courier12:
        font.setPointSize(9 + fontChoice);
        font.setBold(true);
        break;
    default:
        font.setPointSize(10);
        font.setBold(false);
        break;
    }
    return font;
}

bool RenderJob(const PrintJob& job, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF area(0, 0, printer.width(), printer.height());
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        if ((p > 0 && !printer.newPage()) || !RenderPage(painter, job.pages[p], area, printer)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

bool RenderPicture(const PagePainter& paint, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    paint(painter, QRect(0, 0, printer.width(), printer.height()));
    return painter.end();
}

bool PrintJobOn(QPrinter& printer, const PrintJob& job, Seams& seams) {
    if (RenderJob(job, printer)) {
        return true;
    }
    seams.Message(FailureText(printer), QStringLiteral("Printer"));
    return false;
}

bool PrintPictureOn(QPrinter& printer, const PagePainter& paint, Seams& seams) {
    if (RenderPicture(paint, printer)) {
        return true;
    }
    seams.Message(FailureText(printer), QStringLiteral("Printer"));
    return false;
}

void PrintWithPreview(QWidget* parent, const PrintJob& job, Seams& seams) {
    if (job.Empty()) {
        return;
    }
    RunPreview(parent, QPageLayout::Portrait, [&](QPrinter& printer) { PrintJobOn(printer, job, seams); });
}

void PrintPictureWithPreview(QWidget* parent, const PagePainter& paint, Seams& seams) {
    // A graph is wider than tall: on a page turned sideways it fills the sheet instead of its top third.
    RunPreview(parent, QPageLayout::Landscape, [&](QPrinter& printer) { PrintPictureOn(printer, paint, seams); });
}

} // namespace purselane

void PurselanePrintWithPreview(QWidget* parent, const purselane::PrintJob& job, purselane::Seams& seams) {
    purselane::PrintWithPreview(parent, job, seams);
}

void PurselanePrintPictureWithPreview(QWidget* parent, const purselane::PagePainter& paint, purselane::Seams& seams) {
    purselane::PrintPictureWithPreview(parent, paint, seams);
}
