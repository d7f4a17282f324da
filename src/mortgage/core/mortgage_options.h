#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/field_rules.h"
#include "app/core/grid_setup.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The option tables and load values of the mortgage and personal loan calculator, kept once here so that the
// window, the engine, the printout and the command line read the same texts and numbers.

// Interest compounding: the list text (leading blanks included) and the compounding periods a year.
struct CompoundingChoice {
    std::string_view text;
    int periodsPerYear;
};
extern const std::array<CompoundingChoice, 5> CompoundingChoices;
const CompoundingChoice* FindCompounding(std::string_view text);

// Payment frequency. The group decides which periodic rate the table uses: the monthly group works at the
// monthly rate, groups 2 and 4 at the rate per payment period.
enum class PeriodSource { Twelve, TwentyFour, Biweekly, Weekly };
struct FrequencyChoice {
    std::string_view text;
    int paymentsPerYear;
    PeriodSource periods; // periods a year q, for the rate per payment period
    int paymentTimes;     // the payment divides the monthly rate m as m x times / by
    int paymentBy;
    int group;         // 1 the monthly group, 2 or 4
    char dateInterval; // 'm' months, 'd' days, in the All display
    int dateStep;      // months or days between two payments
};
extern const std::array<FrequencyChoice, 6> FrequencyChoices;
const FrequencyChoice* FindFrequency(std::string_view text);
inline constexpr std::string_view MonthlyText = "      Monthly";
inline constexpr std::string_view SemimonthlyText = "  Semimonthly";

// Days in the year (index = DaysChoice): the option caption, the days and the 2-week and 1-week periods a
// year (the days divided by 14 and by 7, to eight decimals).
struct DaysInYearOption {
    std::string_view caption;
    double days;
    double biweeklyPerYear;
    double weeklyPerYear;
};
extern const std::array<DaysInYearOption, 7> DaysInYearOptions;
// Sets DaysChoice, DaysInYear, BiweeklyPerYear and WeeklyPerYear from the option of that index.
void ApplyDaysChoice(AppState& state, int choice);

// The two variants of the window (index LoanKind - 1). Texts that hold the currency symbol are built by the
// functions below.
struct MortgageVariant {
    std::string_view caption;         // window caption, also the title of the 40-year message
    Currency principal;               // slot 1
    std::string_view principalDigits; // "100,000.00"; the field shows three blanks, the symbol and these
    std::string_view label1, label2, label3, label8, label11;
    Currency rate;             // slot 2
    std::string_view rateText; // InRate text at load
    Currency termYears;        // slot 3
    std::string_view termText; // InTerm text at load (years, or months for a loan)
    std::vector<std::string_view> termList;
    std::string_view column0Header; // header of grid column 0 at load
    std::string_view graphTitle;
};
const MortgageVariant& VariantOf(int loanKind);
std::string PrincipalLoadText(const MortgageVariant& variant, std::string_view currencySymbol);
// The InRate list, the same for both variants.
extern const std::array<std::string_view, 5> RateList;
// Headers of grid columns 1 to 5.
extern const std::array<std::string_view, 5> MortgageColumnHeaders;
// The grid at load for a variant: six columns (column 0's header the variant's), 26 rows (CurrentIndex at
// load), a header row 500 twips high, the columns widened from the grid's default width; the payment column
// centred, the amounts right-aligned, headers centred.
GridSetup MortgageGridSetup(int loanKind);
inline constexpr std::string_view WindowCaptionMortgage = "Mortgage Tables";

// The loan's term field shows months while slot 3 holds years: months / 12 as currency (50 months are
// held as 4.1667 years), shown again as 12 x years in the form "###" (50).
Currency LoanYearsFromMonths(double months);
std::string LoanMonthsText(Currency years);
// The loan's term for the engine: the whole months the slot stands for, divided by 12 in double, so that a
// month counts as exactly a twelfth of a year and the payment is the one the rows make.
double LoanTermYears(Currency years);
// The term field's rule of a variant: its limit (40 years, or 480 months) and the message when the term goes
// over it are kept there once, for the field, the engine and the command line.
const FieldRule& TermRule(int loanKind);
// The term field's text after it was left, for either variant: "###" right-justified in 16.
std::string TermFieldText(int loanKind, Currency years);

// The window's load handling as far as the state goes: allocates WorkTable (7 x 2100), AnnualTable (7 x 45),
// SummaryTable (6 x 45), ExtraPayments (2 x 45), InputValues (0..5) and ReportPages (0..3); CurrentIndex 26,
// Mode MortgageDisplay::Annual, ShowDates 0, 365 days, and slots 1 to 3 from the variant of LoanKind. FirstPaymentDate
// is left as it is. The window's own flags (HelpShown, FieldDirty) are the window's to set.
void LoadMortgageState(AppState& state);
// What leaving the window clears and releases.
void LeaveMortgageState(AppState& state);

// ExtraPaymentCount = the years whose additional payment (ExtraPayments column 2) is above 0, as the
// additional payments dialog counts them when it closes with OK. Every year of the table counts, also one past
// a term typed shorter since: its amount is kept and applies again once the term reaches it.
void CountExtraPayments(AppState& state);
// The additional payment at the start of a year of the table (ExtraPayments row year: the year number and the
// amount). False, and nothing written, for a year the additional payments dialog does not offer (outside 1 to
// ExtraPaymentYears).
bool SetExtraPayment(AppState& state, int year, Currency amount);
// "Erase all": every year's amount 0, ExtraPaymentCount 0, so no amount the dialog does not show stays behind.
void EraseExtraPayments(AppState& state);
// The additional payments dialog's messages (title "Help").
inline constexpr std::string_view NoSuchYearMessage = " Year number does not exist.";
inline constexpr std::string_view NeedYearMessage = " Must have a valid year number.";
// The first payment date dialog's message for a text that is no date.
inline constexpr std::string_view NotADateMessage = "Not a valid date, try again. ";
inline constexpr std::string_view NotADateTitle = "Entry error";

// The whole years the additional payments dialog offers for the term in slot 3 (a half to the even).
int ExtraPaymentYearsOf(const AppState& state);

} // namespace purselane
