/*
 * Asks for a line of text in a modal dialog and prints a report headed by it, passing the line to
 * the job's maker through the shared state.
 */
#include "app/ui/report_frame.h"

#include "app/ui/printer_header_input.h"
#include "app/ui/ui_style.h"

#include <QLineEdit>

namespace purselane {

std::optional<QString> AskHeader(AppContext& context, const HeaderQuestion& question) {
    // A fresh dialog each time, so it always opens empty.
    PrinterHeaderInput dialog(context.state.PrinterFontChoice, context.host.Frame());
    dialog.SetRefusedBeep([&context] { context.seams.Beep(); });
    if (!question.acceptCaption.isEmpty()) {
        dialog.SetAcceptCaption(question.acceptCaption);
    }
    if (!question.prompt.isEmpty()) {
        dialog.SetPrompt(question.prompt);
    }
    if (question.makeValidator) {
        dialog.SetLineValidator(question.makeValidator(dialog.LineBox()));
    }
    context.seams.RunModal(dialog);
    std::optional<QString> answer = dialog.Answer();
    // Only the exact text counts: "10" stays an answer, and so does an empty string, which differs
    // from no answer.
    if (answer && *answer == QStringLiteral("1")) {
        answer.reset();
    }
    return answer;
}

void PrintReport(AppContext& context, const std::function<PrintJob()>& makeJob) {
    const std::optional<QString> header = AskHeader(context);
    if (!header) {
        return;
    }
    // Stored before makeJob runs, since makeJob takes no arguments and could not be handed the
    // line.
    context.state.PrintHeaderText = S(*header);
    // Declared outside the block so that the job outlives the WaitCursor, whose scope ends before
    // printing starts, or earlier if makeJob throws.
    PrintJob job;
    {
        WaitCursor wait;
        job = makeJob();
    }
    context.seams.Print(job);
}

} // namespace purselane
