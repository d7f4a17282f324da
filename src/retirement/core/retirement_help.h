#pragma once

#include "retirement/core/retirement_options.h"

#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The Quick Help text of a withdrawal choice, line by line; currencySymbol stands where the text names an
// amount with its symbol. The short lines at the top stand level with the entry fields to their left, so the
// example reads as filled-in fields.
std::vector<std::string> RetirementHelpLines(WithdrawalChoice choice, std::string_view currencySymbol);
// The same lines joined by CR LF, as RTextBox shows them.
std::string RetirementHelpText(WithdrawalChoice choice, std::string_view currencySymbol);

} // namespace purselane
