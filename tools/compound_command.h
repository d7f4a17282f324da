#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc compound ...": the annual compound growth of one or more investments, one line each, as the
// printer would print the list, or as CSV or JSON. Writes the output to `out`; a wrong input throws
// UsageError and leaves `out` empty.
void RunCompound(ArgReader& args, std::string& out);
std::string CompoundHelp();

} // namespace purselane::calc
