#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc funds FILE ...": the records report of a .fnd file (all funds or --fund), or with a --price
// for every fund the current value report, or their rows as CSV or JSON. Writes the output to `out`; a file that
// cannot be read, an unknown fund or a missing price throws UsageError and leaves `out` empty.
void RunFunds(ArgReader& args, std::string& out);
std::string FundsHelp();

} // namespace purselane::calc
