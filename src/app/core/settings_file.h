#pragma once

#include "app/core/app_state.h"

#include <string>

namespace purselane {

// The settings line: the currency symbol in double quotes, a comma, the printer font digit, a comma, the
// user's name in double quotes, then CR LF.
std::string SettingsLine(const AppState& state);

// Reads CurrencySymbol, PrinterFontChoice and UserName from the settings file. A missing or damaged file
// (no line, a short line, a font field that is not a whole number from 0 to 3) sets LinesPerPage to 53 and
// keeps the fields read before the damage. An empty CurrencySymbol becomes "$" afterwards. Returns whether
// the main menu shows the name: the file was read whole and UserName is not empty.
bool ReadSettings(const std::string& path, AppState& state);

// Writes the settings line through SafeWriteFile, so a failure never
// leaves half a line or loses the old file. Returns false on failure; the caller says nothing to the user.
bool WriteSettings(const std::string& path, const AppState& state);

} // namespace purselane
