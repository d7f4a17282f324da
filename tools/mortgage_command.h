#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc mortgage ...": the mortgage and personal loan table as the printer would print it, or its
// rows as CSV or JSON. Writes the output to `out`; a wrong input throws UsageError and leaves `out` empty.
void RunMortgage(ArgReader& args, std::string& out);
std::string MortgageHelp();

} // namespace purselane::calc
