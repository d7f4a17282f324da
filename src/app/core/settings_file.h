#pragma once

#include "app/core/app_state.h"

#include <string>
#include <string_view>
#include <system_error>

namespace purselane {

// The settings line in Windows-1252, as the record files are written: the currency symbol in double quotes, a
// comma, the printer font digit, a comma, the user's name in double quotes, then CR LF. Double quotes and
// line breaks in the texts are dropped; a character the code page lacks becomes "?".
std::string SettingsLine(const AppState& state);

// Reads CurrencySymbol, PrinterFontChoice and UserName from the settings file. A missing or damaged file
// (no line, a short line, a font field that is not a whole number from 0 to 3) sets LinesPerPage to 53 and
// keeps the fields read before the damage; so does anything that is not a regular file of at most 1 MiB
// (SafeReadFile: a FIFO there is not waited for). An empty CurrencySymbol becomes "$" afterwards. Returns
// whether the main menu shows the name: the file was read whole and UserName is not empty.
bool ReadSettings(const std::string& path, AppState& state);
// The same for the bytes of a file (empty for a file that could not be read). The texts are read from
// Windows-1252 without their double quotes, so that what is read writes back and reads again the same;
// a line an earlier version wrote in UTF-8 (SettingsLineInUtf8) is read as UTF-8.
bool ReadSettingsBytes(std::string_view bytes, AppState& state);
// Whether a settings line holds a character beyond ASCII and reads whole as UTF-8: the form earlier
// versions wrote. A Windows-1252 line almost never does (a pair such as "Ã©" would).
bool SettingsLineInUtf8(std::string_view line);

// Writes the settings line through SafeWriteFile, so a failure never leaves half a line or loses the old
// file. Returns false on failure, and `why` (when given) then holds the error, for SaveFailureText.
bool WriteSettings(const std::string& path, const AppState& state, std::error_code* why = nullptr);

} // namespace purselane
