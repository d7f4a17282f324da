/*
 * Asks for a header line in a modal dialog and, unless that is cancelled, builds a report's job
 * and hands it to the seams. The answer travels in the shared state, so it is settled before
 * makeJob runs.
 */
#include "app/ui/report_frame.h"

#include "app/ui/printer_header_input.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace purselane {

bool AskPrintHeader(AppContext& context, const QString& acceptCaption, const QString& promptCaption) {
    // A fresh dialog each time, so it always opens empty.
    PrinterHeaderInput dialog(context.state, context.host.Frame());
    dialog.SetRefusedBeep([&context] { context.seams.Beep(); });
    if (!acceptCaption.isEmpty()) {
        dialog.Acept->setText(acceptCaption);
    }
    if (!promptCaption.isEmpty()) {
        dialog.FName->setText(promptCaption);
    }
    context.seams.RunModal(dialog);
    return context.state.PrintHeaderText != "1";
}

void PrintReport(AppContext& context, const std::function<PrintJob()>& makeJob) {
    if (!AskPrintHeader(context)) {
        return;
    }
    PrintJob job;
    {
        // The block closes before Print, so the hourglass is gone when the print dialog opens.
        WaitCursor wait;
        job = makeJob();
    }
    context.seams.Print(job);
}

} // namespace purselane
