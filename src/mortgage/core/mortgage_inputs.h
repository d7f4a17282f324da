#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/dates.h"
#include "mortgage/core/amortization.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace purselane {

// What a user enters in the mortgage window before Calculate: the fields, the two lists, the days-in-year,
// additional payments and first payment date dialogs, and the display options. Unset values keep what the
// window shows when it loads.
struct MortgageEntries {
    Integer loanKind = LoanKindCode::Mortgage;
    std::optional<Currency> principal;   // slot 1
    std::optional<Currency> rate;        // slot 2, percent as typed
    std::optional<int> term;             // whole years, or months for a loan, as typed in the term field
    MortgageChoice choice;               // the texts of the compounding and frequency lists
    int daysChoice = 1;                  // DaysInYearOptions index; 365 days when the window loads
    std::map<int, Currency> extras;      // year -> additional payment at its start
    bool all = false;                    // the All display (every payment) instead of Annual
    std::optional<DateNumber> firstDate; // payment dates from this date instead of numbers
};

// An entry the window refuses: its message as the window shows it, and for an additional payment the year.
class MortgageEntryError : public std::runtime_error {
public:
    MortgageEntryError(const std::string& message, int year = 0) : std::runtime_error(message), year_(year) {}
    int Year() const { return year_; }

private:
    int year_;
};

// The state as the window leaves it after its load handling and these entries, ready for CalculateMortgage
// with entries.choice: the same core steps the window and its dialogs run (LoadMortgageState, the term
// field's store, ApplyDaysChoice, SetExtraPayment, CountExtraPayments). Throws MortgageEntryError for a term
// above the field's limit and for a year the additional payments dialog does not offer.
void EnterMortgage(AppState& state, const MortgageEntries& entries);

// The word of a list text for the command line: without blanks, in lower case, "(Acc)" written "-acc"
// ("      2 Weeks" gives "2weeks", " Biweekly(Acc)" gives "biweekly-acc").
std::string OptionWord(std::string_view listText);

} // namespace purselane
