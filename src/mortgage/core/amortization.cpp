#include "mortgage/core/amortization.h"

#include "app/core/calculator_texts.h"
#include "app/core/rate.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "mortgage/core/mortgage_options.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace purselane {

namespace {

constexpr const char* MoneyPattern = "####,,###.00";
constexpr const char* LabelMoneyPattern = "###,,###.00";

std::string MoneyLabel(const std::string& symbol, double value) {
    return RightJustifyValue(symbol + FormatPattern(value, LabelMoneyPattern), 12);
}
std::string MoneyLabel(const std::string& symbol, Currency value) {
    return RightJustifyValue(symbol + FormatPattern(value, LabelMoneyPattern), 12);
}

double CheckedFinite(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeFailure("Division by zero");
    }
    return value;
}

double PeriodsPerYear(PeriodSource source, const AppState& state) {
    switch (source) {
    case PeriodSource::Twelve:
        return 12.0;
    case PeriodSource::TwentyFour:
        return 24.0;
    case PeriodSource::Biweekly:
        return state.BiweeklyPerYear;
    case PeriodSource::Weekly:
        break;
    }
    return state.WeeklyPerYear;
}

// The whole number of yearly rows of a table of so many years: the partial last year counts.
int YearRows(double yearsToPayoff) {
    return WholeHalfEven(yearsToPayoff + 0.49);
}

// The texts of one payment (or year) row of the table, columns 0 to 5.
struct TableRowTexts {
    Table<Currency> table; // WorkTable
    bool showDates = false;
    bool annual = true;
    ShortDateForm dateForm;

    std::string Text(int row, int col) const {
        const Table<Currency>& t = table;
        if (col > 0) {
            return FormatPattern(t(col + 1, row), MoneyPattern);
        }
        if (showDates) {
            return FormatShortDate(static_cast<DateNumber>(t(7, row).ToDouble()), dateForm);
        }
        if (annual) {
            return RightJustifyValue(FormatPattern(t(1, row), "####"), 4);
        }
        return RightJustifyValue(FormatPattern(t(1, row), "####"), 4) +
               RightJustifyValue(FormatPattern(t(0, row), "###"), 8);
    }
};

class Calculation {
public:
    Calculation(AppState& state, const MortgageChoice& choice, const ShortDateForm& dateForm, GridTexts texts,
                MortgageResult& result)
        : s_(state), choice_(choice), dateForm_(dateForm), texts_(texts != GridTexts::Skip),
          textsWhenShown_(texts == GridTexts::WhenShown), out_(result), amounts_(AmountRule::Of(state)) {}

    void Run() {
        Start();
        if (!ReadInputs()) {
            return;
        }
        WorkOutRates();
        WorkOutPayment();
        PaymentLoop();
        SettleLastRow();
        YearsToFinalPayment();
        if (annual_) {
            AggregateYears();
        }
        GridShape();
        if (texts_) {
            CellTexts();
        }
        TotalsAndSavings();
        AdditionalPaymentsList();
        if (textsWhenShown_) {
            RowTextsWhenShown();
        }
        Advisory();
        out_.completed = true;
    }

private:
    void Start() {
        s_.AnnualTable.Allocate2(7, 45);
        s_.RowCount = 0;
        s_.ExtraAppliedCount = 0;
        s_.ReportPages(1).clear();
    }

    // The inputs, the frequency and compounding rows, the 40-year check.
    bool ReadInputs() {
        principalAmount_ = s_.InputValues(1).ToDouble();
        loan_ = s_.LoanKind == LoanKindCode::Loan;
        years_ = loan_ ? LoanTermYears(s_.InputValues(3)) : s_.InputValues(3).ToDouble();
        annual_ = s_.Mode != MortgageDisplay::All;

        frequency_ = FindFrequency(choice_.frequency);
        const CompoundingChoice* compounding = FindCompounding(choice_.compounding);
        if (frequency_ == nullptr || compounding == nullptr) {
            throw RuntimeFailure("Invalid procedure call");
        }
        paymentsPerYear_ = frequency_->paymentsPerYear;
        s_.PaymentsPerYear = static_cast<Integer>(paymentsPerYear_);
        dateInterval_ = annual_ ? 'm' : frequency_->dateInterval;
        dateStep_ = annual_ ? 12 : frequency_->dateStep;
        dateOffset_ = -dateStep_;
        g_ = compounding->periodsPerYear;

        const FieldRule& term = TermRule(LoanKindCode::Mortgage);
        if (!loan_ && years_ >= term.limit + 1) {
            out_.messages.push_back({std::string(WindowCaptionMortgage), std::string(term.limitMessage)});
            out_.messages.push_back(WrongEntryMessage());
            return false;
        }
        return true;
    }

