#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

#include <string_view>

namespace purselane {

inline constexpr std::string_view SavingsNoDataToPrint = "No data to print. Calculate.";

// The savings report for the Mode of the state, from the printer font set-up to the end of the job. The window
// first checks RowCount (SavingsNoDataToPrint, title "Help") and asks for the header line (PrintHeaderText).
// Reads CurrencySymbol, PrinterFontChoice, PrintHeaderText, Mode, InputValues slots 1 to 6, WorkTable rows 1
// to N + 1 (N = slot 4) and ReportPages entries 1 and 2; changes nothing. The page length is that of
// PrinterFontChoice (Printout::LinesPerPage).
PrintJob PrintSavingsReport(const AppState& state);

} // namespace purselane
