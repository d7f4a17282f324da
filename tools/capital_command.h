#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc capital ...": the yearly investment a capital goal needs, as the printer would print it, or
// its rows as CSV or JSON. Writes the output to `out`; a wrong input throws UsageError and leaves `out` empty.
void RunCapital(ArgReader& args, std::string& out);
std::string CapitalHelp();

} // namespace purselane::calc
