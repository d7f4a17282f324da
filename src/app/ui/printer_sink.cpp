#include "app/ui/printer_sink.h"

namespace purselane {

void RenderJob(const PrintJob& job, QPrinter& printer) {
    (void)job;
    (void)printer;
}

void PrintWithPreview(QWidget* parent, const PrintJob& job, Seams& seams) {
    (void)parent;
    (void)job;
    (void)seams;
}

void PrintPictureWithPreview(QWidget* parent, const PagePainter& paint, Seams& seams) {
    (void)parent;
    (void)paint;
    (void)seams;
}

} // namespace purselane
