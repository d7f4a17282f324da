/*
 * Turns numbers into display and file texts and reads such texts back, with helpers that measure,
 * pad, trim and split text. Display formatting parses the pattern, brings a double or a Currency
 * to a sign and two strings of decimal digits, then rounds and assembles those strings, so a half
 * is judged on decimal digits and not on a binary fraction. Doubles for a file take the same route
 * with a fixed pattern, while Currency is written and read in integer arithmetic. The functions
 * keep no state between calls, and what can fail on input shows it by an empty optional or an
 * exception.
 */
#include "app/core/text.h"

#include "app/core/runtime_failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace purselane {

namespace {

// A number as decimal digits: the whole part and the fraction, without sign.
struct Decimal {
    bool negative = false;
    // May carry leading zeros, or be a lone "0"; Render strips them before it applies the
    // pattern's minimum.
    std::string whole;
    std::string fraction;
};

// What a pattern asks for. "#,##0.00" gives grouped, minWhole 1, minFraction 2 and maxFraction 2;
// "0.0#" gives minFraction 1 and maxFraction 2.
struct Pattern {
    bool grouped = false;
    bool percent = false;
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
};

// A pattern is written in the program's source, so a character it does not know is a programming fault: it
// fails loudly, in the tests first, instead of printing a figure in some other form.
[[noreturn]] void RefusePattern(std::string_view text, char ch) {
    throw std::logic_error("FormatPattern: '" + std::string(1, ch) + "' in pattern \"" + std::string(text) + "\"");
}

Pattern ParsePattern(std::string_view text) {
    Pattern p;
    bool afterPoint = false;
    for (char ch : text) {
        if (ch == '.') {
            if (afterPoint) {
                RefusePattern(text, ch);
            }
            afterPoint = true;
        } else if (ch == ',' && !afterPoint) {
            // A comma after the point does not match here and ends in RefusePattern.
            p.grouped = true;
        } else if (ch == '%') {
            p.percent = true;
        } else if (ch == '0' || ch == '#') {
            if (afterPoint) {
                p.maxFraction += 1;
                if (ch == '0') {
                    // The last "0" after the point sets the minimum, so a "#" in front of it
                    // counts as shown too: "0.#0" always prints two decimals.
                    p.minFraction = p.maxFraction;
                }
            } else if (ch == '0') {
                p.minWhole += 1;
            }
        } else {
            RefusePattern(text, ch);
        }
    }
    return p;
}

// Splits a scaled integer into digits without going through a double. With 4 places, 12345 gives
// "1" and "2345".
Decimal FromUnits(__int128 units, int places) {
    Decimal d;
    d.negative = units < 0;
    unsigned __int128 magnitude =
        d.negative ? static_cast<unsigned __int128>(-units) : static_cast<unsigned __int128>(units);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Pads to one digit more than the places, so that the whole part is never empty: 5 units at 4
    // places become "00005", then "0" and "0005".
    while (static_cast<int>(digits.size()) <= places) {
        digits.insert(digits.begin(), '0');
    }
    d.whole = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    d.fraction = digits.substr(digits.size() - static_cast<std::size_t>(places));
    return d;
}

// A double in the form "d.dddddddddddddde+XX": 15 significant digits, rounded exactly. std::to_chars never
// looks at the locale, so a comma locale cannot turn the point into a comma.
std::string ScientificText(double value) {
    char buffer[64];
    // Precision 14 counts the digits after the point; with the one before it that makes 15.
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return std::string(buffer, written.ptr);
}

// A double read to 15 significant digits, as it is written out.
Decimal FromDouble(double value) {
    // Infinity and NaN have no digits or exponent to take apart below.
    if (!std::isfinite(value)) {
        throw RuntimeFailure("Overflow");
    }
    Decimal d;
    // Negative zero counts as plain zero.
    d.negative = std::signbit(value) && value != 0.0;
    const std::string text = ScientificText(std::fabs(value));
    const std::size_t e = text.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            mantissa += text[i];
        }
    }
    // The exponent reads "+XX" or "-XX"; from_chars takes no plus sign.
    const char* first = text.data() + e + 1;
    const char* last = text.data() + text.size();
    const bool negativeExponent = *first == '-';
    int exponent = 0;
    std::from_chars(first + 1, last, exponent);
    if (negativeExponent) {
        exponent = -exponent;
    }
    // The mantissa has its point removed, so this says where the point goes back. 1234.5 has
    // exponent 3 and 4 whole digits: "1234" and "50000000000". 0.05 has exponent -2 and gives -1:
    // one zero is put before the mantissa, for the fraction "0500...".
    const int wholeDigits = exponent + 1;
    if (wholeDigits <= 0) {
        d.whole.assign(1, '0');
        d.fraction = std::string(static_cast<std::size_t>(-wholeDigits), '0') + mantissa;
    } else if (wholeDigits >= static_cast<int>(mantissa.size())) {
        // A number longer than its 15 known digits is filled up with zeros: 1e20 needs 21 places
        // and gets six of them. The fraction stays empty.
        d.whole = mantissa + std::string(static_cast<std::size_t>(wholeDigits) - mantissa.size(), '0');
    } else {
        d.whole = mantissa.substr(0, static_cast<std::size_t>(wholeDigits));
        d.fraction = mantissa.substr(static_cast<std::size_t>(wholeDigits));
    }
    return d;
}