    // The monthly rate, the rate per payment period and the discount factor.
    void WorkOutRates() {
        // The rate as typed: slot / 100, the nearest double to the exact decimal.
        r_ = Rate::FromPercent(s_.InputValues(2)).ToDouble();
        // Powers of l = 1 + r / g through its logarithm, so that a small rate keeps its digits: l^x - 1 is
        // expm1(x log1p(r / g)).
        const double logL = std::log1p(r_ / g_);
        m_ = std::expm1(logL * g_ / 12.0);
        const double q = PeriodsPerYear(frequency_->periods, s_);
        p_ = CheckedFinite(std::expm1(logL * g_ / q));

        out_.figures.daysApply = frequency_->text != MonthlyText;
        if (!out_.figures.daysApply) {
            out_.labels.InDays = "Normal";
        } else {
            out_.labels.InDays = FormatPattern(s_.DaysInYear, s_.DaysInYear == 365.25 ? "###.##" : "###");
        }
        out_.figures.periodRate = p_;
        out_.labels.PeriodicR = FormatPattern(p_, "0.########");

        // The discount factor D = l^(-g T) is not rounded: eight decimals of it would put a short or low-rate
        // loan's payment far off the annuity. 1 - D comes from expm1, so a D close to 1 cancels no digits.
        oneLessDiscount_ = -std::expm1(-logL * g_ * years_);
        discount_ = 1.0 - oneLessDiscount_;
        out_.figures.monthlyRate = m_;
        out_.figures.discount = discount_;
    }

    // The monthly payment, the payment of the frequency, the table's rate, the scheduled payments.
    void WorkOutPayment() {
        const double times = frequency_->paymentTimes;
        const double by = frequency_->paymentBy;
        double monthly = 0;
        if (r_ == 0.0) {
            // Without interest the formula's limit: the principal spread evenly over the months.
            monthly = principalAmount_ / (12.0 * years_);
            payment_ = monthly * times / by;
        } else {
            monthly = principalAmount_ * m_ / oneLessDiscount_;
            payment_ = principalAmount_ * (m_ * times / by) / oneLessDiscount_;
        }
        CheckedFinite(monthly);
        CheckedFinite(payment_);
        if (amounts_.Cents()) {
            // A lender's payment is whole cents, and so is the monthly payment the savings are measured against.
            monthly = Currency::CentsFromDouble(monthly).ToDouble();
            payment_ = Currency::CentsFromDouble(payment_).ToDouble();
        }
        baseTotal_ = years_ * 12.0 * monthly;
        rate_ = Rate::FromDecimal(frequency_->group == 1 ? m_ : p_, 8);

        out_.figures.paymentsPerYear = paymentsPerYear_;
        out_.figures.payment = payment_;
        out_.labels.NumPmtsYear = RightJustifyValue(FormatPattern(static_cast<double>(paymentsPerYear_), "###"), 12);
        out_.labels.InMonthPI = MoneyLabel(s_.CurrencySymbol, payment_);

        const double perYear = frequency_->group == 1 ? 12.0 : (frequency_->group == 2 ? 26.0 : 52.0);
        scheduled_ = WholeHalfEven(perYear * years_);
    }

    // Without interest the balance never gives a negative interest, so the loop stops when it is used up:
    // when less than half a cent is left. What is left then is the four-decimal rounding of the principal at
    // each year's start (at most half a unit a year), which the settled last row pays with it.
    bool BalanceUsedUp(double balance) const {
        if (r_ == 0.0) {
            return Currency::FromDouble(balance) < Currency::FromUnits(50);
        }
        // The exact product of the positive rate factor and the balance is below 0 exactly when the balance is.
        return balance < 0;
    }

