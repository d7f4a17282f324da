/*
 * Checks the conversions between numbers and text: patterned figures for display, padding to a
 * width, reading numbers out of typed text, filtering keys, and the compact form numbers take in
 * files. FormatPattern is tried with doubles and with Currency, which must agree on which patterns
 * they refuse. ParseFileNumber and CurrencyFileText are tried as a pair, since what one reads the
 * other must write back in the shortest form.
 */
#include "app/core/currency.h"
#include "app/core/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace purselane {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* shown;
};

TEST(FormatPattern, ShowsValuesAsTheWindowsDo) {
    // A # shows a digit when there is one, so 0.5 gives ".50" and 0 under "###" gives nothing,
    // while a 0 in the pattern forces the digit. Doubled commas still group by thousands. Halves
    // round away from zero, as 10.125 to 10.13, and a carry can add a group, as 999.995 to
    // 1,000.00. A percent sign multiplies by 100 first. A value that rounds to zero loses its
    // minus sign.
    const PatternCase cases[] = {
        {100000, "####,,###.00", "100,000.00"},
        {0.5, "####,,###.00", ".50"},
        {0.5, "####,,##0.00", "0.50"},
        {10.125, "###.00", "10.13"},
        {10.125, "###.000", "10.125"},
        {0, "###", ""},
        {25, "###", "25"},
        {1234567, "#,,###", "1,234,567"},
        {-1234.565, "###,,###.00", "-1,234.57"},
        {0.0084375, "0.########", "0.0084375"},
        {0.08040851, "#.########", ".08040851"},
        {365.25, "###.##", "365.25"},
        {0.1234, "###.00%", "12.34%"},
        {12.3456789, "#,,###.000%", "1,234.568%"},
        {0.5, "#,,###.0000%", "50.0000%"},
        {999.995, "###,,###.00", "1,000.00"},
        {-0.001, "###.00", ".00"},
        {0, "####,,##0.0000", "0.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.shown) << c.value << " with " << c.pattern;
    }
}

TEST(FormatPattern, CurrencyValuesAreExact) {
    // The third decimal is exactly 5 here and must round away from zero: 275258.555 to .56, and
    // -0.005 to -.01 with its sign kept.
    EXPECT_EQ(FormatPattern(Currency::FromDouble(275258.555), "###,,###.00"), "275,258.56");
    EXPECT_EQ(FormatPattern(Currency::FromDouble(4.1667), "###"), "4");
    EXPECT_EQ(FormatPattern(Currency::FromDouble(-0.005), "###.00"), "-.01");
}

// A typo in a pattern fails instead of showing the figure in another form.
TEST(FormatPattern, RefusesCharactersItDoesNotKnow) {
    // The first pattern ends in the letter O, not a zero. Both overloads must throw.
    for (const char* pattern : {"###.0O", "$###.00", "####,,###..00", "##;##", "Short Date"}) {
        EXPECT_THROW(FormatPattern(1234.5, pattern), std::logic_error) << pattern;
        EXPECT_THROW(FormatPattern(Currency::FromWhole(7), pattern), std::logic_error) << pattern;
    }
}

TEST(RightJustify, PadsOrCutsToTheWidth) {
    // Text that is too long keeps its left end. Width counts characters and not bytes, so the euro
    // sign, three bytes in UTF-8, still gets one blank. RightJustifyValue never cuts a figure in
    // these cases: the 13 characters of the first amount stay whole in a width of 12.
    EXPECT_EQ(RightJustify("12345", 3), "123");
    EXPECT_EQ(RightJustify("7.500", 14), "         7.500");
    EXPECT_EQ(RightJustify("€", 2), " €");
    EXPECT_EQ(RightJustifyValue("$1,101,034.23", 12), "$1,101,034.23");
    EXPECT_EQ(RightJustifyValue("$917.53", 12), "     $917.53");
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Reading stops at the first character that cannot continue the number, so a leading dollar
    // sign gives 0 and "1,000" gives 1. Blanks are skipped even inside the number, which makes "
    // 7 .5" read as 7.5.
    EXPECT_EQ(LeadingNumber("$1,000"), 0);
    EXPECT_EQ(LeadingNumber("-5"), -5);
    EXPECT_EQ(LeadingNumber("  7 .5"), 7.5);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber("1,000"), 1);
    EXPECT_EQ(LeadingNumber("        10.125%"), 10.125);
    EXPECT_EQ(LeadingNumber("1.2.3"), 1.2);
    EXPECT_EQ(LeadingNumber("+3"), 3);
    EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(KeyFilters, PassDigitsAndEditingKeys) {
    // Codes 8 and 127 are backspace and delete in ASCII. An accepted key comes back unchanged and
    // a refused one becomes 0.
    for (int code : {int{'0'}, int{'9'}, 8, 127}) {
        EXPECT_EQ(FilterWholeNumberKey(code), code);
        EXPECT_EQ(FilterDecimalKey(code), code);
    }
    EXPECT_EQ(FilterWholeNumberKey('.'), 0);
    EXPECT_EQ(FilterDecimalKey('.'), '.');
    for (int code : {int{'a'}, int{'-'}, int{'+'}, int{','}, int{'$'}, int{' '}, 13}) {
        EXPECT_EQ(FilterWholeNumberKey(code), 0);
        EXPECT_EQ(FilterDecimalKey(code), 0);
    }
}

TEST(NumberText, SignPlaceAndFileForms) {
    // A positive number gets a blank where the minus sign would stand, so both signs take the same
    // width.
    EXPECT_EQ(SignPlaceText(7), " 7");
    EXPECT_EQ(SignPlaceText(-3), "-3");
    EXPECT_EQ(FileNumberText(0.5), ".5");
    EXPECT_EQ(FileNumberText(-0.25), "-.25");
    EXPECT_EQ(FileNumberText(0), "0");
    EXPECT_EQ(FileNumberText(1234.5), "1234.5");
}

TEST(NumberText, CurrencyFileFormIsExact) {
    // More than four decimals are rounded, with exact halves going to the even digit: 0.00005
    // becomes 0 but 0.00015 becomes .0002. The last value is the largest a 64-bit count of
    // ten-thousandths can hold.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0", "0"},           {".5", ".5"},
        {"-.25", "-.25"},     {"1050", "1050"},
        {"12.5000", "12.5"},  {"0.00005", "0"},
        {"0.00015", ".0002"}, {"-3.14159", "-3.1416"},
        {"+7", "7"},          {"922337203685477.5807", "922337203685477.5807"}};
    for (const auto& [in, out] : cases) {
        const std::optional<Currency> value = ParseFileNumber(in);
        ASSERT_TRUE(value) << in;
        EXPECT_EQ(CurrencyFileText(*value), out) << in;
    }
    // One ten-thousandth above that largest value is refused rather than wrapped. Leading blanks,
    // exponents and grouping commas are refused too, unlike in LeadingNumber, which skips blanks
    // and stops at a comma.
    for (const char* bad : {"", "-", ".", "1e5", "1.2.3", "1,5", "922337203685477.5808", "0x10", " 1"}) {
        EXPECT_FALSE(ParseFileNumber(bad)) << bad;
    }
    // The same form as the program's file-number text wherever a double holds the value exactly.
    for (const char* text : {"1050", ".5", "-.25", "-475", "35.25", "12345.6789"}) {
        EXPECT_EQ(CurrencyFileText(*ParseFileNumber(text)), FileNumberText(ParseFileNumber(text)->ToDouble())) << text;
    }
}

