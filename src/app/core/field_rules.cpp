/*
 * Describes the calculators' numeric entry fields in one constant table and turns their text into
 * values and back by its rows. The lookups hand out pointers to the rows, and the functions that
 * take a row go by its kind, filter, width or limit. Text in the user's own number form has to
 * pass ProgramNumberText first, since FieldNumber drops commas from money: "150000,50" left as
 * typed would read as 15000050. FieldValue and LimitReplacement both read through FieldNumber, so
 * the number stored and the number checked come from the same reading.
 */
#include "app/core/field_rules.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "app/core/window_names.h"

#include <array>
#include <stdexcept>

namespace purselane {

namespace {

using enum KeyFilter;
using enum FieldKind;
using enum FieldControl;

constexpr std::string_view Money2 = "####,,###.00";
constexpr std::string_view Rate2 = "###.00";
constexpr std::string_view Years = "###";

// Takes its arguments in the order of the table's columns; leaving out the last two gives limit 0,
// which means no limit. The order of the rows matters, as FieldRulesOf keeps it and FindFieldRule
// takes the first match. Slots need not follow it: InIncrRate of SavingsCalc stands third and has
// slot 6.
constexpr FieldRule Row(std::string_view window, std::string_view field, std::string_view variant, int slot,
                        KeyFilter filter, std::string_view successor, std::string_view pattern, int width,
                        FieldKind kind, FieldControl control, int limit = 0, std::string_view limitMessage = {}) {
    return FieldRule{window,  field, variant, slot,    filter, successor,
                     pattern, width, kind,    control, limit,  limitMessage};
}

// clang-format off
constexpr std::array Rules{
    // window, field, variant, slot, filter, successor, pattern, width, kind, control, limit, message
    Row(WindowName::MortgageCalc, "InPrincipal", "", 1, Decimal, "InRate", Money2, 16, Money, TextBox),
    Row(WindowName::MortgageCalc, "InRate", "", 2, Decimal, "InTerm", "###.000", 14, Rate, EditableList),
    Row(WindowName::MortgageCalc, "InTerm", "Mortgage", 3, Whole, "Comperiod", Years, 16, Count, EditableList,
        40, "Wrong entry, 40 Years limit."),
    Row(WindowName::MortgageCalc, "InTerm", "Loan", 3, Whole, "Comperiod", Years, 16, Count, EditableList,
        480, "Wrong entry, 480 Month limit."),
    Row(WindowName::MortgageCalc, "Comperiod", "", 0, None, "FreqPmt", "", 0, Count, FixedChoice),
    Row(WindowName::MortgageCalc, "FreqPmt", "", 0, None, "MCalc", "", 0, Count, FixedChoice),

    Row(WindowName::SavingsCalc, "InLumpInv", "", 1, Decimal, "InInvest", "###,,###.00", 13, Money, EditableList),
    Row(WindowName::SavingsCalc, "InInvest", "", 2, Decimal, "InIncrRate", Money2, 13, Money, EditableList),
    Row(WindowName::SavingsCalc, "InIncrRate", "", 6, DecimalMinus, "InRate", Rate2, 14, Rate, EditableList),
    Row(WindowName::SavingsCalc, "InRate", "", 3, Decimal, "inInflatRate", Rate2, 14, Rate, EditableList),
    Row(WindowName::SavingsCalc, "inInflatRate", "", 5, DecimalMinus, "InTerm", Rate2, 14, Rate, EditableList),
    Row(WindowName::SavingsCalc, "InTerm", "", 4, Whole, "SCalc", Years, 17, Count, EditableList,
        50, "Wrong entry, 50 year limit."),

    Row(WindowName::YearSaveCalc, "inDeposit", "", 8, Decimal, "inRate", Money2, 13, Money, TextBox),
    Row(WindowName::YearSaveCalc, "inRate", "", 7, Decimal, "YCalc", Rate2, 15, Rate, TextBox),

    Row(WindowName::RetireCalc, "InInvest", "", 1, Decimal, "InRate", Money2, 13, Money, EditableList),
    Row(WindowName::RetireCalc, "InRate", "", 2, Decimal, "InRateDrawn", Rate2, 14, Rate, EditableList),
    Row(WindowName::RetireCalc, "InRateDrawn", "Percentage", 3, Decimal, "InTerm", Rate2, 14, Rate, EditableList),
    Row(WindowName::RetireCalc, "InRateDrawn", "Fixed Amount", 3, Decimal, "RCalc", Money2, 13, Money, EditableList),
    Row(WindowName::RetireCalc, "InTerm", "", 4, Whole, "RCalc", Years, 17, Count, EditableList,
        50, "Wrong entry, 50 year limit."),

    Row(WindowName::Plan401KCalc, "InCurrBal", "", 1, Decimal, "InCurrSal", Money2, 13, Money, TextBox),
    Row(WindowName::Plan401KCalc, "InCurrSal", "", 2, Decimal, "InCntrbRate", Money2, 13, Money, TextBox),
    Row(WindowName::Plan401KCalc, "InCntrbRate", "", 3, Decimal, "InCompRate", Rate2, 14, Rate, TextBox),
    Row(WindowName::Plan401KCalc, "InCompRate", "", 4, Decimal, "InAnnSalRaise", Rate2, 14, Rate, TextBox),
    Row(WindowName::Plan401KCalc, "InAnnSalRaise", "", 5, Decimal, "InRetnRate", Rate2, 14, Rate, TextBox),
    Row(WindowName::Plan401KCalc, "InRetnRate", "", 6, Decimal, "InInflRate", Rate2, 14, Rate, TextBox),
    Row(WindowName::Plan401KCalc, "InInflRate", "", 7, Decimal, "InNumYears", Rate2, 14, Rate, TextBox),
    Row(WindowName::Plan401KCalc, "InNumYears", "", 8, Decimal, "KCalc", Years, 15, Count, TextBox,
        50, "Wrong entry, 50 year limit."),

    Row(WindowName::CapitalReqdCalc, "InLumpInv", "", 1, Decimal, "InRate", Money2, 13, Money, EditableList),
    Row(WindowName::CapitalReqdCalc, "InRate", "", 2, Decimal, "InTerm", Rate2, 14, Rate, EditableList),
    Row(WindowName::CapitalReqdCalc, "InTerm", "", 3, Whole, "CCalc", Years, 17, Count, EditableList,
        50, "Wrong entry, 50 year limit."),

    Row(WindowName::FindCompoundCalc, "InCost", "", 1, Decimal, "InValNow", Money2, 16, Money, TextBox),
    Row(WindowName::FindCompoundCalc, "InValNow", "", 2, Decimal, "InTerm", Money2, 16, Money, TextBox),
    Row(WindowName::FindCompoundCalc, "InTerm", "", 3, Whole, "NamInv", "#,,###", 19, Count, TextBox,
        50, "Wrong entry, 50 year limit."),
};
// clang-format on

// The text with leading blanks, then the currency symbol, then every grouping comma left out (a shown amount
// with a digit deleted still reads as the digits it shows).
std::string WithoutMoneyMarks(std::string_view text, std::string_view currencySymbol) {
    // A text of blanks only gives npos, which substr would answer with an exception, so it becomes
    // an empty text.
    const std::size_t start = text.find_first_not_of(' ');
    std::string_view rest = start == std::string_view::npos ? std::string_view() : text.substr(start);
    // Only a symbol straight after the blanks is dropped, and once: with "$", "  $1,234.50" ends
    // up as "1234.50".
    if (!currencySymbol.empty() && rest.starts_with(currencySymbol)) {
        rest.remove_prefix(currencySymbol.size());
    }
    std::string out;
    out.reserve(rest.size());
    for (char ch : rest) {
        if (ch != ',') {
            out += ch;
        }
    }
    return out;
}

} // namespace

std::vector<const FieldRule*> AllFieldRules() {
    std::vector<const FieldRule*> rules;
    for (const FieldRule& rule : Rules) {
        // Points into the constant table, so the pointer stays valid for the whole run and nobody
        // has to free it.
        rules.push_back(&rule);
    }
    return rules;
}

// A window without rows gives an empty list, not an error.
std::vector<const FieldRule*> FieldRulesOf(std::string_view window) {
    std::vector<const FieldRule*> rules;
    for (const FieldRule& rule : Rules) {
        if (rule.window == window) {
            rules.push_back(&rule);
        }
    }
    return rules;
}

const FieldRule* FindFieldRule(std::string_view window, std::string_view field, std::string_view variant) {
    for (const FieldRule& rule : Rules) {
        // An empty variant takes whichever row comes first: InTerm of MortgageCalc gives
        // "Mortgage" with its limit of 40. Naming a variant for a field with one form finds
        // nothing, since that row's variant is empty.
        if (rule.window == window && rule.field == field && (variant.empty() || rule.variant == variant)) {
            return &rule;
        }
    }
    return nullptr;
}

const FieldRule& FieldRuleFor(std::string_view window, std::string_view field, std::string_view variant) {
    if (const FieldRule* rule = FindFieldRule(window, field, variant)) {
        return *rule;
    }
    std::string name = std::string(window) + "." + std::string(field);
    if (!variant.empty()) {
        name += " (" + std::string(variant) + ")";
    }
    throw std::out_of_range("No entry field rule for " + name);
}

std::string FieldDisplayText(const FieldRule& rule, Currency value, std::string_view currencySymbol) {
    const std::string number = FormatPattern(value, rule.pattern);
    // The currency symbol joins the number before justifying and so counts toward the width; the
    // percent sign is added afterwards and comes on top of it.
    switch (rule.kind) {
    case FieldKind::Money:
        return RightJustifyValue(std::string(currencySymbol) + number, rule.width);
    case FieldKind::Rate:
        return RightJustifyValue(number, rule.width) + "%";
    case FieldKind::Count:
        break;
    }
    return RightJustifyValue(number, rule.width);
}

namespace {

// Where the first separator stands that cannot group thousands: it must follow 1 to 3 digits at the number's
// start, or exactly 3 after another separator, and come before exactly 3 digits that end at the next
// separator, the decimal point or the end.
std::size_t StraySeparatorAt(std::string_view text, char separator, char point) {
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // In "1,234,567.89" the comma at 1 has one digit before it and the comma at 5 has three, back
    // to another comma; both have three after them, so neither is stray. In "250000,50" six digits
    // come before, so 6 is returned.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) {
        std::size_t before = 0;
        while (before < at && digit(text[at - 1 - before])) {
            ++before;
        }
        const bool afterSeparator = before < at && text[at - 1 - before] == separator;
        const bool groupBefore = before > 0 && (afterSeparator ? before == 3 : before <= 3);
        std::size_t after = 0;
        while (at + 1 + after < text.size() && digit(text[at + 1 + after])) {
            ++after;
        }
        const std::size_t next = at + 1 + after;
        // Three digits alone are not enough: in "1,2345" the run is four long, and in "1,234 " it
        // ends at a blank, so both commas are stray.
        const bool groupAfter = after == 3 && (next == text.size() || text[next] == separator || text[next] == point);
        if (!groupBefore || !groupAfter) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::size_t StrayCommaAt(std::string_view text) {
    // Judges the program's own form, comma for groups and point for decimals, whatever the user's
    // separator is.
    return StraySeparatorAt(text, ',', '.');
}

std::optional<std::string> ProgramNumberText(std::string_view text, char decimalSeparator) {
    const std::size_t comma = text.find(',');
    const bool oneComma = comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos;
    // Past this test a lone comma is the decimal point even with three digits after it: for a user
    // whose separator is a comma, "150,000" becomes "150.000", which is 150.
    if (decimalSeparator != ',' || !oneComma || text.find('.', comma) != std::string_view::npos) {
        return std::string(text);
    }
    // The comma is the decimal point; points before it group thousands ("150.000,50").
    const std::string_view whole = text.substr(0, comma);
    // The part before the comma holds no comma, so a group must end at the next point or at the
    // part's end: "150.000" passes, while "1.5" out of "1.5,20" gives no value.
    if (StraySeparatorAt(whole, '.', ',') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    for (char ch : whole) {
        if (ch != '.') {
            out += ch;
        }
    }
    out += '.';
    // What follows the comma is copied unchecked, and the whole part may be empty: ",5" gives
    // ".5".
    out += text.substr(comma + 1);
    return out;
}

int DecimalPointKey(int code, char decimalSeparator) {
    // The point key stays a point in either case. Convert the key before calling FieldAcceptsKey,
    // which is not told the separator and judges the code as given.
    return code == ',' && decimalSeparator == ',' ? '.' : code;
}

double FieldNumber(const FieldRule& rule, std::string_view text, std::string_view currencySymbol) {
    // Rates and counts are read with any comma or symbol left in.
    if (rule.kind == FieldKind::Money) {
        return LeadingNumber(WithoutMoneyMarks(text, currencySymbol));
    }
    return LeadingNumber(text);
}

std::optional<Currency> FieldValue(const FieldRule& rule, std::string_view text, std::string_view currencySymbol) {
    // FromDouble throws for a number beyond the 64-bit range; here that is an ordinary answer, so
    // the caller gets no value and needs no handler for it.
    try {
        return Currency::FromDouble(FieldNumber(rule, text, currencySymbol));
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
}

std::optional<std::string> LimitReplacement(const FieldRule& rule, std::string_view text,
                                            std::string_view currencySymbol) {
    // The limit itself is allowed: with 40, a number of 40 stays and 41 becomes "40". The
    // comparison comes before any rounding to currency. Limit 0 has to be tested first, or every
    // number above zero would be replaced by "0".
    if (rule.limit == 0 || FieldNumber(rule, text, currencySymbol) <= rule.limit) {
        return std::nullopt;
    }
    return std::to_string(rule.limit);
}

bool FieldAcceptsKey(const FieldRule& rule, int code) {
    switch (rule.filter) {
    case KeyFilter::Whole:
        return FilterWholeNumberKey(code) != 0;
    case KeyFilter::Decimal:
        return FilterDecimalKey(code) != 0;
    case KeyFilter::DecimalMinus:
        // The minus is only reported as accepted; this function does not touch the field's text,
        // so emptying it is up to the caller.
        return code == '-' || FilterDecimalKey(code) != 0;
    // A fixed choice refuses every key, Backspace included.
    case KeyFilter::None:
        break;
    }
    return false;
}

} // namespace purselane
