// The amortization engine against a model of the same formulas computed exactly: the typed rate as a decimal
// fraction, the balance as a count of 10^-12, every rounding to currency done on whole numbers. The payment's
// power runs in long double through the identity 1 - D = -expm1(-n log1p(m)) over the n months of the term, with
// m = rate / 12 exactly for monthly compounding.

#include "app/core/text.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace purselane {
namespace {

using Big = __int128;

constexpr Big Pow10(int n) {
    Big p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// numerator / denominator (denominator > 0) to the nearest whole number, a tie to the even one.
Big HalfEven(Big numerator, Big denominator) {
    Big q = numerator / denominator;
    Big rem = numerator % denominator;
    if (rem < 0) {
        rem += denominator;
        q -= 1;
    }
    if (2 * rem > denominator || (2 * rem == denominator && q % 2 != 0)) {
        q += 1;
    }
    return q;
}

// A long double written with eight decimals, a half away from zero, as a count of 10^-8. The value must not
// sit so close to a tie that long double could not decide it.
std::int64_t Eight(long double value) {
    const long double scaled = value * 1e8L;
    const long double fraction = scaled - std::floor(scaled);
    EXPECT_GT(std::fabs(fraction - 0.5L), 1e-6L) << "too close to a tie to decide";
    return static_cast<std::int64_t>(std::llround(scaled));
}

constexpr Big Micro = 1000000000000; // units of the balance per 1
constexpr Big PerCurrency = Micro / 10000;

struct Loan {
    std::int64_t principalCents;
    std::int64_t percentUnits; // the typed percentage in ten-thousandths (10.125 % = 101250)
    int months;                // the term: whole years of a mortgage, or the months of a loan
    int loanKind = LoanKindCode::Mortgage;
    int g = 12;                                // compoundings a year
    int perYear = 12;                          // payments a year
    long double periods = 12;                  // periods a year for the rate
    int times = 1, by = 1;                     // the payment as a part of the monthly one
    int group = 1;                             // 1 monthly, 2, 4
    int daysChoice = 1;                        // 365 days
    std::map<int, std::int64_t> extrasInUnits; // year -> amount in ten-thousandths
};

// The 2-week frequency ("      2 Weeks"): the twelve monthly payments of a year spread over 26, at the rate of
// a 2-week period of a year of so many periods.
Loan TwoWeeks(Loan loan, int daysChoice, long double periods) {
    loan.perYear = 26;
    loan.periods = periods;
    loan.times = 12;
    loan.by = 26;
    loan.group = 2;
    loan.daysChoice = daysChoice;
    return loan;
}

struct ExactRow {
    std::int64_t interest, principal, balance, cumulativeInterest, cumulativePrincipal; // ten-thousandths
};

struct ExactTable {
    std::int64_t monthly8 = 0, period8 = 0; // the eight-decimal factors, 10^-8
    long double discount = 0;               // D, unrounded
    long double payment = 0;                // A
    long double baseTotal = 0;              // 12 T x M
    std::vector<ExactRow> rows;             // rows[0] is payment 1
    long double finalBalance = 0;           // after the last scheduled payment, before the last row is settled
    std::int64_t totalPaid = 0;             // ten-thousandths
    std::int64_t owed = 0;                  // the balance the last row keeps, ten-thousandths
    bool paymentBelowInterest = false;
};

std::int64_t ToCurrencyUnits(Big micro) {
    return static_cast<std::int64_t>(HalfEven(micro, PerCurrency));
}

ExactTable Model(const Loan& loan) {
    ExactTable out;
    const long double r = static_cast<long double>(loan.percentUnits) / 1e6L;
    const long double lnL = std::log1p(r / loan.g);
    const long double m = loan.g == 12 ? r / 12 : std::expm1(lnL * loan.g / 12.0L);
    const long double p = std::expm1(lnL * loan.g / loan.periods);
    out.monthly8 = Eight(m);
    out.period8 = Eight(p);
    const long double oneLessD = -std::expm1(-loan.months * std::log1p(m));
    out.discount = 1 - oneLessD;

    // M, A in 10^-12 and the base total.
    const long double monthly = static_cast<long double>(loan.principalCents) / 100 * m / oneLessD;
    out.payment = monthly * loan.times / loan.by;
    const Big paymentMicro = static_cast<Big>(std::llround(out.payment * 1e12L));
    out.baseTotal = loan.months * monthly;

    const std::int64_t rate8 = loan.group == 1 ? out.monthly8 : out.period8;
    const int perYearScheduled = loan.group == 1 ? 12 : (loan.group == 2 ? 26 : 52);
    const int scheduled = static_cast<int>(HalfEven(Big(perYearScheduled) * loan.months, 12));
    const auto interestOn = [&](Big balance) {
        return HalfEven(Big(ToCurrencyUnits(balance)) * rate8, Pow10(8)) * PerCurrency;
    };

    Big balance = Big(loan.principalCents) * (Micro / 100);
    Big interest = interestOn(balance);
    Big principal = paymentMicro - interest;
    out.paymentBelowInterest = principal < 0;
    Big cumulativeInterest = 0, cumulativePrincipal = 0;
    for (int k = 1; k <= scheduled; ++k) {
        if ((k - 1) % loan.perYear == 0) {
            const int year = static_cast<int>(std::lround(static_cast<double>(k) / loan.perYear + 1.0));
            const auto extra = loan.extrasInUnits.find(year);
            const std::int64_t amount = extra == loan.extrasInUnits.end() ? 0 : extra->second;
            const std::int64_t previous = out.rows.empty() ? 0 : out.rows.back().principal;
            if (amount < ToCurrencyUnits(balance) - previous) {
                principal = (Big(ToCurrencyUnits(principal)) + amount) * PerCurrency;
            }
        }
        if (balance < 0) {
            balance -= principal;
            break;
        }
        balance -= principal;
        cumulativeInterest += interest;
        cumulativePrincipal += principal;
        out.rows.push_back({ToCurrencyUnits(interest), ToCurrencyUnits(principal), ToCurrencyUnits(balance),
                            ToCurrencyUnits(cumulativeInterest), ToCurrencyUnits(cumulativePrincipal)});
        interest = interestOn(balance);
        principal = paymentMicro - interest;
    }
    out.finalBalance = static_cast<long double>(balance) / static_cast<long double>(Micro);
    // The last payment clears an overpayment or a remainder of less than one payment; more stays owed.
    if (!out.rows.empty()) {
        const std::size_t k = out.rows.size() - 1;
        ExactRow& last = out.rows[k];
        if (balance < paymentMicro || last.balance <= 0) {
            const std::int64_t previousBalance = k == 0 ? loan.principalCents * 100 : out.rows[k - 1].balance;
            const std::int64_t previousInterest = k == 0 ? 0 : out.rows[k - 1].cumulativeInterest;
            last.principal = previousBalance;
            last.cumulativeInterest = last.interest + previousInterest;
            last.cumulativePrincipal = last.balance + last.cumulativePrincipal;
            last.balance = previousBalance - last.principal;
        } else {
            out.owed = last.balance;
        }
    }
    out.totalPaid = out.rows.back().cumulativeInterest + out.rows.back().cumulativePrincipal;
    return out;
}

// Display texts of the model's figures: money to the cent a half away from zero, as the patterns show it.
std::string Cents(std::int64_t units) {
    return FormatPattern(Currency::FromUnits(units), "###,,###.00");
}
std::string Cents(long double value) {
    const long double cents = value * 100.0L;
    EXPECT_GT(std::fabs(cents - std::floor(cents) - 0.5L), 1e-6L) << "too close to a half cent to decide";
    return FormatPattern(static_cast<double>(std::round(cents) / 100.0L), "###,,###.00");
}
std::string Factor(std::int64_t eight) {
    return FormatPattern(static_cast<double>(eight) / 1e8, "0.########");
}

class AmortizationExact : public ::testing::Test {
protected:
    void SetUp() override {
        state.CurrencySymbol = "$";
        state.LoanKind = LoanKindCode::Mortgage;
        LoadMortgageState(state);
        state.Mode = MortgageDisplay::All;
    }

    MortgageResult Calc(const Loan& loan, std::string_view frequency, std::string_view compounding) {
        state.LoanKind = static_cast<Integer>(loan.loanKind);
        state.InputValues(1) = Currency::FromUnits(loan.principalCents * 100);
        state.InputValues(2) = Currency::FromUnits(loan.percentUnits);
        state.InputValues(3) = loan.loanKind == LoanKindCode::Loan ? LoanYearsFromMonths(loan.months)
                                                                   : Currency::FromWhole(loan.months / 12);
        ApplyDaysChoice(state, loan.daysChoice);
        for (int year = 1; year <= 40; ++year) {
            state.ExtraPayments(1, year) = Currency();
            state.ExtraPayments(2, year) = Currency();
        }
        for (const auto& [year, units] : loan.extrasInUnits) {
            state.ExtraPayments(1, year) = Currency::FromWhole(year);
            state.ExtraPayments(2, year) = Currency::FromUnits(units);
        }
        state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
        CountExtraPayments(state);
        return CalculateMortgage(state, {std::string(compounding), std::string(frequency)}, ShortDateForm{},
                                 GridTexts::Skip);
    }

    // The first way the engine's table differs from the model's (payment, rows, totals, savings, the balance
    // owed and the advisories), or an empty text.
    std::string Difference(const Loan& loan, const ExactTable& model, const MortgageResult& r) {
        if (!r.completed) {
            return "not completed";
        }
        const std::string payment = RightJustifyValue("$" + Cents(model.payment), 12);
        if (r.labels.InMonthPI != payment) {
            return "payment " + r.labels.InMonthPI + " instead of " + payment;
        }
        if (r.labels.PeriodicR != Factor(loan.group == 1 ? model.monthly8 : model.period8)) {
            return "rate factor " + r.labels.PeriodicR;
        }
        if (r.dataRows != static_cast<int>(model.rows.size())) {
            return std::to_string(r.dataRows) + " rows instead of " + std::to_string(model.rows.size());
        }
        for (std::size_t i = 0; i < model.rows.size(); ++i) {
            const ExactRow& row = model.rows[i];
            const int n = static_cast<int>(i) + 1;
            const Table<Currency>& t = state.WorkTable;
            if (std::array<std::int64_t, 5>{t(2, n).Units(), t(3, n).Units(), t(4, n).Units(), t(5, n).Units(),
                                            t(6, n).Units()} !=
                std::array<std::int64_t, 5>{row.interest, row.principal, row.balance, row.cumulativeInterest,
                                            row.cumulativePrincipal}) {
                return "row " + std::to_string(n);
            }
        }
        const std::string totalPaid = RightJustifyValue("$" + Cents(model.totalPaid), 12);
        if (r.labels.AllPayments != totalPaid) {
            return "total paid " + r.labels.AllPayments + " instead of " + totalPaid;
        }
        const long double savings = model.baseTotal - static_cast<long double>(model.totalPaid) / 1e4L;
        const std::string savingsText = RightJustifyValue("$" + (savings < 10 ? ".00" : Cents(savings)), 12);
        if (r.labels.TotSavd != savingsText) {
            return "savings " + r.labels.TotSavd + " instead of " + savingsText;
        }
        if (r.figures.balanceOwed.Units() != model.owed) {
            return "balance owed " + Cents(r.figures.balanceOwed.Units());
        }
        std::vector<MortgageMessage> before, after;
        if (model.paymentBelowInterest) {
            before.push_back({"Advisory", "The payment does not cover the interest: the balance grows."});
        } else if (model.owed > 0) {
            after.push_back({"Advisory", "The payments do not pay off the loan: $" + Cents(model.owed) +
                                             " is still owed after the last payment."});
        }
        if (r.beforeTable != before || r.messages != after) {
            return "advisories";
        }
        return "";
    }

    AppState state;
};

Loan DefaultMortgage() {
    return {.principalCents = 10000000, .percentUnits = 101250, .months = 300, .extrasInUnits = {}};
}

// The figures of the program's worked examples: the model's, and as a user reads them on the window.
TEST_F(AmortizationExact, WorkedExamples) {
    struct Case {
        const char* name;
        Loan loan;
        std::string_view frequency;
        std::string_view compounding;
        // As the window shows them, worked out by hand from the exact formulas.
        std::string discount, periodRate, payment;
        int rows;
        std::string years, lastPrincipal, cumulativeInterest, totalPaid, savings;
    };
    Loan biweekly = DefaultMortgage();
    biweekly.perYear = 26;
    biweekly.periods = 26.07142857L; // 365 days: 365 / 14 periods, as the days-in-year options hold it
    biweekly.times = 1;
    biweekly.by = 2;
    biweekly.group = 2;
    Loan extra = DefaultMortgage();
    extra.extrasInUnits[2] = 5000 * 10000;
    Loan semiannual = DefaultMortgage();
    semiannual.g = 2;
    // One month at 0.001 %: the annuity is 2,000,000.00 x (1 + 0.00001 / 12); the row charges the factor shown,
    // 0.00000083, so 1.66 of interest.
    const Loan oneMonth{.principalCents = 200000000,
                        .percentUnits = 10,
                        .months = 1,
                        .loanKind = LoanKindCode::Loan,
                        .extrasInUnits = {}};
    const std::vector<Case> cases = {
        // The interest of each row is rounded to currency: the cumulative interest comes to 175,258.2041 (with
        // the discount factor rounded to 0.08040885 it came to 175,258.2052).
        {"default mortgage", DefaultMortgage(), MonthlyText, MonthlyText, "0.08040885", "0.0084375", "917.53", 300,
         "25.00", "909.86", "175,258.20", "275,258.20", ".00"},
        // The total paid comes to 220,861.7346 (220,861.7354 with the rounded discount factor).
        {"biweekly accelerated", biweekly, " Biweekly(Acc)", MonthlyText, "0.08040885", "0.00387476", "458.76", 482,
         "18.54", "", "", "220,861.73", "54,396.46"},
        // The savings come to 40,194.2462 (40,194.2422 with the rounded discount factor).
        {"5,000 extra in year 2", extra, MonthlyText, MonthlyText, "0.08040885", "0.0084375", "917.53", 251, "20.92",
         "", "", "", "40,194.25"},
        {"semiannual compounding", semiannual, MonthlyText, "   Semiannual", "", "0.00826484", "902.91", 300, "25.00",
         "", "", "", ""},
        {"one month at 0.001 %", oneMonth, MonthlyText, MonthlyText, "0.99999917", "0.00000083", "2,000,001.67", 1,
         "1.00", "2,000,000.00", "1.66", "2,000,001.66", ".00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactTable model = Model(c.loan);
        const auto k = model.rows.size();
        const ExactRow& last = model.rows.back();
        const double toFinal =
            static_cast<double>(k) / c.loan.perYear * (c.loan.loanKind == LoanKindCode::Loan ? 12 : 1);
        const std::string modelYears = FormatPattern(toFinal, "###.00");
        long double savings = model.baseTotal - static_cast<long double>(model.totalPaid) / 1e4L;
        const std::string modelSavings = savings < 10 ? ".00" : Cents(savings);
        // The model agrees with the figures written down.
        if (!c.discount.empty()) {
            EXPECT_EQ(Factor(Eight(model.discount)), c.discount);
        }
        EXPECT_EQ(Factor(c.loan.group == 1 ? model.monthly8 : model.period8), c.periodRate);
        EXPECT_EQ(Cents(model.payment), c.payment);
        EXPECT_EQ(static_cast<int>(k), c.rows);
        EXPECT_EQ(modelYears, c.years);
        if (!c.lastPrincipal.empty()) {
            EXPECT_EQ(Cents(last.principal), c.lastPrincipal);
            EXPECT_EQ(Cents(last.cumulativeInterest), c.cumulativeInterest);
        }
        if (!c.totalPaid.empty()) {
            EXPECT_EQ(Cents(model.totalPaid), c.totalPaid);
        }
        if (!c.savings.empty()) {
            EXPECT_EQ(modelSavings, c.savings);
        }
        EXPECT_EQ(model.owed, 0);

        // The engine agrees with the model in every stored figure and label.
        const MortgageResult r = Calc(c.loan, c.frequency, c.compounding);
        EXPECT_EQ(Difference(c.loan, model, r), "");
        EXPECT_NEAR(r.figures.discount, static_cast<double>(model.discount), 1e-15);
        EXPECT_EQ(r.labels.EndMortYear, RightJustifyValue(modelYears, 12));
    }
}

// Short loans of every compounding at rates down to 0.001 %: the payment is the annuity, to the cent, and the
// table, the total paid and the savings are the model's. (With the discount factor rounded to eight decimals,
// 1 - D of a short or low-rate loan lost most of its digits.)
TEST_F(AmortizationExact, ShortLoansPayTheAnnuity) {
    const std::pair<int, std::string_view> compoundings[] = {
        {12, MonthlyText}, {6, "    Bimonthly"}, {3, "    Quarterly"}, {2, "   Semiannual"}, {1, "       Annual"}};
    std::mt19937_64 random(23);
    std::vector<std::string> differences;
    for (int i = 0; i < 300; ++i) {
        const auto pick = [&random](std::uint64_t count) { return static_cast<std::int64_t>(random() % count); };
        const auto& [g, text] = compoundings[pick(5)];
        const Loan loan{.principalCents = 100000 + pick(199900001), // 1,000.00 to 2,000,000.00
                        .percentUnits = 10 * (1 + pick(30000)),     // 0.001 % to 30.000 %
                        .months = 1 + static_cast<int>(pick(24)),
                        .loanKind = LoanKindCode::Loan,
                        .g = g,
                        .extrasInUnits = {}};
        const std::string name = Cents(loan.principalCents * 100) + " at " +
                                 FormatPattern(Currency::FromUnits(loan.percentUnits), "0.000") + " % over " +
                                 std::to_string(loan.months) + " months, g " + std::to_string(g);
        const std::string difference = Difference(loan, Model(loan), Calc(loan, MonthlyText, text));
        if (!difference.empty()) {
            differences.push_back(name + ": " + difference);
        }
    }
    EXPECT_EQ(differences.size(), 0U) << (differences.empty() ? "" : differences.front());
}

// A table whose payments do not pay off the loan keeps the balance still owed in its last row instead of
// settling it as a last payment nobody was told of; the totals and the total paid count what the rows paid.
// 2-week payments with a 360-day year: 26 payments of twelve monthly ones a year, charged the rate of a 2-week
// period of a year of 25.71428571 such periods.
TEST_F(AmortizationExact, PaymentsThatDoNotPayOffTheLoan) {
    struct Case {
        const char* name;
        Loan loan;
        std::string_view compounding;
        bool belowInterest; // the first payment does not cover the first interest
        bool owed;          // a balance is still owed after the last payment
    };
    const Loan fifteen{.principalCents = 10000000, .percentUnits = 150000, .months = 480, .extrasInUnits = {}};
    Loan repaid = fifteen;
    repaid.extrasInUnits[2] = 90000LL * 10000;
    const std::vector<Case> cases = {
        {"100,000.00 at 15 % over 40 years", TwoWeeks(fifteen, 6, 25.71428571L), MonthlyText, true, true},
        {"1,418,879.71 at 17.2 % over 36 years, quarterly",
         TwoWeeks({.principalCents = 141887971, .percentUnits = 172000, .months = 432, .g = 3, .extrasInUnits = {}}, 6,
                  25.71428571L),
         "    Quarterly", true, true},
        // The first payment covers its interest, and the balance falls, but too slowly.
        {"100,000.00 at 10.125 % over 40 years",
         TwoWeeks({.principalCents = 10000000, .percentUnits = 101250, .months = 480, .extrasInUnits = {}}, 6,
                  25.71428571L),
         MonthlyText, false, true},
        // 90,000.00 at the start of year 2 brings the growing balance down far enough for the payments to pay it.
        {"100,000.00 at 15 % over 40 years, 90,000.00 extra in year 2", TwoWeeks(repaid, 6, 25.71428571L), MonthlyText,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactTable model = Model(c.loan);
        EXPECT_EQ(model.paymentBelowInterest, c.belowInterest);
        EXPECT_EQ(model.owed > 0, c.owed);
        if (c.owed) {
            // All the scheduled payments are made, and what is left is more than one payment.
            EXPECT_EQ(model.rows.size(), static_cast<std::size_t>(c.loan.months / 12 * 26));
            EXPECT_GE(model.finalBalance, model.payment);
            EXPECT_EQ(model.rows.back().balance, model.owed);
            EXPECT_EQ(model.rows.back().cumulativePrincipal, c.loan.principalCents * 100 - model.owed);
        }
        const MortgageResult r = Calc(c.loan, "      2 Weeks", c.compounding);
        EXPECT_EQ(Difference(c.loan, model, r), "");
    }
}

// Ordinary loans with monthly payments: the payment is the annuity formula, and the table pays the loan off in
// its term, the last row settled to a balance of exactly 0; every stored figure of the last row is the exact
// model's.
TEST_F(AmortizationExact, OrdinaryLoansPayOffToTheCent) {
    const std::int64_t principals[] = {1000,  2500,   5000,   10000,  25000,  50000,
                                       75000, 100000, 150000, 250000, 350000, 500000};
    const std::int64_t percents[] = {30000, 45000, 60000, 71250, 101250, 120000};
    const std::pair<int, std::string_view> compoundings[] = {{12, MonthlyText}, {2, "   Semiannual"}};
    int loans = 0;
    int settledRemainders = 0;
    for (const std::int64_t principal : principals) {
        for (const std::int64_t percent : percents) {
            for (int years = 1; years <= 40; ++years) {
                for (const auto& [g, text] : compoundings) {
                    const Loan loan{.principalCents = principal * 100,
                                    .percentUnits = percent,
                                    .months = years * 12,
                                    .g = g,
                                    .extrasInUnits = {}};
                    const std::string name = std::to_string(principal) + " at " + std::to_string(percent) + " over " +
                                             std::to_string(years) + ", g " + std::to_string(g);
                    const ExactTable model = Model(loan);
                    const MortgageResult r = Calc(loan, MonthlyText, text);
                    ++loans;
                    ASSERT_TRUE(r.completed) << name;
                    ASSERT_EQ(r.labels.InMonthPI, RightJustifyValue("$" + Cents(model.payment), 12)) << name;
                    ASSERT_EQ(r.dataRows, years * 12) << name;
                    const ExactRow& last = model.rows.back();
                    const int k = r.dataRows;
                    ASSERT_EQ(state.WorkTable(4, k).Units(), last.balance) << name;
                    ASSERT_EQ(state.WorkTable(5, k).Units(), last.cumulativeInterest) << name;
                    ASSERT_EQ(state.WorkTable(6, k).Units(), last.cumulativePrincipal) << name;
                    ASSERT_EQ(state.WorkTable(4, k), Currency()) << name;
                    ASSERT_EQ(state.WorkTable(6, k), Currency::FromWhole(principal)) << name;
                    ASSERT_EQ(r.figures.balanceOwed, Currency()) << name;
                    ASSERT_TRUE(r.messages.empty() && r.beforeTable.empty()) << name;
                    // A long, large loan at semiannual compounding ends a few units short before the last row is
                    // settled: the table charges the eight-decimal factor (0.00826484 at 10.125 %), a little above
                    // the monthly rate the payment is worked out from. That residue (2.01 to 6.93 for 39 of these
                    // loans) is far below one payment, and the last payment is that much larger.
                    if (model.finalBalance >= 2) {
                        EXPECT_LT(model.finalBalance, 10) << name;
                        ++settledRemainders;
                    }
                }
            }
        }
    }
    EXPECT_EQ(loans, 5760);
    EXPECT_EQ(settledRemainders, 39);
}

} // namespace
} // namespace purselane
