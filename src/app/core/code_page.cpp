/*
 * Converts text between Windows-1252 bytes and UTF-8, with code points as the step between them.
 * One table serves both directions: it is indexed by byte when decoding and searched by ByteOf
 * when encoding. Malformed UTF-8 is detected in ReadUtf8 alone; the lenient conversion puts a
 * substitute for what it cannot carry over, while the strict ones return nullopt for the whole
 * text.
 */
#include "app/core/code_page.h"

namespace purselane {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char32_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                               0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                               0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points 0x80 to 0x9F skip the shortcut because the table decides them: U+20AC is entry 0 and
// gives 0x80, while U+0080 is in no entry and gives -1.
int ByteOf(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return static_cast<int>(ch);
    }
    for (int i = 0; i < 32; ++i) {
        if (High[i] == ch) {
            return 0x80 + i;
        }
    }
    return -1;
}

} // namespace

// Requires pos < text.size(), since the lead byte is read unchecked. Success moves pos past the
// whole sequence, failure by one byte only, so a loop always advances and can pick up a valid
// character right after a broken one.
std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t ch = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        ch = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        ch = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        ch = lead & 0x07u;
    } else {
        // Reached by stray continuation bytes, by 0xC0 and 0xC1, which could only start overlong
        // forms, and by 0xF5 and above, which lie beyond U+10FFFF.
        ++pos;
        return std::nullopt;
    }
    // Must come before the loop below, which would otherwise read past the end of a cut-off
    // sequence.
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            ++pos;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        ch = (ch << 6) | (next & 0x3Fu);
    }
    // Overlong forms and surrogates are not characters.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // The upper limit is still needed because lead 0xF4 can reach 0x13FFFF.
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(length);
    return ch;
}

// Gives one U+FFFD per skipped byte, so a text ending in E2 82 yields two.
char32_t NextUtf8(std::string_view text, std::size_t& pos) {
    return ReadUtf8(text, pos).value_or(0xFFFD);
}

// Does not check ch: a surrogate would come out as three bytes that ReadUtf8 refuses.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    // The exact size first: a long text of letters beyond ASCII grows to two or three times its bytes, and a
    // string left to grow would briefly hold two copies of it.
    std::size_t size = 0;
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t ch = b >= 0x80 && b < 0xA0 ? High[b - 0x80] : b;
        // Three bytes are the most needed, as the table holds nothing above 0xFFFF. These limits
        // must stay in step with AppendUtf8.
        size += ch < 0x80 ? 1 : ch < 0x800 ? 2 : 3;
    }
    std::string out;
    out.reserve(size);
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? High[b - 0x80] : b);
    }
    return out;
}

bool InCp1252(char32_t ch) {
    return ByteOf(ch) >= 0;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const int byte = ByteOf(NextUtf8(text, pos));
        // Malformed bytes also end as '?', because U+FFFD has no byte in the code page.
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::optional<std::string> StrictCp1252ToUtf8(std::string_view bytes) {
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // The undefined bytes are those the table maps to themselves.
        if (b >= 0x80 && b < 0xA0 && High[b - 0x80] == b) {
            return std::nullopt;
        }
    }
    return Cp1252ToUtf8(bytes);
}

// Uses ReadUtf8 directly, so that a malformed sequence is refused instead of becoming U+FFFD.
std::optional<std::string> StrictUtf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::optional<char32_t> ch = ReadUtf8(text, pos);
        const int byte = ch ? ByteOf(*ch) : -1;
        if (byte < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

} // namespace purselane
