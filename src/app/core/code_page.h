#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// Windows-1252, the code page the record files are written in; the program holds texts as UTF-8.
// Bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the
// same number, as Windows reads them.
std::string Cp1252ToUtf8(std::string_view bytes);

// Whether the code page holds this character.
bool InCp1252(char32_t ch);

// UTF-8 to Windows-1252: a character the code page lacks, and a byte that is not UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// The strict forms, for files whose every byte must survive: Windows-1252 to UTF-8 has no value when a byte the
// code page leaves undefined is in it; UTF-8 to Windows-1252 none for a character it lacks or broken UTF-8.
std::optional<std::string> StrictCp1252ToUtf8(std::string_view bytes);
std::optional<std::string> StrictUtf8ToCp1252(std::string_view text);

// The next character of a UTF-8 text from `pos` (which moves past it); a byte that is not UTF-8 gives no
// value (ReadUtf8) or U+FFFD (NextUtf8) and moves one byte.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& pos);
char32_t NextUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t ch);

} // namespace purselane
