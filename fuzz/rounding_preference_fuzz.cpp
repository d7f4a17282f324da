// The rounding preference reader on arbitrary bytes: it either refuses them or reads one answer, and that
// answer written back reads again to the same answer.

#include "app/core/rounding_preference.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace purselane;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "rounding_preference_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<bool> cents = ParseRoundingPreference(bytes);
    if (!cents) {
        return 0;
    }
    const std::string text = RoundingPreferenceText(*cents);
    Check(ParseRoundingPreference(text) == cents, "a written preference reads back differently");
    // Something that says on holds the line that says so.
    Check(!*cents || bytes.find("cents=on") != std::string_view::npos, "on without the line that says so");
    return 0;
}
