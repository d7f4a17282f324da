/*
 * Checks the retirement projection in both withdrawal forms, a yearly percentage of the value or a
 * fixed monthly amount, against a separate integer model and hand-worked figures. A test fills the
 * input slots of one shared AppState through the fixture, runs CalculateRetirement, and compares
 * the returned grid texts, the WorkTable in that state and the fields the graph reads. The order
 * inside the fixture matters: choosing the withdrawal form puts defaults into the slots, so the
 * inputs are written after it. The remaining tests cover what loading and switching the choice
 * leave behind, refused inputs that must leave earlier results alone, and the monthly rate and
 * month count on their own.
 */
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "graph/core/graph_data.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace purselane {
namespace {

// An independent model of the projection in whole ten-thousandths, as a decimal calculator would work it out:
// typed percentages are exact (percent x 10,000 units), floors and roundings as the window states them.
struct ModelRow {
    std::int64_t interest, withdrawn, value;
};
// Totals are sums of the stored rows, while last is the value shown in the totals row: the final
// year's value, or 0 when there are no years or the capital was paid out.
struct Model {
    std::vector<ModelRow> rows;
    std::int64_t totalInterest = 0, totalWithdrawn = 0, last = 0;
};

// Rounds down, not toward zero, for a positive b. C++ division truncates, so a negative quotient
// with a remainder needs one more step down: -7 / 2 gives -3 with remainder -1, and becomes -4.
std::int64_t Floor(__int128 a, __int128 b) {
    __int128 q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return static_cast<std::int64_t>(q);
}
// Rounds to the nearest integer, with ties going to the even one: 5 / 2 stays 2, 7 / 2 becomes 4.
// It expects a non-negative a and a positive b, because the remainder is compared with half of b
// as a positive number.
std::int64_t HalfEven(__int128 a, __int128 b) {
    __int128 q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 != 0)) {
        ++q;
    }
    return static_cast<std::int64_t>(q);
}

// value, rates and amounts in ten-thousandths (a percent of 20 is 200,000).
Model PercentageModel(std::int64_t v, std::int64_t rate, std::int64_t drawn, int years) {
    Model m;
    for (int a = 1; a <= years; ++a) {
        // v times a percent in ten-thousandths is 1,000,000 times the amount in units, so dividing
        // by 100,000,000 gives whole cents. Multiplying by 100 returns to units and 5 adds half a
        // tenth of a cent. With 100,000.00 at 15 %: 1,000,000,000 x 150,000 / 100,000,000 =
        // 1,500,000 cents, stored as 150,000,005, or 15,000.0005. The 128-bit product leaves room
        // for values far above that.
        const std::int64_t w = Floor(static_cast<__int128>(v) * drawn, 100'000'000) * 100 + 5;
        // The new value comes straight from the old one and the net rate, not from w and i, so
        // their roundings do not enter it. At 20 % less 15 % the factor is 1,050,000, and
        // 100,000.00 becomes 105,000.0005. That extra 5 is carried into the next year's product.
        const std::int64_t next = Floor(static_cast<__int128>(v) * (1'000'000 + rate - drawn), 100'000'000) * 100 + 5;
        // Interest keeps all four decimals and gets no added 5, unlike the two amounts above it.
        const std::int64_t i = HalfEven(static_cast<__int128>(v) * rate, 1'000'000);
        m.rows.push_back({i, w, next});
        m.totalInterest += i;
        m.totalWithdrawn += w;
        v = next;
    }
    m.last = years > 0 ? v : 0;
    return m;
}

