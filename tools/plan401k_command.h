#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc plan401k ...": the 401(k) projection as the printer would print it, or its rows as CSV or
// JSON. Writes the output to `out`; a wrong input throws UsageError and leaves `out` empty.
void RunPlan401k(ArgReader& args, std::string& out);
std::string Plan401kHelp();

} // namespace purselane::calc
