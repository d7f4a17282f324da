#pragma once

#include "app/core/printout.h"
#include "app/ui/app_context.h"

#include <QString>

#include <functional>

namespace purselane {

// Shows the header-line dialog and leaves its answer in PrintHeaderText. False when it was cancelled
// (the answer "1"; a header line of the single character 1 counts as a cancel too). The captions of the
// button and the label may be replaced; empty texts keep the dialog's own.
bool AskPrintHeader(AppContext& context, const QString& acceptCaption = {}, const QString& promptCaption = {});

// The shared steps of every report: the header line, then the job made with the hourglass pointer, then the
// printer. A cancelled header prints nothing and does not make the job. A RuntimeFailure from makeJob goes
// to the caller, whose window reports it.
void PrintReport(AppContext& context, const std::function<PrintJob()>& makeJob);

} // namespace purselane