// Works month by month, then adds a shortened last year when the capital runs out before year 50.
// It needs a monthly amount above zero, since the last year divides by it.
Model FixedModel(std::int64_t v, double ratePercent, std::int64_t monthly) {
    Model m;
    // The monthly rate is the twelfth root of the yearly growth, cut to four decimals before use.
    // For 10 % the root gives about 0.00797, so mu is 80, or 0.0080; for 20 % it is 153.
    const std::int64_t mu = std::llrint((std::pow(1 + ratePercent / 100, 1.0 / 12) - 1) * 10000);
    const std::int64_t a = 12 * monthly;
    // Interest is taken on the value before the month's withdrawal. With 100,000.00 at 0.0080 and
    // 1,000.00 a month, i is 800.00 and v falls to 99,800.00.
    auto step = [&](std::int64_t& yearInterest) {
        const std::int64_t i = HalfEven(static_cast<__int128>(v) * mu, 10000);
        v += i - monthly;
        yearInterest += i;
    };
    int b = 0;
    // The first year runs whatever the value is, so a capital of exactly twelve withdrawals still
    // gets a full row. Later years need v strictly above a year's withdrawals; a value equal to
    // them goes to the shortened last year and pays out twelve months there.
    do {
        ++b;
        std::int64_t yi = 0;
        for (int k = 0; k < 12; ++k) {
            step(yi);
        }
        m.rows.push_back({yi, a, v});
        m.totalInterest += yi;
        m.totalWithdrawn += a;
    } while (b < 50 && v > a);
    m.last = v;
    if (b < 50) {
        // Kept before stepping, because step changes v while both the month count and the amount
        // paid out rest on the value at the start of the year.
        const std::int64_t rest = v;
        std::int64_t yi = 0;
        // Only whole months earn interest: 9,558.44 at 1,000.00 a month gives 9 steps. The
        // remainder and the interest then leave together, so the row withdraws 9,558.44 + 417.21 =
        // 9,975.65 and ends at zero.
        for (std::int64_t k = 0; k < rest / monthly; ++k) {
            step(yi);
        }
        m.rows.push_back({yi, rest + yi, 0});
        m.totalInterest += yi;
        m.totalWithdrawn += rest + yi;
        m.last = 0;
    }
    return m;
}

// The default pattern has no digit forced before the point, so zero shows as ".00" in year rows.
// The totals pass a pattern ending in "0.00" and show "0.00".
std::string Shown(std::int64_t units, const char* pattern = "####,,###.00") {
    return FormatPattern(Currency::FromUnits(units), pattern);
}

Currency Money(double value) {
    return Currency::FromDouble(value);
}

// Each test gets its own state, but calls to the helpers within one test share it, so a later
// calculation runs over what the earlier one left.
class RetirementTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.CurrencySymbol = "$";
        LoadRetirementState(state);
    }
    RetirementResult Percentage(double value, double rate, double drawn, double years) {
        // Has to come before the inputs: this setup puts 8 % and 20 years back into slots 3 and 4
        // and would overwrite them.
        SetUpWithdrawalChoice(state, WithdrawalChoice::Percentage);
        state.InputValues(1) = Money(value);
        state.InputValues(2) = Money(rate);
        state.InputValues(3) = Money(drawn);
        state.InputValues(4) = Money(years);
        return CalculateRetirement(state);
    }
    RetirementResult Fixed(double value, double rate, double monthly) {
        // This setup also writes an example value of 100,000 and a monthly 1,000, so the case's
        // own figures go in afterwards. Slot 4 is left alone, as this choice does not use the
        // years.
        SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
        state.InputValues(1) = Money(value);
        state.InputValues(2) = Money(rate);
        state.InputValues(3) = Money(monthly);
        return CalculateRetirement(state);
    }
    // Every year row and the totals row against the model, as the grid shows them.
    void ExpectRowsOf(const RetirementResult& r, const Model& m) {
        const int n = static_cast<int>(m.rows.size());
        // A failed ASSERT leaves only this helper, not the calling test. It is needed here because
        // the rows below are indexed by n.
        ASSERT_EQ(r.years, n);
        ASSERT_EQ(static_cast<int>(r.cells.size()), r.gridRows);
        for (int i = 1; i <= n; ++i) {
            const ModelRow& row = m.rows[static_cast<std::size_t>(i - 1)];
            const std::array<std::string, 4> expected{std::to_string(i), Shown(row.interest), Shown(row.withdrawn),
                                                      Shown(row.value)};
            EXPECT_EQ(r.cells[static_cast<std::size_t>(i)], expected) << "year " << i;
            // The texts show cents only; comparing units also catches a difference in the third
            // and fourth decimals, which would grow over later years.
            EXPECT_EQ(state.WorkTable(4, i).Units(), row.value) << "year " << i;
        }
        // The grid keeps an empty row between the last year and the totals, so the totals are at n
        // + 2. The WorkTable has no such gap and holds them at n + 1, with the number of years in
        // column 1.
        EXPECT_EQ(r.cells[static_cast<std::size_t>(n) + 1], (std::array<std::string, 4>{}));
        EXPECT_EQ(r.totalsRow, n + 2);
        const std::array<std::string, 4> totals{"Total:", "$" + Shown(m.totalInterest, "####,,##0.00"),
                                                "$" + Shown(m.totalWithdrawn, "####,,##0.00"),
                                                "$" + Shown(m.last, "####,,##0.00")};
        EXPECT_EQ(r.cells[static_cast<std::size_t>(n) + 2], totals);
        EXPECT_EQ(state.WorkTable(1, n + 1), Currency::FromWhole(n));
        EXPECT_EQ(state.RowCount, n);
        EXPECT_EQ(state.InputDialogText, " " + std::to_string(n));
    }

    AppState state;
};

