/*
 * Pins down how table cells turn into text that other programs can read. Tables of cases run
 * through PlainCellText and TableCsvFileName, and one record goes through CsvRecord, each result
 * compared character by character. The cases share no state, so a new rule needs only a new row.
 */
#include "app/core/plain_copy.h"

#include <gtest/gtest.h>

namespace purselane {
namespace {

// Commas go only where they group digits by threes: "$1,234,567.89" gives 1234567.89, while "1,23"
// and "12,3456" stay as they are. A number also loses its percent sign and gains a zero before a
// bare point; other text only has its blanks trimmed and runs of them cut to one.
TEST(PlainCellText, DisplayedNumbersBecomePlainDecimalsOtherTextStays) {
    struct Case {
        const char* shown;
        // Matched without its own blanks, so " kr" still strips "kr5,000.00"; an empty symbol
        // strips nothing.
        const char* symbol;
        const char* plain;
    } const cases[] = {
        {"  $1,234,567.89", "$", "1234567.89"},
        {"$-21,678.31", "$", "-21678.31"},
        {"DM.50", "DM", "0.50"},
        {"-.25", "$", "-0.25"},
        {"  14.870%", "$", "14.870"},
        {"   25", "$", "25"},
        {"\u20ac5,000.00", "\u20ac", "5000.00"},
        {"kr5,000.00", " kr", "5000.00"},
        {"Total:", "$", "Total:"},
        {"Row  1", "$", "Row 1"},
        {"2027-02-01", "$", "2027-02-01"},
        {"250000,50", "$", "250000,50"},
        {"1,23", "$", "1,23"},
        {"12,3456", "$", "12,3456"},
        {"", "$", ""},
        {"  Payment   No.  Year", "$", "Payment No. Year"},
        // Only the user's symbol is dropped: a description that begins with letters keeps them.
        {"Q3", "$", "Q3"},
        {"PC1.5", "$", "PC1.5"},
        {"DM.50", "$", "DM.50"},
        {"Q3", "", "Q3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainCellText(c.shown, c.symbol), c.plain) << c.shown << " with " << c.symbol;
    }
}

// For the clipboard's plain text in a comma locale the number's point becomes the comma; what is no number keeps
// its text, its comma included.
TEST(PlainCellText, TheDecimalSeparatorGivenWritesTheNumbersPoint) {
    struct Case {
        const char* shown;
        const char* symbol;
        const char* plain;
    } const cases[] = {
        {"  $1,234,567.89", "$", "1234567,89"},
        {"DM.50", "DM", "0,50"},
        {"-.25", "$", "-0,25"},
        {"  14.870%", "$", "14,870"},
        {"   25", "$", "25"},
        {"Total:", "$", "Total:"},
        {"2027-02-01", "$", "2027-02-01"},
        {"250000,50", "$", "250000,50"},
        {"1,23", "$", "1,23"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainCellText(c.shown, c.symbol, ','), c.plain) << c.shown;
        // Leaving the separator out must equal passing a point.
        EXPECT_EQ(PlainCellText(c.shown, c.symbol, '.'), PlainCellText(c.shown, c.symbol)) << c.shown;
    }
}

// Characters unfit for file names act as blanks, which then collapse: "Gains/Losses:" becomes
// "Gains Losses". A caption with nothing left, such as "/:", falls back to "Purselane".
TEST(TableCsvFileName, TheCaptionAndTheDayMakeTheNameOffered) {
    struct Case {
        const char* caption;
        const char* name;
    } const cases[] = {
        {"Mortgage Tables", "Mortgage Tables 2027-01-15.csv"},
        {"  Amount of Capital  Required ", "Amount of Capital Required 2027-01-15.csv"},
        {"Gains/Losses: \"all\" funds?", "Gains Losses all funds 2027-01-15.csv"},
        {"Fonds \u00e0 <vue>|*", "Fonds \u00e0 vue 2027-01-15.csv"},
        {"", "Purselane 2027-01-15.csv"},
        {"/:", "Purselane 2027-01-15.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableCsvFileName(c.caption, MakeDate(2027, 1, 15)), c.name) << c.caption;
    }
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    std::string out;
    // A quote, a comma or a line break forces quoting, and inner quotes are doubled; the record
    // ends with CR LF.
    CsvRecord(out, {"Elm \"Street\" 12", "1,5", "plain", "two\r\nlines"});
    EXPECT_EQ(out, "\"Elm \"\"Street\"\" 12\",\"1,5\",plain,\"two\r\nlines\"\r\n");
}

} // namespace
} // namespace purselane