TEST(HelpText, LinesJoinWithCrLfBetweenThem) {
    EXPECT_EQ(CrLfJoined(std::vector<std::string>{"Quick Help", "", "   End"}), "Quick Help\r\n\r\n   End");
    EXPECT_EQ(CrLfJoined(std::vector<std::string_view>{"one"}), "one");
    EXPECT_EQ(CrLfJoined(std::vector<std::string>{}), "");
}

} // namespace
} // namespace purselane

namespace purselane {
namespace {

// A header given as two lines breaks at its longest inner run of blanks; one without a run stays as it stands.
TEST(HeaderLines, TheLongestRunOfBlanksPlacesTheBreak) {
    // Runs that do not place the break shrink to one blank: in "  Payment   No.  Year" the run of
    // three breaks the line and the run of two becomes the single blank of "No. Year". Single
    // blanks never break, and an unbroken header keeps its leading blank.
    const struct {
        const char* header;
        std::vector<std::string> lines;
    } cases[] = {
        {"        Current          Value", {"Current", "Value"}},
        {"Current  Value", {"Current", "Value"}},
        {"     Name of      Investment", {"Name of", "Investment"}},
        {"   Annual Income     Withdrawn", {"Annual Income", "Withdrawn"}},
        {"  Payment   No.  Year", {"Payment", "No. Year"}},
        {"Gain or   Loss %", {"Gain or", "Loss %"}},
        {" Year Number", {" Year Number"}},
        {"Interest/ Growth", {"Interest/ Growth"}},
        {"   ", {"   "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderLines(c.header), c.lines) << c.header;
    }
}

} // namespace
} // namespace purselane
