/*
 * Runs a calculation or print step and turns a RuntimeFailure into a message box, so callers need
 * no try block.
 */
#include "app/ui/wrong_entry.h"

#include "app/core/calculator_message.h"
#include "app/core/runtime_failure.h"
#include "app/ui/report_frame.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"

namespace purselane {

bool GuardWrongEntry(Seams& seams, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const RuntimeFailure&) {
        // The step is not rolled back: whatever it changed before throwing stays changed.
        const CalculatorMessage message = WrongEntryMessage();
        seams.Message(Q(message.text), Q(message.title));
        return false;
    }
}

void PrintGuarded(AppContext& context, const std::function<PrintJob()>& makeJob) {
    GuardWrongEntry(context.seams, [&] { PrintReport(context, makeJob); });
}

} // namespace purselane
