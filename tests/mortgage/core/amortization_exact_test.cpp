// The amortization engine against a model of the same formulas computed exactly: the typed rate as a decimal
// fraction, the balance as a count of 10^-12, every rounding to currency done on whole numbers. Powers run in
// long double by the identity D = (1 + m)^(-12 T); with monthly compounding the payment is an exact fraction.

#include "app/core/text.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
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
    std::int64_t principal;    // whole currency
    std::int64_t percentUnits; // the typed percentage in ten-thousandths (10.125 % = 101250)
    int years;
    int g = 12;                                // compoundings a year
    int perYear = 12;                          // payments a year
    long double periods = 12;                  // periods a year for the rate
    int times = 1, by = 1;                     // the payment as a part of the monthly one
    int group = 1;                             // 1 monthly, 2, 4
    std::map<int, std::int64_t> extrasInUnits; // year -> amount in ten-thousandths
};

struct ExactRow {
    std::int64_t interest, principal, balance, cumulativeInterest, cumulativePrincipal; // ten-thousandths
};

struct ExactTable {
    std::int64_t monthly8 = 0, period8 = 0, discount8 = 0; // the eight-decimal factors, 10^-8
    long double payment = 0;                               // A
    long double baseTotal = 0;                             // 12 T x M
    std::vector<ExactRow> rows;                            // rows[0] is payment 1
    long double finalBalance = 0;
    std::int64_t totalPaid = 0; // ten-thousandths
};

std::int64_t ToCurrencyUnits(Big micro) {
    return static_cast<std::int64_t>(HalfEven(micro, PerCurrency));
}

