/*
 * Stores a single on/off choice as a small commented text file. Parsing keeps "damaged" apart from
 * "off" through an empty optional, and ReadRoundingPreference then folds both into false, leaving
 * the difference only in its message.
 */
#include "app/core/rounding_preference.h"

#include "app/core/safe_read.h"
#include "app/core/safe_write.h"

namespace purselane {

namespace {

constexpr std::size_t LargestFile = 4096;
constexpr std::string_view Heading = "# Purselane rounding\n";
constexpr std::string_view On = "cents=on";
constexpr std::string_view Off = "cents=off";

} // namespace

std::string RoundingPreferencePath(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) + "Rounding.txt";
}

std::string RoundingPreferenceText(bool cents) {
    std::string text(Heading);
    text += cents ? On : Off;
    text += '\n';
    return text;
}

std::optional<bool> ParseRoundingPreference(std::string_view bytes) {
    std::optional<bool> cents;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a line break is still parsed: the view is emptied after it, which
        // ends the loop.
        bytes = end == bytes.npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // This asks whether a setting was already seen, not whether it was on, so a second
        // "cents=off" after a first one also makes the file damaged.
        if (cents || (line != On && line != Off)) {
            return std::nullopt;
        }
        cents = line == On;
    }
    // Still without a value when the bytes were empty or held only comments.
    return cents;
}

bool ReadRoundingPreference(const std::string& path, std::string* why) {
    const std::optional<std::string> bytes = SafeReadFile(path, LargestFile, why);
    if (!bytes) {
        return false;
    }
    const std::optional<bool> cents = ParseRoundingPreference(*bytes);
    if (!cents && why != nullptr) {
        *why = "not a rounding preference";
    }
    return cents.value_or(false);
}

std::error_code WriteRoundingPreference(const std::string& path, bool cents) {
    return SafeWriteFile(path, RoundingPreferenceText(cents));
}

} // namespace purselane
