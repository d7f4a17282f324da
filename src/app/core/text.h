#pragma once

#include "app/core/currency.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// Display patterns: "#" a digit shown only when needed, "0" a digit always shown, a "," between digit
// places groups thousands with "," (doubled commas mean the same), "." the decimal point, a trailing "%"
// multiplies by 100 and writes "%". Rounded to the places shown, a half away from zero. "###" shows 0 as
// an empty text. Doubles are read to 15 significant digits first, as they would be written. Any other
// character in a pattern, or a second ".", throws std::logic_error.
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(Currency value, std::string_view pattern);

// Exactly n characters: n blanks with the text at their right end; a longer text keeps its first n.
// Counts characters, not bytes, so a currency symbol such as "€" takes one place.
std::string RightJustify(std::string_view text, int width);
// The same, except that a longer text is never cut: used for formatted money and numbers, which must show
// whole (the column grows).
std::string RightJustifyValue(std::string_view text, int width);
// Number of characters (code points) of a UTF-8 text.
int TextWidth(std::string_view text);

// Lines joined into one text with CR LF between them (none after the last): a Quick Help page's text.
std::string CrLfJoined(std::span<const std::string> lines);
std::string CrLfJoined(std::span<const std::string_view> lines);

// A header text as the lines a grid shows it in. The layouts give a header of two lines as one text with a run
// of blanks at the break ("        Current          Value"): the longest run of two or more blanks inside the
// text (the first of equal ones) breaks it into two lines. Each line loses its outer blanks and keeps one blank
// between words. A text without such a run is one line, as it stands.
std::vector<std::string> HeaderLines(std::string_view text);

// The file name part of a path ("/home/a/SAVINGS.FND" gives "SAVINGS.FND").
std::string FileNamePart(std::string_view path);

// The text without the blanks and tabs at its two ends: currency symbols, names, file fields and titles.
std::string_view TrimBlanks(std::string_view text);

// The number a text spells from its start: blanks anywhere are ignored; an optional sign, then digits with at
// most one "."; reading stops at the first character that cannot continue the number. 0 when there is none.
double LeadingNumber(std::string_view text);

// Key filters on a character code: the digits, Backspace (8) and 127 pass (the decimal filter also lets "."
// through); every other code gives 0, and the caller beeps.
int FilterWholeNumberKey(int code);
int FilterDecimalKey(int code);

// A number as the program writes it in a file: no leading zero before the point (".5", "-.25"), up to
// 15 significant digits.
std::string FileNumberText(double value);
// The same with a leading blank in the sign's place for a number that is not negative (" 7", "-3").
std::string SignPlaceText(double value);
// A currency value in the file-number form, exactly (every one of its four decimals that is not a trailing
// zero): "1050", ".5", "-.25", "0".
std::string CurrencyFileText(Currency value);
// A plain decimal number ("12", "-.25", "0.5", "+7"), rounded to four decimals half to even; no value for
// anything else (blanks, an exponent, grouping) or a number outside Currency's range.
std::optional<Currency> ParseFileNumber(std::string_view text);

// A number as the command line and a scenario file take it: digits with at most one decimal point and nothing
// else (no sign, exponent, blanks or grouping). No value otherwise; a number beyond the range of a double
// reads as infinity (one too small for it as 0), for the caller to refuse as too large.
std::optional<double> PlainDecimal(std::string_view text);
// Digits only, at most 9 of them.
std::optional<int> PlainWhole(std::string_view text);

} // namespace purselane
