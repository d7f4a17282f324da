/*
 * Turns day numbers into calendar dates and back, and reads and writes them as text. Conversions
 * go through a count of days from 1970-01-01, which Epoch shifts to day 0 of DateNumber.
 * ParseTypedDate and ParseIsoDate only judge the shape of a text and leave the reading to
 * ParseShortDate. Bad text gives no value, whereas MakeDate, AddDays and AddMonths throw for a
 * date out of range.
 */
#include "app/core/dates.h"

#include "app/core/runtime_failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace purselane {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithms).
constexpr long DaysFromCivil(long y, long m, long d) {
    // The year is taken to start in March, so the leap day falls at its end and shifts no later
    // month.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero; taking 399 off a negative year makes it round down, so yoe
    // stays within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Finds the month counted from March by undoing the doy formula of DaysFromCivil: day 306
    // gives 1532 / 153 = 10, which is January.
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// Worked out while compiling, so that dates made while other files' constants are set up are right too.
constexpr long Epoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// The digits of a day, month or year (never negative), with leading zeros up to width.
std::string Padded(int value, int width) {
    char buffer[16];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string digits(buffer, written.ptr);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

// A part of a typed date: digits only, at most four, as the parser checked.
int PartNumber(const std::string& part) {
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

} // namespace

bool IsValidCivilDate(int year, int month, int day) {
    // The month is tested before DaysInMonth runs, which uses it as an array index.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

DateNumber MakeDate(int year, int month, int day) {
    if (!IsValidCivilDate(year, month, day)) {
        throw RuntimeFailure("Invalid date");
    }
    return static_cast<DateNumber>(DaysFromCivil(year, month, day) - Epoch);
}

CivilDate ToCivil(DateNumber date) {
    return CivilFromDays(static_cast<long>(date) + Epoch);
}

DateNumber AddDays(DateNumber date, int days) {
    // The sum is split into a civil date only to test its year.
    const CivilDate c = ToCivil(date + days);
    if (c.year < 100 || c.year > 9999) {
        throw RuntimeFailure("Invalid date");
    }
    return date + days;
}

// Counts months from year 0, so crossing a year's end needs no case of its own: 31 January 2024
// plus 1 is 24289, which is 2024 and month 2, and the day drops to 29. Dropped days do not come
// back: two single steps end on 29 March, one step of 2 on 31 March.
DateNumber AddMonths(DateNumber date, int months) {
    const CivilDate c = ToCivil(date);
    const long total = static_cast<long>(c.year) * 12 + (c.month - 1) + months;
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    // Must come before DaysInMonth: a negative total can give a month below 1, but its year is
    // then 0 or less and stops here.
    if (year < 100 || year > 9999) {
        throw RuntimeFailure("Invalid date");
    }
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    return MakeDate(year, month, day);
}

std::string FormatShortDate(DateNumber date, const ShortDateForm& form) {
    const CivilDate c = ToCivil(date);
    const std::string d = Padded(c.day, form.padDay ? 2 : 1);
    const std::string m = Padded(c.month, form.padMonth ? 2 : 1);
    const std::string year = Padded(c.year, 4);
    const std::string s(1, form.separator);
    switch (form.order) {
    case ShortDateForm::Order::DayMonthYear:
        return d + s + m + s + year;
    case ShortDateForm::Order::YearMonthDay:
        return year + s + m + s + d;
    case ShortDateForm::Order::MonthDayYear:
        break;
    }
    return m + s + d + s + year;
}

std::optional<DateNumber> ParseShortDate(std::string_view text, const ShortDateForm& form) {
    std::vector<std::string> parts;
    std::string current;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            current += ch;
        } else if (ch == '/' || ch == '-' || ch == '.' || ch == ' ') {
            // Separators in a row or at either end make no empty part, so " 1 / 2 / 2027" still
            // has three parts.
            if (!current.empty()) {
                parts.push_back(current);
                current.clear();
            }
        } else {
            return std::nullopt;
        }
    }
    if (!current.empty()) {
        parts.push_back(current);
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    for (const std::string& p : parts) {
        if (p.size() > 4) {
            return std::nullopt;
        }
    }
    std::size_t yi = 2, mi = 0, di = 1;
    if (form.order == ShortDateForm::Order::DayMonthYear) {
        di = 0;
        mi = 1;
    } else if (form.order == ShortDateForm::Order::YearMonthDay) {
        yi = 0;
        mi = 1;
        di = 2;
    }
    int year = PartNumber(parts[yi]);
    const int month = PartNumber(parts[mi]);
    const int day = PartNumber(parts[di]);
    // The count of digits typed decides, not the value: "29" is 2029 and "30" is 1930, but "0029"
    // stays 29 and fails the check below.
    if (parts[yi].size() <= 2) {
        year += year < 30 ? 2000 : 1900;
    } else if (parts[yi].size() == 3) {
        return std::nullopt;
    }
    if (!IsValidCivilDate(year, month, day)) {
        return std::nullopt;
    }
    return MakeDate(year, month, day);
}

std::optional<DateNumber> ParseTypedDate(std::string_view text, const ShortDateForm& form) {
    // npos becomes the text's size, so an empty or blank text has a digit run of length 0 and ends
    // up without a value.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
    if (end - start == 4) {
        return ParseShortDate(text, ShortDateForm{ShortDateForm::Order::YearMonthDay, '-', true, true});
    }
    return ParseShortDate(text, form);
}

std::string FormatIsoDate(DateNumber date) {
    const CivilDate c = ToCivil(date);
    return Padded(c.year, 4) + "-" + Padded(c.month, 2) + "-" + Padded(c.day, 2);
}

std::optional<DateNumber> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // ParseShortDate would also take blanks and shorter parts, so the eight digit places are
    // checked first. "0099-01-01" passes here and still has no value, its year being below 100.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    return ParseShortDate(text, ShortDateForm{ShortDateForm::Order::YearMonthDay, '-', true, true});
}

} // namespace purselane
