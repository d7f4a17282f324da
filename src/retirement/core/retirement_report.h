#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"
#include "retirement/core/retirement_options.h"

#include <optional>

namespace purselane {

// To Printer: the message when there is nothing to print (RowCount 0), else nullopt; the window then asks for
// the header line (PrintHeaderText) and prints unless it was cancelled.
std::optional<RetirementMessage> RetirePrintRefusal(const AppState& state);

// The last calculation as a report, from the printer font set-up to the end of the job, in the form of the
// withdrawal choice (Mode). Reads CurrencySymbol, PrinterFontChoice, PrintHeaderText, InputValues slots 1 to 4,
// InputDialogText (the years of a Fixed Amount result) and WorkTable rows 1 to N + 1. The page length is that
// of PrinterFontChoice (Printout::LinesPerPage); changes nothing.
PrintJob PrintRetirementReport(const AppState& state);

} // namespace purselane
