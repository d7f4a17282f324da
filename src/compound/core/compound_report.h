#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

namespace purselane {

// The comparison list as a report, from the printer font set-up to the end of the job. The window first checks
// that there are lines and asks for the header line (PrintHeaderText), then calls this. Reads
// PrintHeaderText, PrinterFontChoice and ReportPages entries 1 and 2: lines 1 to 12 under the column headings,
// lines 13 to 22 on a second page without headings.
PrintJob PrintCompoundReport(const AppState& state);

} // namespace purselane
