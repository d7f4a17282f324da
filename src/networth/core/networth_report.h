#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The statement side by side, from the printer font set-up to the end of the job: the lines of both tables
// as they stand up to the counts of the last tidy-up, and the totals and net worth of that tidy-up. The window
// first asks for the header line (PrintHeaderText; nothing is printed when it was cancelled), then calls
// this. Changes nothing.
PrintJob PrintNetWorthReport(const AppState& state);

// The Quick Help text, line by line, and joined by CR LF as the text box shows it.
const std::vector<std::string_view>& NetWorthHelpLines();
std::string NetWorthHelpText();

} // namespace purselane
