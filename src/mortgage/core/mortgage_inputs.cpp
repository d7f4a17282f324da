/*
 * Turns one set of entries into a filled state, in an order where each step relies on the one
 * before. The loan kind selects the defaults, the entries overwrite them, and the stored term then
 * bounds the years open to additional payments. A refused entry throws midway, so the state is
 * left partly filled.
 */
#include "mortgage/core/mortgage_inputs.h"

#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "mortgage/core/mortgage_options.h"

#include <cctype>

namespace purselane {

void EnterMortgage(AppState& state, const MortgageEntries& entries) {
    state.LoanKind = entries.loanKind;
    LoadMortgageState(state);
    if (entries.principal) {
        state.InputValues(1) = *entries.principal;
    }
    if (entries.rate) {
        state.InputValues(2) = *entries.rate;
    }
    if (entries.term) {
        const FieldRule& rule = TermRule(state.LoanKind);
        if (*entries.term > rule.limit) {
            throw MortgageEntryError(std::string(rule.limitMessage));
        }
        // Slot 3 holds years for both kinds: 48 loan months become 4, while 25 mortgage years go
        // in unchanged.
        state.InputValues(3) = state.LoanKind == LoanKindCode::Loan ? LoanYearsFromMonths(*entries.term)
                                                                    : Currency::FromWhole(*entries.term);
    }
    ApplyDaysChoice(state, entries.daysChoice);
    state.Mode = entries.all ? MortgageDisplay::All : MortgageDisplay::Annual;
    if (entries.firstDate) {
        state.ShowDates = Flag::On;
        state.FirstPaymentDate = *entries.firstDate;
    }
    // Must follow the term's store, since SetExtraPayment checks each year against this bound.
    state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
    for (const auto& [year, amount] : entries.extras) {
        if (!SetExtraPayment(state, year, amount)) {
            throw MortgageEntryError(std::string(TrimBlanks(NoSuchYearMessage)), year);
        }
    }
    CountExtraPayments(state);
}

std::string OptionWord(std::string_view listText) {
    std::string word;
    for (char ch : listText) {
        if (ch == '(') {
            word += '-';
        } else if (ch != ' ' && ch != ')') {
            // tolower does not accept negative values, hence the cast for plain char.
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
    }
    return word;
}

} // namespace purselane
