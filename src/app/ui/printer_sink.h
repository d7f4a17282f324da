#pragma once

#include "app/core/printout.h"
#include "app/ui/seams.h"

class QPrinter;
class QWidget;

namespace purselane {

// Renders a job on a printer (or PDF file) already set up: one physical page per page of the job, each in
// its page's font, column n at x = (n - 1) times the font's average character width.
void RenderJob(const PrintJob& job, QPrinter& printer);

// What the user gets from To Printer: the print dialog with a preview, on the system's default printer or a
// PDF file. No printer and a cancelled dialog print nothing and are not errors; a job that cannot start is
// reported through the seams' message.
void PrintWithPreview(QWidget* parent, const PrintJob& job, Seams& seams);
void PrintPictureWithPreview(QWidget* parent, const PagePainter& paint, Seams& seams);

} // namespace purselane