TEST_F(RetirementTest, LoadShowsThePercentageExampleAndEachChoicePutsBackItsDefaults) {
    AppState fresh;
    fresh.CurrencySymbol = "$";
    const RetirementLoad load = LoadRetirementState(fresh);
    EXPECT_EQ(load.investText, "  $500,000.00");
    EXPECT_EQ(load.rateText, "         10.00%");
    const WithdrawalChoiceSetup percentage = SetUpWithdrawalChoice(fresh, WithdrawalChoice::Percentage);
    EXPECT_EQ(percentage.label4, " Annual Income Withdrawn  as a (%) of Current Value.");
    EXPECT_TRUE(percentage.termShown);
    // The percentage setup offers no text for the investment and so leaves it as it stands; the
    // fixed amount setup below does supply one.
    EXPECT_FALSE(percentage.investText);
    EXPECT_EQ(percentage.rateDrawnText, "          8.00%");
    EXPECT_EQ(percentage.termText, "               20");
    EXPECT_EQ(percentage.rateDrawnList, (std::vector<std::string_view>{"10", "12.5", "15", "17.5", "20"}));
    EXPECT_EQ(percentage.termList, (std::vector<std::string_view>{"10", "15", "20", "25", "30"}));
    EXPECT_EQ(fresh.Mode, RetireChoice::Percentage);
    EXPECT_EQ(fresh.RowCount, 0);
    EXPECT_EQ(fresh.WorkTable.Upper(2), 362);
    EXPECT_EQ(RetireGridSetup().rows, 25);

    // A rate other than the loaded 10 % and a raised dirty flag make it visible which of the two
    // the switch keeps and which it clears.
    fresh.InputValues(2) = Money(12.5);
    fresh.FieldDirty = Flag::On;
    const WithdrawalChoiceSetup fixed = SetUpWithdrawalChoice(fresh, WithdrawalChoice::FixedAmount);
    EXPECT_EQ(fixed.label4, " Monthly Amount of Cash     Withdrawn.");
    EXPECT_FALSE(fixed.termShown);
    EXPECT_EQ(fixed.investText, "  $100,000.00");
    EXPECT_EQ(fixed.rateDrawnText, "    $1,000.00");
    EXPECT_EQ(fixed.termText, "");
    EXPECT_TRUE(fixed.termList.empty());
    EXPECT_EQ(fixed.rateDrawnList, (std::vector<std::string_view>{"1000", "2000", "3000", "4000"}));
    // With no term shown, the rule picked by this variant leads from the amount drawn directly to
    // RCalc.
    EXPECT_EQ(FieldRuleFor("RetireCalc", "InRateDrawn", fixed.rateDrawnVariant).successor, "RCalc");
    EXPECT_EQ(fresh.Mode, RetireChoice::FixedAmount);
    EXPECT_EQ(fresh.FieldDirty, Flag::Off);
    EXPECT_EQ(fresh.InputValues(2), Money(12.5)) << "the rate is kept";
    EXPECT_EQ(fresh.InputValues(4), Money(20)) << "the years are kept, unused";

    // Back to Percentage: slots 3 and 4 return to 8 % and 20 years; the value and rate stay as they are.
    SetUpWithdrawalChoice(fresh, WithdrawalChoice::Percentage);
    // 100,000 is what the fixed amount setup wrote. Switching back does not return to the 500,000
    // shown at load.
    EXPECT_EQ(fresh.InputValues(1), Money(100000));
    EXPECT_EQ(fresh.InputValues(2), Money(12.5));
    EXPECT_EQ(fresh.InputValues(3), Money(8));
    EXPECT_EQ(fresh.Mode, RetireChoice::Percentage);
}

