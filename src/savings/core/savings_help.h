#pragma once

#include "app/core/app_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The Quick Help text of the savings window for a Mode (SavingsMode::Comparison the comparison, any other the
// single plan), with the currency symbol in its examples: one entry per line (152 lines for the plan, 159 for
// the comparison, "End" on the last).
std::vector<std::string> SavingsHelpLines(Integer mode, std::string_view currencySymbol);
// The same lines joined by CR LF, the last without a line break: the text STextBox shows.
std::string SavingsHelpText(Integer mode, std::string_view currencySymbol);

} // namespace purselane
