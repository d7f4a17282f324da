#pragma once

#include "app/core/printout.h"
#include "app/ui/seams.h"

#include <QFont>

class QDate;
class QPrinter;
class QWidget;

namespace purselane {

// The font a page of a job is printed in: "Courier New" bold 10, 11 or 12 point for choices 1 to 3; for
// the standard choice "Courier New" 10 point regular, a fixed pitch so that the columns still line up.
QFont PrinterFont(int fontChoice);

// Where a printout goes as a PDF file when no printer is installed: "<window caption> <YYYY-MM-DD>.pdf" in the
// folder, with " (2)", " (3)" ... added while a file of that name exists.
QString PrintoutPdfPath(const QString& folder, const QString& caption, const QDate& date);

// Renders a job on a printer (or PDF file) already set up: one physical page per page of the job, each in
// its page's font at its full size, column n at x = (n - 1) times the font's average character width. A page is
// never scaled: one with more lines than the paper holds at that font goes on on the next sheet. A line that
// would pass the paper's right edge has its last values moved left into the blanks before them (one blank kept
// between values); only a line that cannot fit even so is cut at the edge. False when the printout cannot start
// (the printer or file refuses it); nothing is printed then.
bool RenderJob(const PrintJob& job, QPrinter& printer);
// Paints a picture on one page at the printer's resolution; false when the printout cannot start.
bool RenderPicture(const PagePainter& paint, QPrinter& printer);

// RenderJob, and when the printout cannot start, a message titled "Printer" saying where it failed.
bool PrintJobOn(QPrinter& printer, const PrintJob& job, Seams& seams);
bool PrintPictureOn(QPrinter& printer, const PagePainter& paint, Seams& seams);

// What the user gets from To Printer: the print dialog with a preview, on the system's default printer or a
// PDF file. No printer and a cancelled dialog print nothing and are not errors; a job that cannot start is
// reported through the seams' message.
void PrintWithPreview(QWidget* parent, const PrintJob& job, Seams& seams);
void PrintPictureWithPreview(QWidget* parent, const PagePainter& paint, Seams& seams);

} // namespace purselane

// The entry points the program looks up when it loads the printing library at its first printout.
extern "C" {
void PurselanePrintWithPreview(QWidget* parent, const purselane::PrintJob& job, purselane::Seams& seams);
void PurselanePrintPictureWithPreview(QWidget* parent, const purselane::PagePainter& paint, purselane::Seams& seams);
}