    // The interest on the balance as the row stores it: the eight-decimal factor times the balance, exact,
    // rounded to currency once.
    Currency InterestOn(double balance) const { return rate_.Of(Currency::FromDouble(balance)); }

    // One row per payment until the scheduled payments are made or the balance is overpaid.
    void PaymentLoop() {
        if (amounts_.Cents()) {
            CentPaymentLoop();
            return;
        }
        Table<Currency>& t = s_.WorkTable;
        double balance = principalAmount_;
        Currency interest = InterestOn(balance);
        double principal = payment_ - interest.ToDouble();
        out_.figures.paymentBelowInterest = principal < 0;
        Currency cumulativeInterest;
        double cumulativePrincipal = 0;
        int k = 1;
        for (;; ++k) {
            if (k > scheduled_) {
                break;
            }
            const bool startsYear = StartsYear(k);
            if (startsYear) {
                if (const std::optional<Currency> extra = ExtraPaymentAt(k, Currency::FromDouble(balance))) {
                    principal = (Currency::FromDouble(principal) + *extra).ToDouble();
                }
            }
            if (BalanceUsedUp(balance)) {
                balance -= principal;
                break;
            }
            balance -= principal;
            cumulativeInterest += interest;
            cumulativePrincipal += principal;

            t(1, k) = Currency::FromWhole(k);
            t(2, k) = interest;
            t(3, k) = Currency::FromDouble(principal);
            t(4, k) = Currency::FromDouble(balance);
            t(5, k) = cumulativeInterest;
            t(6, k) = Currency::FromDouble(cumulativePrincipal);
            DateOrYear(k, startsYear);

            interest = InterestOn(balance);
            principal = payment_ - interest.ToDouble();
        }
        rows_ = k - 1;
        finalBalance_ = balance;
    }

    // The lender's rule: the balance, the payment and every part of it are whole cents. Each period's interest
    // is the rate factor times the balance rounded to the cent, the principal is what the payment leaves of it,
    // and the balance goes down by exactly that principal, so every row foots.
    void CentPaymentLoop() {
        Table<Currency>& t = s_.WorkTable;
        const Currency payment = Currency::FromDouble(payment_);
        Currency balance = StartingBalance();
        Currency interest = rate_.CentsOf(balance);
        Currency principal = payment - interest;
        out_.figures.paymentBelowInterest = principal < Currency();
        Currency cumulativeInterest;
        Currency cumulativePrincipal;
        int k = 1;
        for (; k <= scheduled_; ++k) {
            const bool startsYear = StartsYear(k);
            if (startsYear) {
                if (const std::optional<Currency> extra = ExtraPaymentAt(k, balance)) {
                    principal += *extra;
                }
            }
            // A balance paid off exactly by the row before needs no further row.
            if (balance < Currency() || (k > 1 && balance == Currency())) {
                balance -= principal;
                break;
            }
            balance -= principal;
            cumulativeInterest += interest;
            cumulativePrincipal += principal;

            t(1, k) = Currency::FromWhole(k);
            t(2, k) = interest;
            t(3, k) = principal;
            t(4, k) = balance;
            t(5, k) = cumulativeInterest;
            t(6, k) = cumulativePrincipal;
            DateOrYear(k, startsYear);

            interest = rate_.CentsOf(balance);
            principal = payment - interest;
        }
        rows_ = k - 1;
        finalBalance_ = balance.ToDouble();
    }

    // The balance before the first payment: the principal, in whole cents under the cent rule.
    Currency StartingBalance() const { return amounts_.Store(s_.InputValues(1)); }

    bool StartsYear(int k) const { return (k - 1) % paymentsPerYear_ == 0; }

