#pragma once

#include "arg_reader.h"

#include <string>

namespace purselane::calc {

// "purselane-calc yeardeposit ...": deposits made during the year turned into the year's amount, as the
// investments-during-the-year dialog shows it. A wrong input throws UsageError and leaves `out` empty.
void RunYearDeposit(ArgReader& args, std::string& out);
std::string YearDepositHelp();

} // namespace purselane::calc