ExactTable Model(const Loan& loan) {
    ExactTable out;
    const long double r = static_cast<long double>(loan.percentUnits) / 1e6L;
    const long double lnL = std::log1p(r / loan.g);
    const long double m = std::expm1(lnL * loan.g / 12.0L);
    const long double p = std::expm1(lnL * loan.g / loan.periods);
    out.monthly8 = Eight(m);
    out.period8 = Eight(p);
    out.discount8 = Eight(std::exp(-12.0L * loan.years * std::log1p(m)));
    const Big oneLessD = Pow10(8) - out.discount8;

    // A in 10^-12, and M for the base total.
    Big paymentMicro = 0;
    long double monthly = 0;
    if (loan.g == 12) {
        // m = percent / 1200 exactly: A = P x percentUnits / (12 x 10^6) x times / by / ((10^8 - D8) / 10^8).
        const Big numerator = Big(loan.principal) * loan.percentUnits * loan.times * Pow10(8) * Micro;
        const Big denominator = Big(12) * 1000000 * loan.by * oneLessD;
        paymentMicro = HalfEven(numerator, denominator);
        monthly = static_cast<long double>(HalfEven(Big(loan.principal) * loan.percentUnits * Pow10(8) * Micro,
                                                    Big(12) * 1000000 * oneLessD)) /
                  static_cast<long double>(Micro);
    } else {
        const long double d = static_cast<long double>(out.discount8) / 1e8L;
        monthly = static_cast<long double>(loan.principal) * m / (1 - d);
        paymentMicro = static_cast<Big>(std::llround(monthly * loan.times / loan.by * 1e12L));
    }
    out.payment = static_cast<long double>(paymentMicro) / static_cast<long double>(Micro);
    out.baseTotal = loan.years * 12.0L * monthly;

    const std::int64_t rate8 = loan.group == 1 ? out.monthly8 : out.period8;
    const int perYearScheduled = loan.group == 1 ? 12 : (loan.group == 2 ? 26 : 52);
    const int scheduled = perYearScheduled * loan.years;
    const auto interestOn = [&](Big balance) {
        return HalfEven(Big(ToCurrencyUnits(balance)) * rate8, Pow10(8)) * PerCurrency;
    };

    Big balance = Big(loan.principal) * Micro;
    Big interest = interestOn(balance);
    Big principal = paymentMicro - interest;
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
    // The last payment clears what is left, an overpayment or a remainder alike.
    if (!out.rows.empty()) {
        const std::size_t k = out.rows.size() - 1;
        const std::int64_t previousBalance = k == 0 ? loan.principal * 10000 : out.rows[k - 1].balance;
        const std::int64_t previousInterest = k == 0 ? 0 : out.rows[k - 1].cumulativeInterest;
        ExactRow& last = out.rows[k];
        last.principal = previousBalance;
        last.cumulativeInterest = last.interest + previousInterest;
        last.cumulativePrincipal = last.balance + last.cumulativePrincipal;
        last.balance = previousBalance - last.principal;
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
        state.LoanKind = 1;
        LoadMortgageState(state);
        state.Mode = 2;
    }

    MortgageResult Calc(const Loan& loan, std::string_view frequency, std::string_view compounding) {
        state.InputValues(1) = Currency::FromWhole(loan.principal);
        state.InputValues(2) = Currency::FromUnits(loan.percentUnits);
        state.InputValues(3) = Currency::FromWhole(loan.years);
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

    AppState state;
};

Loan DefaultMortgage() {
    return {.principal = 100000, .percentUnits = 101250, .years = 25, .extrasInUnits = {}};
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
    const std::vector<Case> cases = {
        // The interest of each row is rounded to currency: the cumulative interest comes to 175,258.2052.
        {"default mortgage", DefaultMortgage(), MonthlyText, MonthlyText, "0.08040885", "0.0084375", "917.53", 300,
         "25.00", "909.86", "175,258.21", "275,258.21", ".00"},
        {"biweekly accelerated", biweekly, " Biweekly(Acc)", MonthlyText, "0.08040885", "0.00387476", "458.76", 482,
         "18.54", "", "", "220,861.74", "54,396.46"},
        {"5,000 extra in year 2", extra, MonthlyText, MonthlyText, "0.08040885", "0.0084375", "917.53", 251, "20.92",
         "", "", "", "40,194.24"},
        {"semiannual compounding", semiannual, MonthlyText, "   Semiannual", "", "0.00826484", "902.91", 300, "25.00",
         "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactTable model = Model(c.loan);
        const auto k = model.rows.size();
        const ExactRow& last = model.rows.back();
        const std::string modelYears = FormatPattern(static_cast<double>(k) / c.loan.perYear, "###.00");
        long double savings = model.baseTotal - static_cast<long double>(model.totalPaid) / 1e4L;
        const std::string modelSavings = savings < 10 ? ".00" : Cents(savings);
        // The model agrees with the figures written down.
        if (!c.discount.empty()) {
            EXPECT_EQ(Factor(model.discount8), c.discount);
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

        // The engine agrees with the model in every stored figure and label.
        const MortgageResult r = Calc(c.loan, c.frequency, c.compounding);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(Factor(Eight(r.figures.discount)), Factor(model.discount8));
        EXPECT_EQ(r.labels.PeriodicR, Factor(c.loan.group == 1 ? model.monthly8 : model.period8));
        EXPECT_EQ(r.labels.InMonthPI, RightJustifyValue("$" + Cents(model.payment), 12));
        ASSERT_EQ(r.dataRows, static_cast<int>(k));
        EXPECT_EQ(r.labels.EndMortYear, RightJustifyValue(modelYears, 12));
        for (std::size_t i = 0; i < k; ++i) {
            const ExactRow& row = model.rows[i];
            const int n = static_cast<int>(i) + 1;
            ASSERT_EQ((std::array<std::int64_t, 5>{state.WorkTable(2, n).Units(), state.WorkTable(3, n).Units(),
                                                   state.WorkTable(4, n).Units(), state.WorkTable(5, n).Units(),
                                                   state.WorkTable(6, n).Units()}),
                      (std::array<std::int64_t, 5>{row.interest, row.principal, row.balance, row.cumulativeInterest,
                                                   row.cumulativePrincipal}))
                << "row " << n;
        }
        EXPECT_EQ(r.labels.AllPayments, RightJustifyValue("$" + Cents(model.totalPaid), 12));
        EXPECT_EQ(r.labels.TotSavd, RightJustifyValue("$" + modelSavings, 12));
    }
}

// Ordinary loans with monthly payments: the payment is the annuity formula with the eight-decimal discount
// factor, and the table pays the loan off in its term, the last row settled to a balance of exactly 0; every
// stored figure of the last row is the exact model's.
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
                    const Loan loan{.principal = principal, .percentUnits = percent, .years = years, .g = g, .extrasInUnits = {}};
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
                    // A long, large loan at semiannual compounding ends a few units short before the last row is
                    // settled: the table charges the eight-decimal factor (0.00826484 at 10.125 %), a little above
                    // the monthly rate the payment is worked out from. The last payment is then that much larger.
                    if (model.finalBalance >= 2) {
                        EXPECT_LT(model.finalBalance, 10) << name;
                        ++settledRemainders;
                    }
                }
            }
        }
    }
    EXPECT_EQ(loans, 5760);
    EXPECT_EQ(settledRemainders, 38);
}

} // namespace
} // namespace purselane