// Rounds to the given decimals, a half away from zero.
void RoundTo(Decimal& d, int places) {
    const std::size_t keep = static_cast<std::size_t>(places);
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides, since the digits are a magnitude without sign. 1.005
    // arrives here as 1.00500000000000 and rounds to 1.01, although the double itself lies
    // slightly below the half.
    const bool up = d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up) {
        return;
    }
    // Both parts are joined so that a carry can cross the point. 9.995 to two places: "999" turns
    // into "000", gets a leading 1 and splits again into "10" and "00".
    std::string digits = d.whole + d.fraction;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
        } else {
            digits[static_cast<std::size_t>(i)] += 1;
            break;
        }
    }
    // The loop ran off the front, so every digit was a 9 and the number grows by one place.
    if (i < 0) {
        digits.insert(digits.begin(), '1');
    }
    d.whole = digits.substr(0, digits.size() - keep);
    d.fraction = digits.substr(digits.size() - keep);
}

// Takes its own copy of the digits, because rounding and trimming change them.
std::string Render(Decimal d, const Pattern& p) {
    RoundTo(d, p.maxFraction);
    // Optional places lose their trailing zeros, but never below the places the pattern always
    // shows.
    while (static_cast<int>(d.fraction.size()) > p.minFraction && d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    // All leading zeros go first and minWhole puts back the required ones; with a minimum of 0, a
    // half prints as ".5" and zero as an empty text.
    std::size_t first = d.whole.find_first_not_of('0');
    std::string whole = first == std::string::npos ? std::string() : d.whole.substr(first);
    if (static_cast<int>(whole.size()) < p.minWhole) {
        whole.insert(0, static_cast<std::size_t>(p.minWhole) - whole.size(), '0');
    }
    if (p.grouped) {
        std::string grouped;
        const int n = static_cast<int>(whole.size());
        for (int i = 0; i < n; ++i) {
            // A comma goes in wherever the digits still to come are a multiple of three: "1234567"
            // gets one before index 1 and one before index 4.
            if (i > 0 && (n - i) % 3 == 0) {
                grouped += ',';
            }
            grouped += whole[static_cast<std::size_t>(i)];
        }
        whole = grouped;
    }
    // The sign is decided after rounding, so -0.004 under "0.00" prints "0.00" and not "-0.00".
    const bool nonZero = (whole + d.fraction).find_first_not_of("0,") != std::string::npos;
    std::string out = d.negative && nonZero ? "-" : "";
    out += whole;
    if (!d.fraction.empty()) {
        out += '.';
        out += d.fraction;
    }
    if (p.percent) {
        out += '%';
    }
    return out;
}

// The byte where the character with this zero-based index starts, or the text's size when there
// are fewer characters. UTF-8 continuation bytes (10xxxxxx) are passed over, so a cut here never
// splits a character: in "€5" character 1 starts at byte 3.
std::size_t ByteOffsetOfChar(std::string_view text, int chars) {
    std::size_t i = 0;
    int seen = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == chars) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

} // namespace

