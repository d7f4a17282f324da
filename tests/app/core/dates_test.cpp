/*
 * Checks day-number arithmetic, the short-date form and the date readers, mostly through tables of
 * cases that a test walks in a loop. Civil dates go in as year, month and day, MakeDate turns them
 * into day numbers, and ToCivil turns results back so the expected values stay readable.
 * Impossible dates throw RuntimeFailure from MakeDate, while the text readers answer an empty
 * optional for what they refuse.
 */
#include "app/core/dates.h"
#include "app/core/runtime_failure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace purselane {
namespace {

using Order = ShortDateForm::Order;

TEST(Dates, CountDaysFrom30December1899) {
    EXPECT_EQ(MakeDate(1899, 12, 30), 0);
    // Day 0 is 30 December, so 31 December is 1 and 1 January 2; 31 days of January and 28 of
    // February then bring 1 March to 2 + 59 = 61.
    EXPECT_EQ(MakeDate(1900, 1, 1), 2);
    // 1900 was no leap year: 1 March follows 28 February.
    EXPECT_EQ(MakeDate(1900, 3, 1), 61);
    // Both directions are pinned to the same literal, so errors that cancel out in a round trip
    // still show.
    EXPECT_EQ(MakeDate(2027, 1, 15), 46402);
    EXPECT_EQ(ToCivil(46402), (CivilDate{2027, 1, 15}));
    EXPECT_EQ(AddDays(MakeDate(2027, 12, 31), 1), MakeDate(2028, 1, 1));
    // A day or month out of range is refused, not carried over into the next month or year.
    EXPECT_THROW(MakeDate(2027, 2, 29), RuntimeFailure);
    EXPECT_THROW(MakeDate(2027, 13, 1), RuntimeFailure);
}

struct MonthCase {
    CivilDate from;
    int months;
    CivilDate to;
};

// The cut to the last day is made once, from the start date's own day: 31 January plus 3 gives 30
// April, where three single steps through 28 February would end on 28 April.
TEST(Dates, AddingMonthsKeepsTheDayOrTakesTheMonthsLastDay) {
    const MonthCase cases[] = {
        {{2027, 1, 15}, 1, {2027, 2, 15}},   {{2027, 1, 31}, 1, {2027, 2, 28}},  {{2028, 1, 31}, 1, {2028, 2, 29}},
        {{2027, 1, 31}, 3, {2027, 4, 30}},   {{2027, 11, 30}, 2, {2028, 1, 30}}, {{2027, 3, 31}, -1, {2027, 2, 28}},
        {{2027, 1, 15}, 480, {2067, 1, 15}}, {{2028, 2, 29}, 12, {2029, 2, 28}},
    };
    for (const auto& c : cases) {
        const DateNumber from = MakeDate(c.from.year, c.from.month, c.from.day);
        EXPECT_EQ(ToCivil(AddMonths(from, c.months)), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.months;
    }
    // The result would fall in year 10000, so AddMonths throws instead of returning it.
    EXPECT_THROW(AddMonths(MakeDate(9999, 12, 1), 1), RuntimeFailure);
}

struct ShortCase {
    // With the day first, the first flag pads the day and the second the month: false, true writes
    // 9 March 1999 as 9/03/1999.
    ShortDateForm form;
    CivilDate date;
    const char* shown;
};

TEST(Dates, TheShortDateFormAlwaysWritesFourDigitYears) {
    const ShortCase cases[] = {
        {{Order::MonthDayYear, '/', false, false}, {2027, 1, 5}, "1/5/2027"},
        {{Order::DayMonthYear, '.', true, true}, {2027, 1, 5}, "05.01.2027"},
        {{Order::YearMonthDay, '-', true, true}, {2067, 12, 31}, "2067-12-31"},
        {{Order::DayMonthYear, '/', false, true}, {1999, 3, 9}, "9/03/1999"},
    };
    for (const auto& c : cases) {
        const DateNumber date = MakeDate(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(FormatShortDate(date, c.form), c.shown);
        // Reading the expected text back with the same form ties the writer and the reader
        // together.
        EXPECT_EQ(ParseShortDate(c.shown, c.form), date) << c.shown;
    }
    EXPECT_EQ(FormatIsoDate(MakeDate(2027, 1, 15)), "2027-01-15");
}

struct ParseCase {
    Order order;
    const char* typed;
    std::optional<CivilDate> date; // nothing: refused
};

// Only the order comes from the form: its separator is '/', yet hyphens, points and blanks are
// read too. A year may have one, two or four digits; three or five are refused.
TEST(Dates, ReadsTypedDatesInTheFormsOrder) {
    const ParseCase cases[] = {
        {Order::MonthDayYear, "1/15/2027", CivilDate{2027, 1, 15}},
        {Order::MonthDayYear, "01-15-27", CivilDate{2027, 1, 15}},
        // Two-digit years fall into 1930 to 2029.
        {Order::MonthDayYear, "6/30/29", CivilDate{2029, 6, 30}},
        {Order::MonthDayYear, "6/30/30", CivilDate{1930, 6, 30}},
        {Order::MonthDayYear, "6/30/0", CivilDate{2000, 6, 30}},
        {Order::DayMonthYear, "15.1.2027", CivilDate{2027, 1, 15}},
        {Order::DayMonthYear, "29 2 2028", CivilDate{2028, 2, 29}},
        {Order::YearMonthDay, "2027/1/15", CivilDate{2027, 1, 15}},
        {Order::MonthDayYear, "2/29/2027", std::nullopt},
        {Order::MonthDayYear, "15/1/2027", std::nullopt},
        {Order::DayMonthYear, "31.4.2027", std::nullopt},
        {Order::MonthDayYear, "1/15/202", std::nullopt},
        {Order::MonthDayYear, "1/15/20271", std::nullopt},
        {Order::MonthDayYear, "1/15", std::nullopt},
        {Order::MonthDayYear, "1/15/2027/3", std::nullopt},
        {Order::MonthDayYear, "Jan 15 2027", std::nullopt},
        {Order::MonthDayYear, "", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<DateNumber> read = ParseShortDate(c.typed, ShortDateForm{c.order, '/', false, false});
        if (c.date) {
            // ASSERT_TRUE leaves the test here, so the next line never dereferences an empty
            // optional.
            ASSERT_TRUE(read.has_value()) << c.typed;
            EXPECT_EQ(ToCivil(*read), *c.date) << c.typed;
        } else {
            EXPECT_FALSE(read.has_value()) << c.typed;
        }
    }
    EXPECT_EQ(ParseIsoDate("2028-02-29"), MakeDate(2028, 2, 29));
    // The ISO reader is stricter than the typed one: hyphens only, four, two and two digits, and
    // nothing after the day.
    for (const char* refused : {"2027-02-29", "2027-1-15", "27-01-15", "2027/01/15", "2027-01-15x"}) {
        EXPECT_FALSE(ParseIsoDate(refused).has_value()) << refused;
    }
}

// A date box also takes the year first, as the files and the command line write dates: a four-digit first part
// can only be a year, so it reads the same in every order of the short form.
TEST(Dates, ATypedDateMayPutAFourDigitYearFirst) {
    const ParseCase cases[] = {
        {Order::MonthDayYear, "2001-02-03", CivilDate{2001, 2, 3}},
        {Order::DayMonthYear, "2001-02-03", CivilDate{2001, 2, 3}},
        {Order::DayMonthYear, " 2001-2-3", CivilDate{2001, 2, 3}},
        {Order::MonthDayYear, "2028.02.29", CivilDate{2028, 2, 29}},
        {Order::DayMonthYear, "15.1.1998", CivilDate{1998, 1, 15}},
        {Order::MonthDayYear, "1/15/2027", CivilDate{2027, 1, 15}},
        {Order::MonthDayYear, "6/30/29", CivilDate{2029, 6, 30}},
        {Order::DayMonthYear, "2001-02-30", std::nullopt},
        {Order::MonthDayYear, "2001-13-01", std::nullopt},
        {Order::MonthDayYear, "20010203", std::nullopt},
        {Order::MonthDayYear, "2001-02", std::nullopt},
        {Order::MonthDayYear, "", std::nullopt},
        {Order::MonthDayYear, "    ", std::nullopt},
    };
    // Without a four-digit first part the form's order decides, so 6/30/29 is still read month
    // first.
    for (const auto& c : cases) {
        const std::optional<DateNumber> read = ParseTypedDate(c.typed, ShortDateForm{c.order, '.', false, false});
        if (c.date) {
            ASSERT_TRUE(read.has_value()) << c.typed;
            EXPECT_EQ(ToCivil(*read), *c.date) << c.typed;
        } else {
            EXPECT_FALSE(read.has_value()) << c.typed;
        }
    }
}

} // namespace
} // namespace purselane
