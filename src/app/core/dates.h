#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// A date number counts days from 30 December 1899 (day 0), so 1 January 1900 is 2.
using DateNumber = int;

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CivilDate&) const = default;
};

bool IsValidCivilDate(int year, int month, int day);
// Throws RuntimeFailure for a date that does not exist or lies outside the years 100 to 9999.
DateNumber MakeDate(int year, int month, int day);
CivilDate ToCivil(DateNumber date);
DateNumber AddDays(DateNumber date, int days);
// Keeps the day of the month, or takes the last day of a shorter month.
DateNumber AddMonths(DateNumber date, int months);

// The system's short date form, read once by the windows from the locale. The year is always written with
// four digits so that a 40-year table is never ambiguous.
struct ShortDateForm {
    enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };
    Order order = Order::MonthDayYear;
    char separator = '/';
    bool padDay = false;
    bool padMonth = false;
};

std::string FormatShortDate(DateNumber date, const ShortDateForm& form);
// Reads a date typed in the short date form (any of "/", "-", "." or a blank between the parts). A two-digit
// year is read into 1930 to 2029. No value for a text that is not a date that exists.
std::optional<DateNumber> ParseShortDate(std::string_view text, const ShortDateForm& form);
// A date typed into a date box: in the short date form, or with a four-digit year first (2001-02-03, as the
// files and the command line write dates), which no other order can begin with.
std::optional<DateNumber> ParseTypedDate(std::string_view text, const ShortDateForm& form);
// 2027-01-15
std::string FormatIsoDate(DateNumber date);
std::optional<DateNumber> ParseIsoDate(std::string_view text);

} // namespace purselane
