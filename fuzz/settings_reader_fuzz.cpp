// The settings reader on arbitrary bytes: whatever it reads from them, written back as the settings line,
// reads again completely to the same three settings, and that line writes back byte for byte.

#include "app/core/app_state.h"
#include "app/core/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace purselane;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings_reader_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    AppState first;
    const bool shown = ReadSettingsBytes(bytes, first);
    Check(!shown || !first.UserName.empty(), "a name is shown that is empty");
    Check(!first.CurrencySymbol.empty(), "the symbol stayed empty");
    Check(first.PrinterFontChoice >= 0 && first.PrinterFontChoice <= 3, "a font choice out of range");

    const std::string line = SettingsLine(first);
    // A name holding a pair such as "Ã©" writes a Windows-1252 line that also reads as an earlier version's
    // UTF-8: the one case that does not read back the same, kept so that those versions' files still read.
    if (SettingsLineInUtf8(line)) {
        return 0;
    }
    AppState again;
    const bool shownAgain = ReadSettingsBytes(line, again);
    Check(again.LinesPerPage == 0, "a written line reads as damaged");
    Check(again.CurrencySymbol == first.CurrencySymbol, "the symbol changed on the way");
    Check(again.PrinterFontChoice == first.PrinterFontChoice, "the font choice changed on the way");
    Check(again.UserName == first.UserName, "the name changed on the way");
    Check(shownAgain == !first.UserName.empty(), "the name is shown differently");
    Check(SettingsLine(again) == line, "a read line writes back differently");
    return 0;
}