    // The additional payment of the year payment k starts, when it goes into the table: an amount not less
    // than the balance (less the previous payment's principal part) is ignored for the whole year.
    std::optional<Currency> ExtraPaymentAt(int k, Currency balance) {
        const double yearNumber = static_cast<double>(k) / paymentsPerYear_ + 1.0;
        const int year = WholeHalfEven(yearNumber);
        const Currency amount = amounts_.Store(s_.ExtraPayments(2, year));
        const Currency previousPrincipal = k == 1 ? Currency() : s_.WorkTable(3, k - 1);
        if (!(amount < balance - previousPrincipal)) {
            return std::nullopt;
        }
        if (amount > Currency()) {
            out_.applied.push_back({year, amount});
        }
        return amount;
    }

    // Column 7 (the date) or column 0 (the year number) of payment row k, in the All display.
    void DateOrYear(int k, bool startsYear) {
        if (annual_) {
            return;
        }
        Table<Currency>& t = s_.WorkTable;
        if (s_.ShowDates == Flag::On) {
            ++semimonthlyCounter_;
            DateNumber date = 0;
            if (paymentsPerYear_ == 24 && semimonthlyCounter_ % 2 == 0) {
                // Every second semimonthly payment falls two weeks after the one before it.
                date = AddDays(previousDate_, 14);
            } else {
                const int offset = dateStep_ + dateOffset_;
                date = dateInterval_ == 'm' ? AddMonths(s_.FirstPaymentDate, offset)
                                            : AddDays(s_.FirstPaymentDate, offset);
                previousDate_ = date;
                dateOffset_ += dateStep_;
            }
            t(7, k) = Currency::FromWhole(date);
        } else {
            if (startsYear) {
                currentYear_ = static_cast<double>(k) / paymentsPerYear_ + 1.0;
            }
            t(0, k) = Currency::FromDouble(currentYear_);
        }
    }

    // A last row that overpays, or after which less than one regular payment is left, is settled to a balance
    // of exactly 0: an overpayment is taken back, and the few units of currency the eight-decimal rate factor
    // leaves after the last scheduled payment of a long loan are paid with it. What is left beyond that is not
    // the factor's residue but a loan the payments do not pay off: it stays as the balance still owed.
    void SettleLastRow() {
        if (rows_ < 1) {
            return;
        }
        Table<Currency>& t = s_.WorkTable;
        const int k = rows_;
        if (finalBalance_ >= payment_ && t(4, k) > Currency()) {
            out_.figures.balanceOwed = t(4, k);
            return;
        }
        // Before the first payment the balance is the principal; row 0 holds no payment.
        const Currency previousBalance = k == 1 ? StartingBalance() : t(4, k - 1);
        const Currency previousInterest = k == 1 ? Currency() : t(5, k - 1);
        t(3, k) = previousBalance;
        t(5, k) = t(2, k) + previousInterest;
        t(6, k) = t(4, k) + t(6, k);
        t(4, k) = previousBalance - t(3, k);
    }

    void YearsToFinalPayment() {
        s_.YearsToPayoff = static_cast<double>(rows_) / paymentsPerYear_;
        const double toFinal = static_cast<double>(rows_) / paymentsPerYear_ * (loan_ ? 12.0 : 1.0);
        out_.figures.toFinalPayment = toFinal;
        out_.labels.EndMortYear = RightJustifyValue(FormatPattern(toFinal, "###.00"), 12);
    }

    // The yearly rows of the Annual display replace rows 1 to Y of WorkTable.
    void AggregateYears() {
        Table<Currency>& t = s_.WorkTable;
        Table<Currency>& a = s_.AnnualTable;
        const int years = YearRows(s_.YearsToPayoff);
        bool done = false;
        for (int k = 1; k <= years && !done; ++k) {
            for (int i = (k - 1) * paymentsPerYear_ + 1; i <= k * paymentsPerYear_; ++i) {
                // Rows past the last payment hold an older table.
                if (i > rows_) {
                    done = true;
                    break;
                }
                a(1, k) = Currency::FromWhole(k);
                a(2, k) += t(2, i);
                a(3, k) += t(3, i);
                a(4, k) = t(4, i);
                a(5, k) = t(5, i);
                a(6, k) = t(6, i);
                if (t(4, i) <= Currency()) {
                    done = true;
                    break;
                }
            }
        }
        for (int k = 1; k <= years; ++k) {
            if (s_.ShowDates == Flag::On) {
                t(7, k) = Currency::FromWhole(AddMonths(s_.FirstPaymentDate, 12 * (k - 1)));
            } else {
                t(1, k) = Currency::FromWhole(k);
            }
            for (int c = 2; c <= 6; ++c) {
                t(c, k) = a(c, k);
            }
        }
        rows_ = years;
    }

