#pragma once

#include "app/core/currency.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// Which keys a numeric entry field lets through.
enum class KeyFilter {
    Whole,        // digits, Backspace
    Decimal,      // digits, ".", Backspace
    DecimalMinus, // as Decimal; "-" empties the field first so a negative rate is typed as "-" and its digits
    None,         // a fixed choice: no typing at all
};

// How a stored value is shown again when the field is left.
enum class FieldKind {
    Money, // CurrencySymbol in front of the formatted value, right-justified
    Rate,  // the formatted value right-justified, then "%"
    Count, // years or months: the formatted value right-justified
};

enum class FieldControl {
    TextBox,
    EditableList, // a drop-down list the user may also type into
    FixedChoice,  // a drop-down list that only picks
};

// One numeric entry field of a calculator window: where its value goes, which keys it takes, where Enter
// moves the focus and how its value is shown.
struct FieldRule {
    std::string_view window;
    std::string_view field;
    // Empty for a field with one form. A field whose form depends on the window's state has one rule per
    // form: MortgageCalc.InTerm "Mortgage" / "Loan", RetireCalc.InRateDrawn "Percentage" / "Fixed Amount".
    std::string_view variant;
    int slot = 0; // InputValues slot; 0 for a fixed choice, which stores nothing
    KeyFilter filter = KeyFilter::Decimal;
    std::string_view successor; // the control Enter moves the focus to, by object name
    std::string_view pattern;
    int width = 0;
    FieldKind kind = FieldKind::Money;
    FieldControl control = FieldControl::EditableList;
    int limit = 0; // 0: no limit
    std::string_view limitMessage;
};

// Every field of every calculator.
std::vector<const FieldRule*> AllFieldRules();
// The fields of one window, in the order of the table (the focus order).
std::vector<const FieldRule*> FieldRulesOf(std::string_view window);
// The rule of a field; an empty variant gives the field's first rule. nullptr when there is none.
const FieldRule* FindFieldRule(std::string_view window, std::string_view field, std::string_view variant = {});
// The same for a rule the program relies on: throws std::out_of_range naming the field when it is missing.
const FieldRule& FieldRuleFor(std::string_view window, std::string_view field, std::string_view variant = {});

// The text a field shows for a stored value. A formatted money value or number is never cut: a value wider
// than the field's width shows whole.
std::string FieldDisplayText(const FieldRule& rule, Currency value, std::string_view currencySymbol);

// The number a field's text spells (LeadingNumber). For a money field a leading CurrencySymbol and the
// grouping commas are passed over first, so a display text edited with Delete still reads as the amount it
// shows; typed text cannot hold those characters.
double FieldNumber(const FieldRule& rule, std::string_view text, std::string_view currencySymbol);

// Where the first comma of a typed or pasted amount stands that cannot be a thousands separator (it is not
// followed by exactly three digits before the next comma, the decimal point or the end, or it follows more
// than three digits): "250000,50" has one at 6, "1,234,567.89" none (npos). A paste holding one is refused,
// so "250000,50" never reads as 25,000,050.
std::size_t StrayCommaAt(std::string_view text);

// A number text typed or pasted into a numeric field, in the program's own form. decimalSeparator is the
// user's, as the windows read it from the system locale ('.' or ','). Where it is a comma, a text with one
// comma and no point after it has the user's decimal point there: "150000,50" and "150.000,50" give
// "150000.50" (the points before the comma must group thousands, else there is no value). Any other text is
// left as it is ("150,000.50", the program's own form, and every text where the separator is "."), and the
// field's own rules for commas apply to it.
std::optional<std::string> ProgramNumberText(std::string_view text, char decimalSeparator);
// A typed key the same way: the comma key types the decimal point where the user's separator is a comma.
int DecimalPointKey(int code, char decimalSeparator);

// The number of the text as the slot holds it (rounded to currency); nullopt when it is too large for a
// currency value.
std::optional<Currency> FieldValue(const FieldRule& rule, std::string_view text, std::string_view currencySymbol);

// The limit check on leaving a field: when the number of the text exceeds the field's limit, the text that
// replaces it ("40"); the message to show is rule.limitMessage. nullopt within the limit or without one.
std::optional<std::string> LimitReplacement(const FieldRule& rule, std::string_view text,
                                            std::string_view currencySymbol);

// Whether a typed character is one the field's filter lets through (the minus sign of a DecimalMinus field
// counts as accepted).
bool FieldAcceptsKey(const FieldRule& rule, int code);

} // namespace purselane
