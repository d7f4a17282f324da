#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The statement side by side, from the printer font set-up to the end of the job: the lines of both tables
// as they stand up to the counts of the last tidy-up, and the totals and net worth of that tidy-up. The window
// first asks for the header line (PrintHeaderText; "1" means cancelled, and nothing is printed), then calls
// this. Sets LinesPerPage through the font set-up and changes nothing else.
PrintJob PrintNetWorthReport(AppState& state);

// The Quick Help text, line by line, and joined by CR LF as the text box shows it.
const std::vector<std::string_view>& NetWorthHelpLines();
std::string NetWorthHelpText();

} // namespace purselane
