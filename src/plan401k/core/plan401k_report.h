#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

#include <array>
#include <string>
#include <string_view>

namespace purselane {

// The Quick Help text of the 401(k) window, line by line: each instruction lies level with the field it
// explains.
extern const std::array<std::string_view, 33> Plan401kQuickHelpLines;
// The lines joined with carriage return and line feed, as KTextBox shows them.
std::string Plan401kQuickHelpText();

// The inputs and the last calculation as a report, from the printer font set-up to the end of the job. The
// window first checks RowCount (NoPrintDataMessage) and asks for the header line (PrintHeaderText), then
// calls this. Reads CurrencySymbol, PrinterFontChoice, PrintHeaderText, InputValues slots 1 to 8 and WorkTable
// row 0 column 4 and rows 1 to N + 1 (N = slot 8 in whole years); the page length is that of the printer
// font chosen. Throws RuntimeFailure when WorkTable does not hold those rows.
PrintJob Print401kReport(const AppState& state);

} // namespace purselane