    // The grid's rows and the header of column 0, RowCount and the graph title.
    void GridShape() {
        const int k = rows_;
        s_.CurrentIndex = static_cast<Integer>(k);
        int gridRows = std::max(23, k + 4);
        if (s_.ExtraPaymentCount > 0 && !out_.applied.empty()) {
            gridRows += s_.ExtraPaymentCount + 4;
        }
        out_.gridRows = gridRows;
        out_.dataRows = k;
        out_.totalsRow = k + 2;
        if (annual_) {
            out_.column0Header = " Payment  Year";
        } else if (s_.ShowDates == Flag::On) {
            out_.column0Header = " Payment  Date";
        } else {
            out_.column0Header = "  Payment   No.  Year";
        }
        if (annual_) {
            // A table shorter than half a year still has its one yearly row to graph and print.
            s_.RowCount = static_cast<Integer>(std::max(WholeHalfEven(s_.YearsToPayoff), k > 0 ? 1 : 0));
        } else {
            s_.RowCount = static_cast<Integer>(k + 1);
        }
        s_.GraphTitle = std::string(VariantOf(s_.LoanKind).graphTitle);
    }

    // The header row, the table rows and the totals row as the grid shows them.
    void CellTexts() {
        const Table<Currency>& t = s_.WorkTable;
        const int k = rows_;
        out_.cells.assign(static_cast<std::size_t>(out_.gridRows), {});
        auto& header = out_.cells[0];
        header[0] = out_.column0Header;
        for (std::size_t c = 0; c < MortgageColumnHeaders.size(); ++c) {
            header[c + 1] = std::string(MortgageColumnHeaders[c]);
        }
        if (!textsWhenShown_) {
            const TableRowTexts rows = RowTexts();
            for (int row = 1; row <= k; ++row) {
                auto& cells = out_.cells[static_cast<std::size_t>(row)];
                for (int c = 0; c <= 5; ++c) {
                    cells[static_cast<std::size_t>(c)] = rows.Text(row, c);
                }
            }
        }
        auto& totals = out_.cells[static_cast<std::size_t>(k) + 2];
        totals[0] = "Total:";
        for (int c = 3; c <= 5; ++c) {
            totals[static_cast<std::size_t>(c)] = s_.CurrencySymbol + FormatPattern(t(c + 1, k), MoneyPattern);
        }
    }

    TableRowTexts RowTexts() const { return {s_.WorkTable, s_.ShowDates == Flag::On, annual_, dateForm_}; }

