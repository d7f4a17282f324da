/*
 * Exercises the rules of the calculators' entry fields and the functions that apply a rule:
 * showing a value, reading text, rounding to currency, enforcing a limit and filtering keys. Most
 * tests fetch a rule by window, field and sometimes variant, then pass it on with the text or
 * value and, where money is involved, the currency symbol. The later tests cover comma placement
 * and the user's decimal separator, which work on bare text without a rule. Widths, limits and
 * successors are pinned as literals, so a change to a rule has to be matched here.
 */
#include "app/core/field_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace purselane {
namespace {

// Lets the case tables hold plain doubles, since FieldDisplayText takes a Currency.
Currency Value(double v) {
    return Currency::FromDouble(v);
}

struct DisplayCase {
    const char* window;
    const char* field;
    const char* variant;
    double value;
    const char* shown;
};

// Texts are filled with blanks on the left up to the field's width. The width is a minimum: a
// value too long for it pushes the text wider, and no digit is lost.
TEST(FieldDisplayText, ShowsEachKindInItsForm) {
    const DisplayCase cases[] = {
        // A rate: nine blanks, "7.500" fills 14 places, then "%".
        {"MortgageCalc", "InRate", "", 7.5, "         7.500%"},
        {"MortgageCalc", "InRate", "", 10.125, "        10.125%"},
        {"MortgageCalc", "InPrincipal", "", 100000, "     $100,000.00"},
        {"MortgageCalc", "InTerm", "Mortgage", 25, "              25"},
        // "###" shows 0 as nothing, so a year field left at 0 is blank.
        {"SavingsCalc", "InTerm", "", 0, "                 "},
        {"Plan401KCalc", "InCntrbRate", "", 0, "           .00%"},
        {"SavingsCalc", "InIncrRate", "", -2.5, "         -2.50%"},
        {"FindCompoundCalc", "InTerm", "", 1234, "              1,234"},
        {"RetireCalc", "InRateDrawn", "Fixed Amount", 1000, "    $1,000.00"},
        // A money value wider than its field shows whole rather than cut.
        {"SavingsCalc", "InLumpInv", "", 123456789012.0, "$123,456,789,012.00"},
        {"YearSaveCalc", "inRate", "", 1e12, "1000000000000.00%"},
    };
    for (const auto& c : cases) {
        const FieldRule& rule = FieldRuleFor(c.window, c.field, c.variant);
        EXPECT_EQ(FieldDisplayText(rule, Value(c.value), "$"), c.shown) << c.window << "." << c.field;
    }
}

TEST(FieldDisplayText, UsesTheCurrencySymbolGiven) {
    const FieldRule& rule = FieldRuleFor("MortgageCalc", "InPrincipal");
    // Width counts characters, not bytes: six blanks and the ten characters of €20,000.00 make 16,
    // although the euro sign takes several bytes in UTF-8. Without a symbol, a seventh blank fills
    // its place.
    EXPECT_EQ(FieldDisplayText(rule, Value(20000), "€"), "      €20,000.00");
    EXPECT_EQ(FieldDisplayText(rule, Value(20000), ""), "       20,000.00");
}

struct ReadCase {
    const char* field;
    const char* text;
    double number;
};

// Reading skips the padding and ends at the first character that cannot continue the number, so
// 1.2.3 gives 1.2, and a text with no digits gives 0. Commas in a money field are passed over even
// when misplaced, which is why $100,00.00 reads as 10000.
TEST(FieldNumber, ReadsTypedAndShownTexts) {
    const ReadCase cases[] = {
        {"InRate", "7.5", 7.5},
        {"InRate", "        10.125%", 10.125},
        {"InRate", "", 0},
        {"InRate", ".", 0},
        {"InRate", "1.2.3", 1.2},
        {"InTerm", "            25", 25},
        // A money field's own display text, and that text with a character deleted, read as the amount shown.
        {"InPrincipal", "     $100,000.00", 100000},
        {"InPrincipal", "     $10,000.00", 10000},
        {"InPrincipal", "     $100,00.00", 10000},
        {"InPrincipal", "$", 0},
        {"InPrincipal", "250000", 250000},
    };
    for (const auto& c : cases) {
        const FieldRule& rule = FieldRuleFor("MortgageCalc", c.field);
        EXPECT_DOUBLE_EQ(FieldNumber(rule, c.text, "$"), c.number) << c.field << " \"" << c.text << "\"";
    }
}

TEST(FieldNumber, PassesOverOnlyTheLeadingSymbolOfAMoneyField) {
    const FieldRule& money = FieldRuleFor("MortgageCalc", "InPrincipal");
    EXPECT_DOUBLE_EQ(FieldNumber(money, "  US$1,500.25", "US$"), 1500.25);
    // The symbol has to match whole. With US$ expected, a bare $ ends the reading before the first
    // digit, leaving 0.
    EXPECT_DOUBLE_EQ(FieldNumber(money, "  $1,500.25", "US$"), 0);
    // A rate field reads its text as it stands: the comma ends the number.
    const FieldRule& rate = FieldRuleFor("MortgageCalc", "InRate");
    EXPECT_DOUBLE_EQ(FieldNumber(rate, "1,5", "$"), 1);
}

TEST(FieldValue, RoundsToCurrencyAndRefusesWhatCurrencyCannotHold) {
    const FieldRule& rule = FieldRuleFor("MortgageCalc", "InPrincipal");
    // A currency unit is one ten-thousandth: 0.00004 is 0.4 units and rounds to 0, and 123.45678
    // is 1234567.8 units and rounds up to 1234568.
    EXPECT_EQ(FieldValue(rule, "0.00004", "$"), Currency::FromUnits(0));
    EXPECT_EQ(FieldValue(rule, "123.45678", "$"), Currency::FromUnits(1234568));
    // An amount beyond the range of Currency gives an empty optional, not a clamped value or an
    // exception.
    EXPECT_EQ(FieldValue(rule, "99999999999999999999", "$"), std::nullopt);
}

struct LimitCase {
    const char* window;
    const char* field;
    const char* variant;
    const char* text;
    const char* replacement; // nullptr: within the limit
    // Compared only in rows that expect a replacement; the empty strings in the other rows are
    // never checked.
    const char* message;
};

TEST(LimitReplacement, GivesTheLimitAboveItAndNothingAtIt) {
    const LimitCase cases[] = {
        {"MortgageCalc", "InTerm", "Mortgage", "45", "40", "Wrong entry, 40 Years limit."},
        {"MortgageCalc", "InTerm", "Mortgage", "40", nullptr, ""},
        {"MortgageCalc", "InTerm", "Loan", "481", "480", "Wrong entry, 480 Month limit."},
        {"MortgageCalc", "InTerm", "Loan", "            48", nullptr, ""},
        {"SavingsCalc", "InTerm", "", "51", "50", "Wrong entry, 50 year limit."},
        {"Plan401KCalc", "InNumYears", "", "50.5", "50", "Wrong entry, 50 year limit."},
        {"MortgageCalc", "InPrincipal", "", "99999999", nullptr, ""},
    };
    for (const auto& c : cases) {
        // The variant decides the unit of the term: 40 years for Mortgage and 480 months for Loan,
        // which is the same length of time, 40 × 12.
        const FieldRule& rule = FieldRuleFor(c.window, c.field, c.variant);
        const auto replacement = LimitReplacement(rule, c.text, "$");
        if (c.replacement == nullptr) {
            EXPECT_EQ(replacement, std::nullopt) << c.field << " " << c.text;
        } else {
            EXPECT_EQ(replacement, std::optional<std::string>(c.replacement)) << c.field << " " << c.text;
            EXPECT_EQ(rule.limitMessage, c.message);
        }
    }
}

TEST(FieldRules, LookUpByWindowFieldAndVariant) {
    // With the variant left out, the lookup still settles on one row of the field. A named variant
    // that does not exist throws, while FindFieldRule answers nullptr for an unknown field.
    EXPECT_EQ(FieldRuleFor("MortgageCalc", "InTerm").variant, "Mortgage");
    EXPECT_EQ(FieldRuleFor("MortgageCalc", "InTerm", "Loan").limit, 480);
    EXPECT_EQ(FieldRuleFor("RetireCalc", "InRateDrawn").successor, "InTerm");
    EXPECT_EQ(FieldRuleFor("RetireCalc", "InRateDrawn", "Fixed Amount").successor, "RCalc");
    EXPECT_EQ(FindFieldRule("MortgageCalc", "InNothing"), nullptr);
    EXPECT_THROW(FieldRuleFor("MortgageCalc", "InTerm", "Lease"), std::out_of_range);

    // InTerm has a row for each variant, so the Loan row is left out to get a single chain. The
    // string pins the order of the rules as well as their successors.
    std::string order;
    for (const FieldRule* rule : FieldRulesOf("MortgageCalc")) {
        if (rule->variant != "Loan") {
            order += std::string(rule->field) + ">" + std::string(rule->successor) + " ";
        }
    }
    EXPECT_EQ(order, "InPrincipal>InRate InRate>InTerm InTerm>Comperiod Comperiod>FreqPmt FreqPmt>MCalc ");
}

TEST(FieldRules, EveryFieldHasItsFormAndEachSlotOneField) {
    for (const FieldRule* rule : AllFieldRules()) {
        // Puts window and field into the message of a failed check, which would otherwise show
        // only bare values.
        SCOPED_TRACE(std::string(rule->window) + "." + std::string(rule->field));
        if (rule->control == FieldControl::FixedChoice) {
            // Slot 0 marks a fixed choice, which has no width, pattern or limit to check here.
            EXPECT_EQ(rule->slot, 0);
            continue;
        }
        EXPECT_GT(rule->slot, 0);
        EXPECT_GT(rule->width, 0);
        EXPECT_FALSE(rule->pattern.empty());
        // A limit of 0 means none, so limit and message must be both present or both absent.
        EXPECT_EQ(rule->limit == 0, rule->limitMessage.empty());
    }
    for (const char* window : {"MortgageCalc", "SavingsCalc", "YearSaveCalc", "RetireCalc", "Plan401KCalc",
                               "CapitalReqdCalc", "FindCompoundCalc"}) {
        std::set<int> slots;
        std::set<std::string_view> fields;
        for (const FieldRule* rule : FieldRulesOf(window)) {
            // Variants of one field may share its slot. Only the first row of a field name gets
            // past the insert, so a repeated slot below means two different fields claim it.
            if (rule->slot != 0 && fields.insert(rule->field).second) {
                EXPECT_TRUE(slots.insert(rule->slot).second) << window << " slot " << rule->slot;
            }
        }
    }
}

TEST(FieldAcceptsKey, FollowsTheFieldsFilter) {
    const FieldRule& whole = FieldRuleFor("MortgageCalc", "InTerm");
    const FieldRule& decimal = FieldRuleFor("MortgageCalc", "InRate");
    const FieldRule& signedRate = FieldRuleFor("SavingsCalc", "InIncrRate");
    const FieldRule& choice = FieldRuleFor("MortgageCalc", "FreqPmt");
    EXPECT_TRUE(FieldAcceptsKey(whole, '7'));
    // Key 8 is Backspace, which must pass even a digits-only filter or a typed digit could not be
    // taken back.
    EXPECT_TRUE(FieldAcceptsKey(whole, 8));
    EXPECT_FALSE(FieldAcceptsKey(whole, '.'));
    EXPECT_TRUE(FieldAcceptsKey(decimal, '.'));
    EXPECT_FALSE(FieldAcceptsKey(decimal, '-'));
    EXPECT_FALSE(FieldAcceptsKey(decimal, 'a'));
    EXPECT_TRUE(FieldAcceptsKey(signedRate, '-'));
    EXPECT_FALSE(FieldAcceptsKey(signedRate, '+'));
    EXPECT_FALSE(FieldAcceptsKey(choice, '1'));
}

} // namespace
} // namespace purselane

