/*
 * Holds the fixed choices and default values of the mortgage and personal loan window, and the
 * steps that carry them into and out of the shared state. Loading allocates the arrays and fills
 * them from the variant that LoanKind selects, so LoanKind has to be set first. The additional
 * payment functions then work on the array made there, within the bound in ExtraPaymentYears.
 * Terms stay in years in the state and turn into months only where a loan's field or calculation
 * needs them.
 */
#include "mortgage/core/mortgage_options.h"

#include "app/core/calculator_state.h"
#include "app/core/text.h"
#include "app/core/window_names.h"

#include <stdexcept>

namespace purselane {

const std::array<CompoundingChoice, 5> CompoundingChoices{{
    {"      Monthly", 12},
    {"    Bimonthly", 6},
    // Quarterly compounding is three times a year, as the program has always computed it.
    {"    Quarterly", 3},
    {"   Semiannual", 2},
    {"       Annual", 1},
}};

// The two (Acc) rows differ from 2 Weeks and 1 Week, apart from the text, only in the pair after
// the period source: 1 and 2 against 12 and 26, 1 and 4 against 12 and 52.
const std::array<FrequencyChoice, 6> FrequencyChoices{{
    {MonthlyText, 12, PeriodSource::Twelve, 1, 1, 1, 'm', 1},
    {SemimonthlyText, 24, PeriodSource::TwentyFour, 1, 2, 2, 'm', 1},
    {"      2 Weeks", 26, PeriodSource::Biweekly, 12, 26, 2, 'd', 14},
    {"      1 Week", 52, PeriodSource::Weekly, 12, 52, 4, 'd', 7},
    {" Biweekly(Acc)", 26, PeriodSource::Biweekly, 1, 2, 2, 'd', 14},
    {"   Weekly(Acc)", 52, PeriodSource::Weekly, 1, 4, 4, 'd', 7},
}};

// The periods per year are the days divided by 14 and by 7, to eight decimals: 365 gives
// 26.07142857 and 52.14285714. Choices are stored as indexes into this table, so its order
// matters.
const std::array<DaysInYearOption, 7> DaysInYearOptions{{
    {"365.25", 365.25, 26.08928571, 52.17857143},
    {"365", 365.0, 26.07142857, 52.14285714},
    {"364", 364.0, 26.0, 52.0},
    {"363", 363.0, 25.92857143, 51.85714286},
    {"362", 362.0, 25.85714286, 51.71428571},
    {"361", 361.0, 25.78571429, 51.57142857},
    {"360", 360.0, 25.71428571, 51.42857143},
}};

namespace {

// The grid's rows at load, header row included.
constexpr int MortgageGridRows = 26;

} // namespace

const std::array<std::string_view, 5> RateList{"6 ", "7 ", "8 ", "9 ", "10 "};

const std::array<std::string_view, 5> MortgageColumnHeaders{
    "Interest Payment", "Principal Payment", "Remaining Balance", "Cumulative Interest", "Cumulative Principal"};

namespace {

// VariantOf relies on this order, mortgage first. Each default stands twice, as a value and as
// field text, and the two must change together: 101250 units are 10.125, and the loan's 4 years
// show as 48 months.
const std::array<MortgageVariant, 2> Variants{{
    {WindowCaptionMortgage,
     Currency::FromWhole(100000),
     "100,000.00",
     " Principal amount of    mortgage.",
     " Annual interest          rate %",
     " Amortization period    in years.",
     " Total paid over   life of mortgage",
     " No. of years to  final payment.",
     Currency::FromUnits(101250),
     "        10.125%",
     Currency::FromWhole(25),
     "            25",
     {"25", "30", "40"},
     "  Payment   No.  Year",
     "Mortgage balance at start of each Year"},
    {"Personal Loan Tables",
     Currency::FromWhole(20000),
     "20,000.00",
     " Principal amount of    the loan.",
     " Annual interest          rate %.",
     " Payback period of     the loan in months.",
     " Total paid over   life of the loan.",
     " No. months to   final payment.",
     Currency::FromUnits(101250),
     "         10.125%",
     Currency::FromWhole(4),
     "            48",
     {"24", "36", "48", "60"},
     " Year Number",
     "Personal Loan balance at start of each Year"},
}};

} // namespace

// The match is exact, leading blanks included, and an unknown text gives nullptr. The pointer
// refers to the constant table, so the caller never frees it.
const CompoundingChoice* FindCompounding(std::string_view text) {
    for (const CompoundingChoice& c : CompoundingChoices) {
        if (c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

const FrequencyChoice* FindFrequency(std::string_view text) {
    for (const FrequencyChoice& f : FrequencyChoices) {
        if (f.text == text) {
            return &f;
        }
    }
    return nullptr;
}

// The range check comes before the first store, so a bad index throws with the state unchanged.
// The index and its three figures are written together to stay consistent.
void ApplyDaysChoice(AppState& state, int choice) {
    if (choice < 0 || choice >= static_cast<int>(DaysInYearOptions.size())) {
        throw std::logic_error("Subscript out of range");
    }
    const DaysInYearOption& option = DaysInYearOptions[static_cast<std::size_t>(choice)];
    state.DaysChoice = static_cast<Integer>(choice);
    state.DaysInYear = option.days;
    state.BiweeklyPerYear = option.biweeklyPerYear;
    state.WeeklyPerYear = option.weeklyPerYear;
}

// Any kind other than Loan gets the mortgage variant.
const MortgageVariant& VariantOf(int loanKind) {
    return Variants[loanKind == LoanKindCode::Loan ? 1 : 0];
}

std::string PrincipalLoadText(const MortgageVariant& variant, std::string_view currencySymbol) {
    return "   " + std::string(currencySymbol) + std::string(variant.principalDigits);
}

// Currency keeps four decimals, so 50 months are stored as 4.1667 years.
Currency LoanYearsFromMonths(double months) {
    return Currency::FromDouble(months / 12.0);
}

std::string LoanMonthsText(Currency years) {
    return RightJustifyValue(FormatPattern(years.ToDouble() * 12.0, "###"), 16);
}

// Undoes that rounding: 4.1667 times 12 is 50.0004, which rounds to 50 months, and 50 / 12 gives
// the term in full double precision.
double LoanTermYears(Currency years) {
    // Four decimals of a year are within 0.0006 of the whole months of any term the field takes.
    return static_cast<double>(WholeHalfEven(years.ToDouble() * 12.0)) / 12.0;
}

const FieldRule& TermRule(int loanKind) {
    return FieldRuleFor(WindowName::MortgageCalc, "InTerm", loanKind == LoanKindCode::Loan ? "Loan" : "Mortgage");
}

std::string TermFieldText(int loanKind, Currency years) {
    if (loanKind == LoanKindCode::Loan) {
        return LoanMonthsText(years);
    }
    return RightJustifyValue(FormatPattern(years, "###"), 16);
}

GridSetup MortgageGridSetup(int loanKind) {
    GridSetup setup;
    setup.rows = MortgageGridRows;
    setup.headerHeightTwips = 500;
    setup.columns.push_back({VariantOf(loanKind).column0Header, 520, CellAlign::Centre});
    const std::array<int, 5> widenings{550, 650, 700, 700, 700};
    // Headers and widenings pair up by position, so both arrays need the same length.
    for (std::size_t col = 0; col < MortgageColumnHeaders.size(); ++col) {
        setup.columns.push_back({MortgageColumnHeaders[col], widenings[col]});
    }
    return setup;
}

void LoadMortgageState(AppState& state) {
    state.WorkTable.Allocate2(7, 2100);
    state.AnnualTable.Allocate2(7, 45);
    state.SummaryTable.Allocate2(6, 45);
    state.ExtraPayments.Allocate2(2, 45);
    state.InputValues.Allocate(5);
    state.ReportPages.Allocate(3);
    state.CurrentIndex = MortgageGridRows;
    state.Mode = MortgageDisplay::Annual;
    state.RowCount = 0;
    state.ShowDates = Flag::Off;
    ApplyDaysChoice(state, DaysChoiceCode::Days365);
    const MortgageVariant& variant = VariantOf(state.LoanKind);
    state.InputValues(1) = variant.principal;
    state.InputValues(2) = variant.rate;
    state.InputValues(3) = variant.termYears;
}

// The two additional payment counts go back to zero along with the array they describe.
void LeaveMortgageState(AppState& state) {
    LeaveCalculatorState(state);
    state.ExtraPayments.Release();
    state.SummaryTable.Release();
    state.AnnualTable.Release();
    state.ExtraAppliedCount = 0;
    state.CurrentIndex = 0;
    state.ExtraPaymentCount = 0;
}

// Needs ExtraPaymentYears set beforehand. A second call for the same year replaces the amount, and
// ExtraPaymentCount stays as it was until CountExtraPayments runs.
bool SetExtraPayment(AppState& state, int year, Currency amount) {
    if (year < 1 || year > state.ExtraPaymentYears) {
        return false;
    }
    state.ExtraPayments(1, year) = Currency::FromWhole(year);
    state.ExtraPayments(2, year) = amount;
    return true;
}

// Halves round to the even year: a 30-month loan, 2.5 years, offers 2 years, and a 42-month one,
// 3.5 years, offers 4.
int ExtraPaymentYearsOf(const AppState& state) {
    return WholeHalfEven(state.InputValues(3).ToDouble());
}

// Scans the whole array rather than stopping at ExtraPaymentYears, and counts only amounts above
// zero.
void CountExtraPayments(AppState& state) {
    int count = 0;
    for (int year = 1; year <= state.ExtraPayments.Upper(2); ++year) {
        if (state.ExtraPayments(2, year) > Currency()) {
            ++count;
        }
    }
    state.ExtraPaymentCount = static_cast<Integer>(count);
}

// Clears the amounts but leaves the year numbers in row 1, which the count does not look at.
void EraseExtraPayments(AppState& state) {
    for (int year = 1; year <= state.ExtraPayments.Upper(2); ++year) {
        state.ExtraPayments(2, year) = Currency();
    }
    state.ExtraPaymentCount = 0;
}

} // namespace purselane
