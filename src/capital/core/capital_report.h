#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

namespace purselane {

// The capital required table as a report, from the printer font set-up to the end of the job. The window first
// checks that there are results and asks for the header line (PrintHeaderText), then calls this. Reads
// PrintHeaderText, PrinterFontChoice, CurrencySymbol, InputValues slots 1 to 3 and WorkTable rows 1 to N + 1
// (N = slot 3 as the calculation read it). The page length is that of PrinterFontChoice (53 lines for the
// standard font): a 50-year table breaks after the 35th year line.
PrintJob PrintCapitalReport(const AppState& state);

} // namespace purselane