namespace purselane {
namespace {

// The answer is the index of the first comma out of place, or npos. A separator needs one to three
// digits before it and exactly three after it: in 1,000,00.5 the comma at 1 is fine, but the one
// at 5 has only two digits following.
TEST(StrayComma, OnlyThousandsSeparatorsArePassedOver) {
    const struct {
        const char* text;
        std::size_t at;
    } cases[] = {
        {"1,234,567.89", std::string_view::npos},
        {"999,999", std::string_view::npos},
        {"$1,000", std::string_view::npos},
        {"250000,50", 6},
        {"1,23", 1},
        {"12,3456", 2},
        {"1234,567", 4},
        {"1,000,00.5", 5},
        {",500", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrayCommaAt(c.text), c.at) << c.text;
    }
}

// Where the user's decimal separator is a comma, one comma with no point after it is their decimal point; the
// program's own form and every text of a "." locale stay as they are, for the comma rules of the fields.
TEST(ProgramNumberText, ReadsTheUsersDecimalComma) {
    const struct {
        char separator;
        const char* text;
        // Empty where points stand before a decimal comma without marking groups of three, as in
        // 1.50,25 and 1234.567,5. Properly grouped points are dropped before the comma turns into
        // a point: 1.234.567,8 becomes 1234567.8.
        std::optional<std::string> program;
    } cases[] = {
        {'.', "150000,50", "150000,50"},
        {'.', "150.50", "150.50"},
        {',', "150000,50", "150000.50"},
        {',', "150.000,50", "150000.50"},
        {',', "1.234.567,8", "1234567.8"},
        {',', "$ 2.500,5", "$ 2500.5"},
        {',', ",5", ".5"},
        {',', ",", "."},
        {',', "7", "7"},
        {',', "150,000.50", "150,000.50"},
        {',', "1,234,567", "1,234,567"},
        {',', "1.50,25", std::nullopt},
        {',', "1234.567,5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramNumberText(c.text, c.separator), c.program) << c.separator << " " << c.text;
    }
    // The first argument is the key, the second the user's separator. A comma becomes a point only
    // where the comma is that separator; other keys come back unchanged.
    EXPECT_EQ(DecimalPointKey(',', ','), '.');
    EXPECT_EQ(DecimalPointKey(',', '.'), ',');
    EXPECT_EQ(DecimalPointKey('5', ','), '5');
}

} // namespace
} // namespace purselane
