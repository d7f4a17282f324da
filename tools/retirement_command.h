#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc retirement ...": the retirement income table as the printer would print it, or its rows as
// CSV or JSON. Writes the output to `out`; a wrong input or a refusal of the window throws UsageError with the
// window's message and leaves `out` empty.
void RunRetirement(ArgReader& args, std::string& out);
std::string RetirementHelp();

} // namespace purselane::calc
