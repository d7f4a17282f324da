#pragma once

#include <string>

namespace purselane {

// The Quick Help text of the mortgage window for a variant (LoanKind 1 mortgage, 2 personal loan): each
// line level with the field it explains, every line ended by a carriage return and line feed.
std::string MortgageHelpText(int loanKind);

} // namespace purselane
