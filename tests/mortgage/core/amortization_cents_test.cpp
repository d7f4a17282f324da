// The amortization engine under the cent rule: every stored amount is whole cents, every row but the last
// foots (interest + principal = payment, previous balance - principal = balance), and every column adds up to
// its total. Checked against a small model in whole cents for the worked example, and by the identities on
// loans drawn from a seeded generator.

#include "app/core/text.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace purselane {
namespace {

std::int64_t Cents(Currency value) {
    return value.Units() / 100;
}

bool WholeCents(Currency value) {
    return value.Units() % 100 == 0;
}

// (a x b) / d to the nearest whole number, a tie to the even one (a x b >= 0, d > 0).
std::int64_t HalfEven(std::int64_t a, std::int64_t b, std::int64_t d) {
    const __int128 n = static_cast<__int128>(a) * b;
    __int128 q = n / d;
    const __int128 r = n % d;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) {
        q += 1;
    }
    return static_cast<std::int64_t>(q);
}

class AmortizationCents : public ::testing::Test {
protected:
    void Load(int loanKind = LoanKindCode::Mortgage) {
        state = AppState{};
        state.CurrencySymbol = "$";
        state.LoanKind = static_cast<Integer>(loanKind);
        state.FirstPaymentDate = MakeDate(2027, 1, 15);
        LoadMortgageState(state);
        state.Mode = MortgageDisplay::All;
        state.CentRounding = Flag::On;
    }

    void SetExtra(int year, Currency amount) {
        state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
        ASSERT_TRUE(SetExtraPayment(state, year, amount));
        CountExtraPayments(state);
    }

    MortgageResult Calc(std::string_view frequency = MonthlyText, std::string_view compounding = MonthlyText) {
        return CalculateMortgage(state, {std::string(compounding), std::string(frequency)}, dateForm);
    }

    // The identities of a completed All display table of K rows, whatever the loan.
    void ExpectFoots(const MortgageResult& r) {
        const Table<Currency>& t = state.WorkTable;
        const int k = r.dataRows;
        ASSERT_GT(k, 0);
        const Currency payment = Currency::FromDouble(r.figures.payment);
        ASSERT_TRUE(WholeCents(payment)) << r.figures.payment;
        std::map<int, Currency> extras; // the payment row each applied additional payment went into
        for (const AppliedExtraPayment& extra : r.applied) {
            extras[(extra.year - 1) * r.figures.paymentsPerYear + 1] = extra.amount;
        }
        Currency previous = state.InputValues(1).RoundedToCents();
        Currency interest;
        Currency principal;
        for (int row = 1; row <= k; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            for (int c = 2; c <= 6; ++c) {
                ASSERT_TRUE(WholeCents(t(c, row))) << "column " << c << ": " << t(c, row).Units();
            }
            const Currency extra = extras.count(row) != 0 ? extras[row] : Currency();
            if (row < k) {
                ASSERT_EQ(t(2, row) + t(3, row), payment + extra);
            }
            ASSERT_EQ(previous - t(3, row), t(4, row));
            interest += t(2, row);
            principal += t(3, row);
            ASSERT_EQ(t(5, row), interest);
            ASSERT_EQ(t(6, row), principal);
            previous = t(4, row);
        }
        // The last row pays what is left, or leaves the balance still owed.
        EXPECT_EQ(t(4, k), r.figures.balanceOwed);
        EXPECT_EQ(r.figures.totalPaid, interest + principal);
    }

    AppState state;
    ShortDateForm dateForm;
};