std::string FormatPattern(double value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    // The product is reduced to 15 digits afterwards, which removes its binary noise: 0.07 * 100
    // is slightly above 7 and still prints as 7.
    return Render(FromDouble(p.percent ? value * 100.0 : value), p);
}

std::string FormatPattern(Currency value, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    // Widened before the multiplication, since a large amount times 100 would overflow 64 bits.
    const __int128 units = static_cast<__int128>(value.Units()) * (p.percent ? 100 : 1);
    return Render(FromUnits(units, 4), p);
}

int TextWidth(std::string_view text) {
    int n = 0;
    for (char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

std::string RightJustify(std::string_view text, int width) {
    if (width <= 0) {
        return {};
    }
    const int length = TextWidth(text);
    if (length >= width) {
        // The width counts characters, so it has to be turned into a byte offset before cutting.
        return std::string(text.substr(0, ByteOffsetOfChar(text, width)));
    }
    return std::string(static_cast<std::size_t>(width - length), ' ') + std::string(text);
}

// A zero or negative width also returns the text whole, so the subtraction below is never
// negative.
std::string RightJustifyValue(std::string_view text, int width) {
    const int length = TextWidth(text);
    if (length >= width) {
        return std::string(text);
    }
    return std::string(static_cast<std::size_t>(width - length), ' ') + std::string(text);
}

double LeadingNumber(std::string_view text) {
    std::string number;
    bool negative = false;
    bool digits = false;
    bool nonZeroWhole = false;
    bool point = false;
    bool sign = false;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t') {
            continue;
        }
        // A sign counts only once and before any digit or point; a later one ends the number, so
        // "5-3" reads as 5.
        if ((ch == '-' || ch == '+') && !sign && number.empty()) {
            negative = ch == '-';
            sign = true;
        } else if (ch >= '0' && ch <= '9') {
            number += ch;
            digits = true;
            // Remembers whether the number is at least 1. from_chars reports too large and too
            // small with the same error, and this tells them apart.
            nonZeroWhole = nonZeroWhole || (!point && ch != '0');
        } else if (ch == '.' && !point) {
            number += ch;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point is not a number, and from_chars would find nothing to read in it.
    if (!digits) {
        return 0.0;
    }
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: as large as a double goes, or as small.
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

int FilterWholeNumberKey(int code) {
    if ((code >= '0' && code <= '9') || code == 8 || code == 127) {
        return code;
    }
    return 0;
}

int FilterDecimalKey(int code) {
    return code == '.' ? code : FilterWholeNumberKey(code);
}

std::string FileNumberText(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // From here on a number has more whole digits than the 15 that are known, so it is written
    // with an exponent.
    if (std::fabs(value) >= 1e15) {
        std::string text = ScientificText(value);
        text[text.find('e')] = 'E';
        return text;
    }
    // With both minimums at 0, Render writes no leading zero and no trailing zeros: 0.5 gives ".5"
    // and 1234.50 gives "1234.5".
    Pattern p;
    p.maxFraction = 15;
    Decimal d = FromDouble(value);
    std::string out = Render(d, p);
    // Zero, or a value that vanishes at 15 decimals such as 1e-16, renders without any digit.
    if (out.empty() || out == "-") {
        return "0";
    }
    return out;
}

std::string SignPlaceText(double value) {
    const std::string text = FileNumberText(value);
    // FileNumberText never returns an empty text, which front() relies on.
    return text.front() == '-' ? text : " " + text;
}

std::string CurrencyFileText(Currency value) {
    const std::int64_t units = value.Units();
    // The lowest 64-bit value has no positive counterpart; adding 1 before negating and again
    // afterwards, unsigned, avoids that overflow.
    const std::uint64_t magnitude =
        units < 0 ? static_cast<std::uint64_t>(-(units + 1)) + 1 : static_cast<std::uint64_t>(units);
    const std::uint64_t whole = magnitude / Currency::Scale;
    std::uint64_t fraction = magnitude % Currency::Scale;
    std::string text = units < 0 ? "-" : "";
    // The whole part is left out only when a fraction follows: ".5", but "0" for zero.
    if (whole != 0 || fraction == 0) {
        text += std::to_string(whole);
    }
    if (fraction != 0) {
        // Adding Scale keeps the fraction's leading zeros: 500 units give 10500, then "0500", and
        // after trimming ".05". The trimming loop stops because the fraction is not zero.
        std::string digits = std::to_string(fraction + Currency::Scale).substr(1); // four digits
        while (digits.back() == '0') {
            digits.pop_back();
        }
        text += "." + digits;
    }
    return text;
}

// Collects the digits as an integer count of ten-thousandths, so no binary rounding enters. The
// digits past the fourth decimal only steer the rounding.
std::optional<Currency> ParseFileNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    __int128 units = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    bool roundUp = false;
    bool sticky = false;
    // -1 means that no digit was dropped; sticky then records whether anything but zeros followed
    // the first dropped one.
    int firstDropped = -1;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !point) {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        ++digits;
        if (point && fractionDigits >= 4) {
            if (firstDropped < 0) {
                firstDropped = ch - '0';
            } else if (ch != '0') {
                sticky = true;
            }
            continue;
        }
        units = units * 10 + (ch - '0');
        // Such a value is already out of range. Stopping here keeps any length of input from
        // overflowing the 128 bits, with room left for the scaling below.
        if (units > static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) * 10) {
            return std::nullopt;
        }
        if (point) {
            ++fractionDigits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Missing decimals are filled up: "12" becomes 120000 units.
    for (; fractionDigits < 4; ++fractionDigits) {
        units *= 10;
    }
    // Half to even on the digits beyond the fourth decimal.
    if (firstDropped > 5 || (firstDropped == 5 && (sticky || units % 2 == 1))) {
        roundUp = true;
    }
    if (roundUp) {
        units += 1;
    }
    if (negative) {
        units = -units;
    }
    // Checked last, because rounding can push a value over the limit and the lowest value is valid
    // only with its minus sign.
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min()) {
        return std::nullopt;
    }
    return Currency::FromUnits(static_cast<std::int64_t>(units));
}

namespace {

template <typename Line> std::string JoinedByCrLf(std::span<const Line> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    return text;
}

} // namespace

std::string CrLfJoined(std::span<const std::string> lines) {
    return JoinedByCrLf(lines);
}

std::string CrLfJoined(std::span<const std::string_view> lines) {
    return JoinedByCrLf(lines);
}

namespace {

// The words of a text, one blank between them, no blanks around them.
std::string OneBlankBetweenWords(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char ch : TrimBlanks(text)) {
        // A blank is only remembered here and written when another word follows, so a run shrinks
        // to one.
        if (ch == ' ' || ch == '\t') {
            blank = true;
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += ch;
    }
    return out;
}

} // namespace

std::vector<std::string> HeaderLines(std::string_view text) {
    // Trimmed first, so that the indentation in front of a header cannot win as the longest run.
    const std::string_view inner = TrimBlanks(text);
    std::size_t breakAt = std::string_view::npos;
    // Starting at 1 with a strict comparison accepts only runs of two or more and keeps the first
    // of equal ones.
    std::size_t longest = 1;
    for (std::size_t i = 0; i < inner.size();) {
        if (inner[i] != ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(inner.find_first_not_of(' ', i), inner.size());
        if (end - i > longest) {
            longest = end - i;
            breakAt = i;
        }
        i = end;
    }
    if (breakAt == std::string_view::npos) {
        return {std::string(text)};
    }
    // The second part still begins with the run itself; OneBlankBetweenWords trims it away.
    return {OneBlankBetweenWords(inner.substr(0, breakAt)), OneBlankBetweenWords(inner.substr(breakAt))};
}

// A path that ends in a slash gives an empty name.
std::string FileNamePart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> PlainDecimal(std::string_view text) {
    bool digits = false;
    bool point = false;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digits = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    // from_chars, not strtod: the number reads the same in every locale.
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        // Out of range means too large when a nonzero digit stands before the point, otherwise too
        // small. Without a point, find gives npos, which is greater than any index, so the number
        // counts as too large.
        value = text.find_first_of("123456789") < text.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

std::optional<int> PlainWhole(std::string_view text) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace purselane
