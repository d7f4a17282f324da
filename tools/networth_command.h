#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc networth FILE ...": the statement read from a .nwt file, as the printer prints it, or its
// lines and totals as CSV or JSON. A file that cannot be read throws UsageError with the window's loading
// message and leaves `out` empty.
void RunNetWorth(ArgReader& args, std::string& out);
std::string NetWorthHelp();

} // namespace purselane::calc