    // The rows of payments (or years) made when the grid shows them; the few other rows as made above.
    void RowTextsWhenShown() {
        struct Source {
            TableRowTexts rows;
            int dataRows;
            std::vector<std::array<std::string, 6>> others;
        };
        auto source = std::make_shared<const Source>(Source{RowTexts(), rows_, std::move(out_.cells)});
        out_.cells.clear();
        out_.gridCells = {out_.gridRows, 6, [source](int row, int col) {
                              return row >= 1 && row <= source->dataRows
                                         ? source->rows.Text(row, col)
                                         : source->others[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
                          }};
    }

    // The total paid and the savings against twelve monthly payments a year over the term.
    void TotalsAndSavings() {
        const Table<Currency>& t = s_.WorkTable;
        const int k = rows_;
        const Currency totalPaid = t(5, k) + t(6, k);
        double savings = baseTotal_ - totalPaid.ToDouble();
        if (savings < 10) {
            savings = 0;
        }
        out_.figures.totalPaid = totalPaid;
        out_.figures.savings = savings;
        out_.labels.AllPayments = MoneyLabel(s_.CurrencySymbol, totalPaid);
        out_.labels.TotSavd = MoneyLabel(s_.CurrencySymbol, savings);
    }

    // The years whose additional payment went into the table, under the totals and for the printout.
    // A year past the term, or one whose amount was not less than the balance, was not applied: without an
    // applied year there is no heading either.
    void AdditionalPaymentsList() {
        if (out_.applied.empty()) {
            return;
        }
        const int k = rows_;
        if (texts_) {
            auto& heading = out_.cells[static_cast<std::size_t>(k) + 4];
            heading[0] = "Additional ";
            heading[1] = "Payments  ";
            heading[2] = "Applied  ";
        }
        std::string& report = s_.ReportPages(1);
        report = "Additional  Payments     Applied\r\n\r\n";
        int row = k + 6;
        for (const AppliedExtraPayment& extra : out_.applied) {
            const std::string yearText = RightJustifyValue(FormatPattern(static_cast<double>(extra.year), "###"), 3);
            const std::string amountText = FormatPattern(extra.amount, LabelMoneyPattern);
            if (texts_) {
                auto& cells = out_.cells[static_cast<std::size_t>(row)];
                cells[0] = "Year  " + yearText;
                cells[2] = amountText;
            }
            report += " Year   " + yearText + "          " + RightJustifyValue(amountText, 12) + "\r\n";
            s_.ExtraAppliedCount = static_cast<Integer>(s_.ExtraAppliedCount + 1);
            ++row;
        }
    }

    // One message box at most: a first payment below the first interest says why the loan is not paid off,
    // so it stands for the balance owed as well; the table shows that balance.
    void Advisory() {
        const std::string title(CalculatorText::AdvisoryTitle);
        if (out_.figures.paymentBelowInterest) {
            out_.beforeTable.push_back({title, std::string(PaymentBelowInterestText)});
        } else if (out_.figures.balanceOwed > Currency()) {
            out_.messages.push_back({title, BalanceOwedText(s_.CurrencySymbol, out_.figures.balanceOwed)});
        }
    }

    AppState& s_;
    const MortgageChoice& choice_;
    const ShortDateForm& dateForm_;
    bool texts_ = true;
    bool textsWhenShown_ = false;
    MortgageResult& out_;
    AmountRule amounts_;

    const FrequencyChoice* frequency_ = nullptr;
    bool loan_ = false;
    bool annual_ = true;
    double principalAmount_ = 0, years_ = 0;
    int paymentsPerYear_ = 12;
    char dateInterval_ = 'm';
    int dateStep_ = 12;
    int dateOffset_ = -12;
    int g_ = 12;
    double r_ = 0;
    double m_ = 0, p_ = 0, discount_ = 0, oneLessDiscount_ = 0;
    double payment_ = 0, baseTotal_ = 0;
    Rate rate_;
    int scheduled_ = 0;
    int rows_ = 0;
    int semimonthlyCounter_ = 0;
    DateNumber previousDate_ = 0;
    double currentYear_ = 0;
    double finalBalance_ = 0;
};

} // namespace

std::string BalanceOwedText(const std::string& currencySymbol, Currency owed) {
    return "The payments do not pay off the loan: " + currencySymbol + FormatPattern(owed, LabelMoneyPattern) +
           " is still owed after the last payment.";
}

MortgageResult CalculateMortgage(AppState& state, const MortgageChoice& choice, const ShortDateForm& dateForm,
                                 GridTexts texts) {
    MortgageResult result;
    try {
        Calculation(state, choice, dateForm, texts, result).Run();
    } catch (const RuntimeFailure&) {
        result.completed = false;
        result.beforeTable.clear();
        result.cells.clear();
        result.gridCells = {};
        result.gridRows = 0;
        result.dataRows = 0;
        result.totalsRow = 0;
        result.applied.clear();
        result.messages.push_back(WrongEntryMessage());
        state.RowCount = 0;
        state.ExtraAppliedCount = 0;
        if (state.ReportPages.IsAllocated() && state.ReportPages.Upper() >= 1) {
            state.ReportPages(1).clear();
        }
    }
    return result;
}

} // namespace purselane
