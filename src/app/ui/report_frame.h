#pragma once

#include "app/core/printout.h"
#include "app/ui/app_context.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QValidator;

namespace purselane {

// What the header-line dialog asks; an empty text keeps the dialog's own caption, no validator its header rule.
struct HeaderQuestion {
    QString acceptCaption = {};
    QString prompt = {};
    std::function<QValidator*(QLineEdit*)> makeValidator = {};
};

// Shows a fresh header-line dialog modally over the program's window; the line typed, or nothing when it was
// cancelled. A line of the single character "1" counts as a cancel too, as it always has.
std::optional<QString> AskHeader(AppContext& context, const HeaderQuestion& question = {});

// The shared steps of every report: the header line (AskHeader), left in PrintHeaderText for the report, then
// the job made with the hourglass pointer, then the printer. A cancelled header prints nothing and does not
// make the job. A RuntimeFailure from makeJob goes to the caller, whose window reports it.
void PrintReport(AppContext& context, const std::function<PrintJob()>& makeJob);

} // namespace purselane
