#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc savings ...": one savings plan year by year, or comparison lines, as the printer would print
// them, or the grid's rows as CSV or JSON. Writes the output to `out`; a wrong input throws UsageError and
// leaves `out` empty.
void RunSavings(ArgReader& args, std::string& out);
std::string SavingsHelp();

} // namespace purselane::calc
