#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace purselane {

// The cent rule preference ("Round to the cent each period, as a lender does"), kept per user in a file of its
// own beside the settings file, so that Personal.psl keeps the bytes every version wrote:
//     # Purselane rounding
//     cents=on
// ("cents=off" when it is off). Lines that are empty or begin with "#" are comments; a line may end in CR LF.
// A missing, unreadable or damaged file means off.

// The file beside the settings file: "Rounding.txt" in the same folder.
std::string RoundingPreferencePath(const std::string& settingsPath);
// The file's bytes for the preference.
std::string RoundingPreferenceText(bool cents);
// What the bytes of such a file say; no value for a damaged file (a line other than a comment and one
// "cents=on" or "cents=off", or none of them).
std::optional<bool> ParseRoundingPreference(std::string_view bytes);
// Reads the file through SafeReadFile (a regular file of at most 4 KiB): true only for a file that says on;
// `why` (when given) says why a file could not be read or was damaged.
bool ReadRoundingPreference(const std::string& path, std::string* why = nullptr);
// Writes the file through SafeWriteFile; an empty error code when it was written.
std::error_code WriteRoundingPreference(const std::string& path, bool cents);

} // namespace purselane
