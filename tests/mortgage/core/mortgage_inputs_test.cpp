/*
 * Tests the step from a user's entries to the calculation: each list text must give its option
 * word, EnterMortgage must refuse entries outside the limits, and accepted entries must arrive in
 * the AppState fields checked below.
 */
#include "mortgage/core/mortgage_inputs.h"
#include "mortgage/core/mortgage_options.h"

#include <gtest/gtest.h>

namespace purselane {
namespace {

TEST(OptionWord, NamesEveryListTextByItsWord) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"      Monthly", "monthly"},     {"    Bimonthly", "bimonthly"}, {"    Quarterly", "quarterly"},
        {"   Semiannual", "semiannual"},  {"       Annual", "annual"},    {"  Semimonthly", "semimonthly"},
        {"      2 Weeks", "2weeks"},      {"      1 Week", "1week"},      {" Biweekly(Acc)", "biweekly-acc"},
        {"   Weekly(Acc)", "weekly-acc"},
    };
    for (const auto& [text, word] : cases) {
        EXPECT_EQ(OptionWord(text), word) << text;
    }
}

TEST(EnterMortgage, RefusesWhatTheWindowRefuses) {
    AppState state;
    MortgageEntries entries;
    // A mortgage's term counts in years, so 41 and 40 lie on either side of its limit; a loan's
    // counts in months, and 481 is one past its limit.
    entries.term = 41;
    EXPECT_THROW(EnterMortgage(state, entries), MortgageEntryError);
    entries.term = 40;
    EXPECT_NO_THROW(EnterMortgage(state, entries));

    entries.loanKind = LoanKindCode::Loan;
    entries.term = 481;
    try {
        EnterMortgage(state, entries);
        ADD_FAILURE() << "a 481-month loan was accepted";
    } catch (const MortgageEntryError& error) {
        EXPECT_STREQ(error.what(), "Wrong entry, 480 Month limit.");
        // Zero marks an error that belongs to no extra-payment year.
        EXPECT_EQ(error.Year(), 0);
    }

    // The entries are reused, so the term goes back in range first: 36 months are 3 years, which
    // leaves the amount for year 4 as the only error.
    entries.term = 36;
    entries.extras[4] = Currency::FromWhole(100);
    try {
        EnterMortgage(state, entries);
        ADD_FAILURE() << "year 4 of a 3-year loan was accepted";
    } catch (const MortgageEntryError& error) {
        EXPECT_STREQ(error.what(), "Year number does not exist.");
        EXPECT_EQ(error.Year(), 4);
    }
}

TEST(EnterMortgage, LeavesTheEntriesWhereTheEngineReadsThem) {
    AppState state;
    MortgageEntries entries;
    entries.loanKind = LoanKindCode::Loan;
    entries.term = 50;
    entries.daysChoice = 0;
    entries.all = true;
    entries.firstDate = MakeDate(2027, 2, 1);
    entries.extras[2] = Currency::FromWhole(750);
    EnterMortgage(state, entries);
    EXPECT_EQ(state.InputValues(1), Currency::FromWhole(20000));
    EXPECT_EQ(state.InputValues(3), LoanYearsFromMonths(50));
    EXPECT_EQ(state.DaysInYear, 365.25);
    EXPECT_EQ(state.Mode, MortgageDisplay::All);
    EXPECT_EQ(state.ShowDates, Flag::On);
    EXPECT_EQ(state.FirstPaymentDate, MakeDate(2027, 2, 1));
    // 50 months are 4 years and 2 months, yet extra payments span only 4 years.
    EXPECT_EQ(state.ExtraPaymentYears, 4);
    // Row 1 holds the year number, itself stored as Currency, and row 2 that year's amount.
    EXPECT_EQ(state.ExtraPayments(1, 2), Currency::FromWhole(2));
    EXPECT_EQ(state.ExtraPayments(2, 2), Currency::FromWhole(750));
    EXPECT_EQ(state.ExtraPaymentCount, 1);
}

} // namespace
} // namespace purselane