TEST_F(RetirementTest, TwentyPercentTakingFifteenGrowsIncomeAndValueByFivePercent) {
    const RetirementResult r = Percentage(100000, 20, 15, 25);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.cells[1], (std::array<std::string, 4>{"1", "20,000.00", "15,000.00", "105,000.00"}));
    // Year 3 starts from 100,000 x 1.05 x 1.05 = 110,250: 20 % of it is 22,050.00, 15 % is
    // 16,537.50, and 105 % is 115,762.50.
    EXPECT_EQ(r.cells[3], (std::array<std::string, 4>{"3", "22,050.00", "16,537.50", "115,762.50"}));
    ExpectRowsOf(r, PercentageModel(1'000'000'000, 200'000, 150'000, 25));
    // Four rows more than the years. Shorter plans keep the 25 rows of the empty grid, as the
    // 17-year and zero-year tests show.
    EXPECT_EQ(r.gridRows, 29);
    EXPECT_EQ(r.totalsRow, 27);
    EXPECT_EQ(r.cells[27][0], "Total:");
    for (int i = 2; i <= 25; ++i) {
        // Each year 5 % more than the year before, give or take the cent the floor cuts.
        EXPECT_NEAR(state.WorkTable(4, i).ToDouble(), state.WorkTable(4, i - 1).ToDouble() * 1.05, 0.01);
        EXPECT_NEAR(state.WorkTable(3, i).ToDouble(), state.WorkTable(3, i - 1).ToDouble() * 1.05, 0.01);
    }
    EXPECT_EQ(state.GraphSource, GraphSourceCode::RetirePercentage);
    EXPECT_EQ(state.GraphTitle, "Retirement value at end of each Year");
}

TEST_F(RetirementTest, TypedRatesAreExact) {
    // 12 % less 8 % is 4 % exactly: the value after year 1 is 104,000.00 and the half-tenth of a cent.
    RetirementResult r = Percentage(100000, 12, 8, 2);
    ASSERT_TRUE(r.completed);
    // The product is floored to cents, so a net rate a hair below 4 % from binary fractions would
    // show 103,999.99 here.
    EXPECT_EQ(r.cells[1][3], "104,000.00");
    EXPECT_EQ(state.WorkTable(4, 1), Money(104000.0005));
    EXPECT_EQ(state.WorkTable(3, 1), Money(8000.0005));

    // Growth equal to the withdrawal keeps the value, however many years.
    r = Percentage(1000, 3, 3, 50);
    ASSERT_TRUE(r.completed);
    // The floor drops the 0.0005 carried in and the step adds it again, so 1,000.0005 reproduces
    // itself. An error of one cent in any year would stay and add up.
    for (int i = 1; i <= 50; ++i) {
        ASSERT_EQ(r.cells[static_cast<std::size_t>(i)][3], "1,000.00") << "year " << i;
        ASSERT_EQ(state.WorkTable(4, i), Money(1000.0005)) << "year " << i;
    }
    ExpectRowsOf(r, PercentageModel(10'000'000, 30'000, 30'000, 50));

    // A rate with more decimals than currency holds is not rounded before it multiplies.
    r = Percentage(100000, 12.345, 8.005, 3);
    ASSERT_TRUE(r.completed);
    // 12.345 % as a fraction is 0.12345, one decimal more than currency holds. Rounded to 0.1234
    // first, it would give 12,340.00.
    EXPECT_EQ(r.cells[1][1], "12,345.00");
    ExpectRowsOf(r, PercentageModel(1'000'000'000, 123'450, 80'050, 3));
}

TEST_F(RetirementTest, NoYearsShowsTheTotalsRowOfZerosAndLeavesNothingToGraph) {
    // A completed run that leaves 25 rows in the state, so the zero row count below has to come
    // from the later calls.
    const RetirementResult refused = Percentage(100000, 20, 15, 25);
    ASSERT_TRUE(refused.completed);
    const FieldRule& term = FieldRuleFor("RetireCalc", "InTerm");
    for (const char* typed : {"0", ""}) {
        SCOPED_TRACE(std::string("term \"") + typed + "\"");
        // The term passes through its field rule as typed text would, which shows that an empty
        // field counts as zero years, like "0".
        const RetirementResult r = Percentage(100000, 20, 15, FieldValue(term, typed, "$")->ToDouble());
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.years, 0);
        EXPECT_EQ(r.gridRows, 25);
        EXPECT_EQ(r.cells[1], (std::array<std::string, 4>{}));
        // With n = 0 the usual layout still holds: the empty row is at 1 and the totals are at 2.
        EXPECT_EQ(r.cells[2], (std::array<std::string, 4>{"Total:", "$0.00", "$0.00", "$0.00"}));
        EXPECT_EQ(state.RowCount, 0);
    }
}

// One input set and its outcome. drawn is a percent or a monthly amount depending on choice, and
// years is not used for a fixed amount.
struct Refusal {
    const char* name;
    WithdrawalChoice choice;
    double value, rate, drawn, years;
    std::optional<RetirementMessage> message; // nullopt: accepted
};

TEST_F(RetirementTest, WithdrawalsAboveTheValueAndBrokenInputsAreRefusedWithNothingWritten) {
    // The limits are strict: 12 x 1,000 may equal the value but not pass it. The out-of-range
    // cases follow from a 64-bit count of ten-thousandths, which ends near 922 trillion: 900
    // trillion at 0.0080 a month passes it in the fourth month, and 900 billion times 9,000,000
    // passes it at once. At -900 % the yearly factor is -8, whose twelfth root is not a real
    // number.
    const Refusal cases[] = {
        {"twelve months equal to the value", WithdrawalChoice::FixedAmount, 12000, 10, 1000, 0, std::nullopt},
        {"twelve months a cent above the value", WithdrawalChoice::FixedAmount, 11999.99, 10, 1000, 0,
         RetireSavingsMessage},
        {"above 100 %", WithdrawalChoice::Percentage, 100000, 10, 100.01, 20, RetireSavingsMessage},
        // The withdrawal's half-tenth of a cent makes 100 % of whole cents exceed the value.
        {"exactly 100 %", WithdrawalChoice::Percentage, 100000, 10, 100, 20, RetireSavingsMessage},
        {"51 years", WithdrawalChoice::Percentage, 100000, 10, 8, 51, RetireYearsLimit},
        {"50 years", WithdrawalChoice::Percentage, 100000, 10, 8, 50, std::nullopt},
        {"value and monthly amount both 0", WithdrawalChoice::FixedAmount, 0, 10, 0, 0, WrongEntryMessage()},
        {"a value leaving the money range", WithdrawalChoice::FixedAmount, 900'000'000'000'000, 10, 0, 0,
         WrongEntryMessage()},
        {"a growth rate leaving the money range", WithdrawalChoice::Percentage, 900'000'000'000, 900'000'000, 8, 2,
         WrongEntryMessage()},
        {"a monthly rate that is no number", WithdrawalChoice::FixedAmount, 100000, -900, 1000, 0, WrongEntryMessage()},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for every case, since an accepted case writes its own table. The -7 and the
        // graph source 9 serve as marks: if a refused calculation wrote before its checks were
        // finished, one of them would be gone.
        state.WorkTable.Allocate2(5, 362);
        for (int row = 0; row <= 362; ++row) {
            state.WorkTable(4, row) = Money(-7);
        }
        state.GraphSource = 9;
        const RetirementResult r = c.choice == WithdrawalChoice::Percentage
                                       ? Percentage(c.value, c.rate, c.drawn, c.years)
                                       : Fixed(c.value, c.rate, c.drawn);
        if (!c.message) {
            EXPECT_TRUE(r.completed);
            EXPECT_TRUE(r.messages.empty());
            EXPECT_GT(state.RowCount, 0);
            continue;
        }
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.messages, std::vector<RetirementMessage>{*c.message});
        EXPECT_TRUE(r.cells.empty());
        EXPECT_EQ(state.RowCount, 0);
        EXPECT_EQ(state.GraphSource, 9);
        for (int row = 0; row <= 362; ++row) {
            ASSERT_EQ(state.WorkTable(4, row), Money(-7)) << "row " << row;
        }
    }
}

TEST_F(RetirementTest, FixedAmountRunsOutInYearSeventeen) {
    const RetirementResult r = Fixed(100000, 10, 1000);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[1], (std::array<std::string, 4>{"1", "9,491.53", "12,000.00", "97,491.53"}));
    EXPECT_EQ(r.cells[16][3], "9,558.44");
    EXPECT_EQ(r.cells[17], (std::array<std::string, 4>{"17", "417.21", "9,975.65", ".00"}));
    // All the capital has gone out, so the withdrawals equal it plus the interest: 100,000.00 +
    // 101,975.65 = 201,975.65.
    EXPECT_EQ(r.cells[19], (std::array<std::string, 4>{"Total:", "$101,975.65", "$201,975.65", "$0.00"}));
    EXPECT_EQ(r.gridRows, 25);
    ExpectRowsOf(r, FixedModel(1'000'000'000, 10, 10'000'000));
    EXPECT_EQ(state.GraphSource, GraphSourceCode::RetireFixed);
    EXPECT_EQ(state.GraphTitle, "Retirement value at start of each Year");
    EXPECT_EQ(state.InputDialogText, " 17");
}

TEST_F(RetirementTest, FixedAmountCoveredByTheInterestRunsFiftyYears) {
    // The first month earns 100,000 x 0.0153 = 1,530 against 1,000 withdrawn, so the capital grows
    // and only the 50-year limit ends the run.
    const RetirementResult r = Fixed(100000, 20, 1000);
    ASSERT_TRUE(r.completed);
    const Model m = FixedModel(1'000'000'000, 20, 10'000'000);
    ASSERT_EQ(m.rows.size(), 50u);
    ExpectRowsOf(r, m);
    EXPECT_EQ(r.gridRows, 54);
    EXPECT_EQ(state.WorkTable(4, 51).Units(), m.rows.back().value) << "the value after year 50 in the totals";
    EXPECT_GT(state.WorkTable(4, 50), Money(100000));
}

TEST_F(RetirementTest, FixedAmountStopsAfterYearFiftyEvenWithLessThanAYearLeft) {
    // 806.20 a month leaves 8,385.93 after year 50, less than a year's 9,674.40: it stays in row 50 and the totals.
    const RetirementResult r = Fixed(100000, 10, 806.20);
    ASSERT_TRUE(r.completed);
    const Model m = FixedModel(1'000'000'000, 10, 8'062'000);
    ASSERT_EQ(m.rows.size(), 50u);
    ExpectRowsOf(r, m);
    EXPECT_EQ(r.cells[50][3], "8,385.93");
    EXPECT_EQ(r.cells[52][3], "$8,385.93");
    EXPECT_EQ(state.WorkTable(4, 51), Money(8385.9287));
}

TEST_F(RetirementTest, TheGraphWindowDrawsBothChoicesFromTheTable) {
    Fixed(100000, 10, 1000);
    GraphDrawing d = LoadGraph(state, 0);
    ASSERT_EQ(d.values.size(), 17u);
    EXPECT_EQ(d.title, "Retirement value at start of each Year");
    EXPECT_EQ(d.texts.front(), "1");
    EXPECT_EQ(d.texts.back(), "17");
    // The capital, then each year's end as the next year's start.
    EXPECT_EQ(d.values[0], 100000);
    EXPECT_EQ(d.values[1], 97491.5326);
    // For a fixed amount, point i is the end of year i, with the capital as point 0, so the zero
    // at the end of year 17 is not drawn. For a percentage, point i is the end of year i + 1 and
    // the capital is left out.
    EXPECT_EQ(d.values[16], state.WorkTable(4, 16).ToDouble());

    // Run on the same state, so the graph has to follow the new source and not keep the earlier 17
    // points.
    Percentage(100000, 20, 15, 25);
    d = LoadGraph(state, 0);
    ASSERT_EQ(d.values.size(), 25u);
    EXPECT_EQ(d.title, "Retirement value at end of each Year");
    EXPECT_EQ(d.values[0], 105000.0005);
    EXPECT_EQ(d.values[24], state.WorkTable(4, 25).ToDouble());
    EXPECT_EQ(OpenerWindow(state.GraphSource), "RetireCalc");
}

TEST(RetirementSteps, MonthlyRateAndLastYearMonths) {
    EXPECT_EQ(MonthlyGrowthRate(Money(10)), Money(0.008));
    EXPECT_EQ(MonthlyGrowthRate(Money(20)), Money(0.0153));
    EXPECT_EQ(MonthlyGrowthRate(Money(0)), Currency());
    // Whole months only, cut and not rounded: 9.558 gives 9. Twelve is the highest count accepted;
    // 13 throws, as does zero divided by zero.
    EXPECT_EQ(MonthsPaidOut(Money(9558.4429), Money(1000)), 9);
    EXPECT_EQ(MonthsPaidOut(Money(12000), Money(1000)), 12);
    EXPECT_EQ(MonthsPaidOut(Money(999.99), Money(1000)), 0);
    EXPECT_THROW(MonthsPaidOut(Currency(), Currency()), RuntimeFailure);
    EXPECT_THROW(MonthsPaidOut(Money(13000), Money(1000)), RuntimeFailure);
    // -200 % makes the yearly factor -1, and a fractional power of a negative number gives no real
    // result.
    EXPECT_THROW(MonthlyGrowthRate(Money(-200)), RuntimeFailure);
}

} // namespace
} // namespace purselane