// The worked example against a model in whole cents: 917.53 a month at the factor 0.00843750, the interest
// of each month rounded half to even to the cent.
TEST_F(AmortizationCents, DefaultMortgageAgainstAWholeCentModel) {
    Load();
    const MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.labels.InMonthPI, "     $917.53");

    std::vector<std::int64_t> interest, principal, balance;
    std::int64_t b = 10000000;
    while (b > 0) {
        const std::int64_t i = HalfEven(b, 843750, 100000000);
        const std::int64_t p = std::min<std::int64_t>(91753 - i, b);
        b -= p;
        interest.push_back(i);
        principal.push_back(p);
        balance.push_back(b);
    }
    ASSERT_EQ(r.dataRows, static_cast<int>(interest.size()));
    const Table<Currency>& t = state.WorkTable;
    for (int row = 1; row <= r.dataRows; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        ASSERT_EQ(Cents(t(2, row)), interest[i]) << row;
        ASSERT_EQ(Cents(t(3, row)), principal[i]) << row;
        ASSERT_EQ(Cents(t(4, row)), balance[i]) << row;
    }
    ExpectFoots(r);
    EXPECT_EQ(r.cells[1],
              (std::array<std::string, 6>{"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}));
    const std::array<std::string, 6>& totals = r.cells[static_cast<std::size_t>(r.totalsRow)];
    EXPECT_EQ(totals[3], "$.00");
    EXPECT_EQ(totals[5], "$100,000.00");
    // The shown totals are the sums of the shown cells.
    std::int64_t shownInterest = 0;
    for (int row = 1; row <= r.dataRows; ++row) {
        shownInterest += Cents(t(2, row));
    }
    EXPECT_EQ(totals[4], "$" + FormatPattern(Currency::FromUnits(shownInterest * 100), "####,,###.00"));
}

// The yearly rows of the Annual display add up the same payments: each year's interest and principal are the
// sums of its payments, and the years foot too.
TEST_F(AmortizationCents, AnnualDisplayFootsAsThePayments) {
    Load();
    ASSERT_TRUE(Calc(" Biweekly(Acc)").completed);
    const Currency interest = state.WorkTable(5, state.CurrentIndex);
    state.Mode = MortgageDisplay::Annual;
    const MortgageResult r = Calc(" Biweekly(Acc)");
    ASSERT_TRUE(r.completed);
    const Table<Currency>& t = state.WorkTable;
    Currency previous = state.InputValues(1);
    Currency sum;
    for (int year = 1; year <= r.dataRows; ++year) {
        EXPECT_EQ(previous - t(3, year), t(4, year)) << year;
        sum += t(2, year);
        previous = t(4, year);
    }
    EXPECT_EQ(sum, interest);
    EXPECT_EQ(t(5, r.dataRows), interest);
    EXPECT_EQ(t(6, r.dataRows), state.InputValues(1));
}

// An additional payment goes into the first payment of its year, rounded to the cent as every amount is.
TEST_F(AmortizationCents, AdditionalPaymentInWholeCents) {
    Load();
    SetExtra(2, Currency::FromUnits(50000055)); // 5,000.0055
    const MortgageResult r = Calc();
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.applied.size(), 1U);
    EXPECT_EQ(r.applied[0].amount, Currency::FromUnits(50000100));
    EXPECT_EQ(state.ReportPages(1), "Additional  Payments     Applied\r\n\r\n"
                                    " Year     2              5,000.01\r\n");
    ExpectFoots(r);
}

// Loans and mortgages drawn at random: every frequency and compounding, days in the year, additional payments,
// rates up to 30 % with three decimals, principals with cents.
TEST_F(AmortizationCents, RandomLoansFootToTheCent) {
    std::mt19937 random(20260126);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int owed = 0;
    for (int i = 0; i < 400; ++i) {
        const bool loan = pick(0, 3) == 0;
        Load(loan ? LoanKindCode::Loan : LoanKindCode::Mortgage);
        state.InputValues(1) = Currency::FromUnits(static_cast<std::int64_t>(pick(100000, 100000000)) * 100);
        state.InputValues(2) = Currency::FromUnits(static_cast<std::int64_t>(pick(1, 30000)) * 10);
        state.InputValues(3) = loan ? LoanYearsFromMonths(pick(1, 480)) : Currency::FromWhole(pick(1, 40));
        ApplyDaysChoice(state, pick(0, 6));
        const int years = ExtraPaymentYearsOf(state);
        if (years >= 1 && pick(0, 2) == 0) {
            SetExtra(pick(1, years), Currency::FromUnits(static_cast<std::int64_t>(pick(1, 2000000)) * 100));
        }
        const std::string_view frequency = FrequencyChoices[static_cast<std::size_t>(pick(0, 5))].text;
        const std::string_view compounding = CompoundingChoices[static_cast<std::size_t>(pick(0, 4))].text;
        SCOPED_TRACE(std::to_string(i) + ": " + FormatPattern(state.InputValues(1), "0.00") + " at " +
                     FormatPattern(state.InputValues(2), "0.000") + " % over " +
                     FormatPattern(state.InputValues(3), "0.0000") + " years," + std::string(frequency) + "," +
                     std::string(compounding));
        const MortgageResult r = Calc(frequency, compounding);
        ASSERT_TRUE(r.completed) << (r.messages.empty() ? "" : r.messages.back().text);
        ExpectFoots(r);
        if (HasFatalFailure()) {
            return;
        }
        owed += r.figures.balanceOwed > Currency() ? 1 : 0;
    }
    // Both endings were met: tables that pay the loan off, and some that leave a balance owed.
    EXPECT_GT(owed, 0);
    EXPECT_LT(owed, 400);
}

// A payment below the first interest (2-week payments at the rate of a 360-day year's 2 weeks): the balance
// grows in whole cents, every row foots, and what is left after the last payment stays owed.
TEST_F(AmortizationCents, BalanceOwedStaysOwed) {
    Load();
    state.InputValues(2) = Currency::FromWhole(15);
    state.InputValues(3) = Currency::FromWhole(40);
    ApplyDaysChoice(state, DaysChoiceCode::Days360);
    const MortgageResult r = Calc("      2 Weeks");
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.figures.paymentBelowInterest);
    EXPECT_EQ(r.dataRows, 40 * 26);
    EXPECT_GT(r.figures.balanceOwed, state.InputValues(1));
    ExpectFoots(r);
}

} // namespace
} // namespace purselane
