/*
 * Checks the 401(k) engine, the way its fields are read and shown, and the graph drawn from its
 * results. Most engine tests set the inputs through StateFor, run CalculatePlan401k and look at
 * what it yields: cell texts in the result, and values left in the state's WorkTable and RowCount.
 * ExpectTableMatchesModel compares that table with Project, which repeats the projection in plain
 * integers. The graph tests need a calculation to have run first, since LoadGraph gets its figures
 * through the state.
 */
#include "plan401k/core/plan401k_model.h"

#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "graph/core/graph_data.h"
#include "plan401k/core/plan401k.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace purselane {
namespace {

using namespace test401k;

using Cells = std::array<std::string, 5>;

std::string Money(Big units) {
    return FormatPattern(C(units), "####,,###.00");
}

// Every stored value of the table against the exact model: the year rows, row 0 and the totals row.
void ExpectTableMatchesModel(const AppState& state, const Inputs& in) {
    const Projection p = Project(in);
    // Indexed by column, then row: 0 is the salary, 1 the year, 2 the contribution, 3 the interest
    // and 4 the value. The opening balance is in row 0, so a year's number is also its row.
    const Table<Currency>& t = state.WorkTable;
    EXPECT_EQ(t(4, 0), C(in.balance));
    for (std::size_t i = 0; i < p.years.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const Year& y = p.years[i];
        EXPECT_EQ(t(0, row), C(y.salary)) << "salary, year " << row;
        EXPECT_EQ(t(1, row), Currency::FromWhole(row));
        EXPECT_EQ(t(2, row), C(y.contribution)) << "contribution, year " << row;
        EXPECT_EQ(t(3, row), C(y.interest)) << "interest, year " << row;
        EXPECT_EQ(t(4, row), C(y.value)) << "value, year " << row;
    }
    // The model gives at least one year, so 0 years put the totals in row 2, just as 1 year does.
    // The interest total is the final value less the money put in, which differs from the sum of
    // the interest column once inflation is taken off.
    const int totals = static_cast<int>(p.years.size()) + 1;
    EXPECT_EQ(t(1, totals), Currency::FromWhole(totals - 1));
    EXPECT_EQ(t(2, totals), C(p.moneyIn));
    EXPECT_EQ(t(3, totals), C(p.value - p.moneyIn));
    EXPECT_EQ(t(4, totals), C(p.value));
}

TEST(Plan401kEngine, DefaultsReadAsTheWorkedExample) {
    AppState state = StateFor({});
    const Plan401kResult r = CalculatePlan401k(state);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.messages.empty());
    // Grid row = year + 1 (the balance row is row 1).
    EXPECT_EQ(r.cells[1], (Cells{"", "", "", "", "10,000.00"}));
    // Year 1: 9 % of 50,000.00 is 4,500.00, a tenth of 10,000.00 + 4,500.00 is 1,450.00, and the
    // value is 15,950.00. Year 2 first raises salary and contribution by 4 %, then takes a tenth
    // of 15,950.00 + 4,680.00.
    EXPECT_EQ(r.cells[2], (Cells{"1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"}));
    EXPECT_EQ(r.cells[3], (Cells{"2", "52,000.00", "4,680.00", "2,063.00", "22,693.00"}));
    EXPECT_EQ(r.cells[4], (Cells{"3", "54,080.00", "4,867.20", "2,756.02", "30,316.22"}));
    // The exact figures; single precision drifts to 71,116.26 and 782,278.81.
    EXPECT_EQ(r.cells[26], (Cells{"25", "128,165.21", "11,534.87", "71,116.25", "782,278.79"}));
    // This blank row exists only in the grid; in WorkTable the totals follow the last year
    // directly, in row 26.
    EXPECT_EQ(r.cells[27], Cells{});
    EXPECT_EQ(r.cells[28], (Cells{"Total:", "", "$197,406.58", "$584,872.21", "$782,278.79"}));
    EXPECT_EQ(r.cells[0], (Cells{"Year Number", "  Annual    Salary", " Combined Contributions",
                                 " Interest/Growth Compounded", "      Current        Value"}));
    EXPECT_EQ(state.RowCount, 25);
    EXPECT_EQ(state.GraphTitle, "Investment value at end of each Year");
    ExpectTableMatchesModel(state, {});
}

TEST(Plan401kEngine, EveryValueMatchesTheExactModel) {
    // A field that a case leaves out keeps its default from Inputs.
    const Inputs cases[] = {
        {},
        // Rates with more decimals than the fields show are used as typed.
        {.balance = 0,
         .salary = 612345678,
         .contrib = 61250,
         .company = 33333,
         .raise = 31250,
         .ret = 71875,
         .inflation = 0,
         .years = 50},
        {.inflation = 30000},
        {.balance = 12345, .raise = 0, .ret = 0, .years = 7},
        {.contrib = 0, .company = 0, .years = 1},
    };
    for (const Inputs& in : cases) {
        AppState state = StateFor(in);
        ASSERT_TRUE(CalculatePlan401k(state).completed);
        ExpectTableMatchesModel(state, in);
    }
    // With the default return the model's year 1 interest is exactly a tenth of the principal.
    EXPECT_EQ(Project({}).years[0].interest, 14500000);
}

// One row of expectations. The grid has 5 rows more than the years but at least 25, so 20 years
// give 25 rows and 21 give 26. The totals row is the first year row plus the years shown plus 1
// for the blank row: 2 + 25 + 1 = 28. The row count is the years asked for, so it can be 0 while
// year 1 is still shown.
struct ShapeCase {
    double balance;
    int years;
    int gridRows;
    int firstYearRow;
    int totalsRow;
    Integer rowCount;
};

TEST(Plan401kEngine, GridShapeFollowsTheYearsAndTheBalanceRow) {
    const ShapeCase cases[] = {
        {10000, 25, 30, 2, 28, 25},
        // A balance of 1.00 or less shows no balance row.
        {0, 25, 30, 1, 27, 25},
        {1, 25, 30, 1, 27, 25},
        {1.01, 25, 30, 2, 28, 25},
        // 0 years still show year 1 and the totals, but there is nothing to graph or print.
        {10000, 0, 25, 2, 4, 0},
        {10000, 1, 25, 2, 4, 1},
        {10000, 20, 25, 2, 23, 20},
        {10000, 21, 26, 2, 24, 21},
        {0, 50, 55, 1, 52, 50},
    };
    for (const ShapeCase& c : cases) {
        Inputs in;
        // Whole units to ten-thousandths: 1.01 becomes 10100. The cast drops what is left over, so
        // a balance in the list can have four decimals at most.
        in.balance = static_cast<std::int64_t>(c.balance * 10000);
        in.years = c.years;
        AppState state = StateFor(in);
        const Plan401kResult r = CalculatePlan401k(state);
        SCOPED_TRACE(std::to_string(c.balance) + " / " + std::to_string(c.years));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.gridRows, c.gridRows);
        EXPECT_EQ(static_cast<int>(r.cells.size()), c.gridRows);
        EXPECT_EQ(r.firstYearRow, c.firstYearRow);
        EXPECT_EQ(r.totalsRow, c.totalsRow);
        EXPECT_EQ(state.RowCount, c.rowCount);
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.firstYearRow)][0], "1");
        if (c.firstYearRow == 2) {
            EXPECT_EQ(r.cells[1], (Cells{"", "", "", "", Money(in.balance)}));
        }
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.totalsRow)][0], "Total:");
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.totalsRow - 1)], Cells{});
        ExpectTableMatchesModel(state, in);
    }
}

TEST(Plan401kEngine, InflationEqualToTheReturnGivesANegativeTotalShownWhole) {
    // Each year's value is (1 - R^2) times its principal, so less than the money put in.
    Inputs in;
    in.inflation = in.ret;
    for (const char* symbol : {"$", "DM"}) {
        AppState state = StateFor(in, symbol);
        const Plan401kResult r = CalculatePlan401k(state);
        ASSERT_TRUE(r.completed);
        const Projection p = Project(in);
        ExpectTableMatchesModel(state, in);
        // Year 1: 14,500.00 put in, 99 % of it left at the end of the year.
        EXPECT_EQ(state.WorkTable(4, 1), Currency::FromDouble(14500 * 0.99));
        ASSERT_LT(p.value - p.moneyIn, 0);
        // The difference is turned round to be positive before it is formatted, because the minus
        // sign has to come after the currency symbol and is added by hand.
        const std::string digits = FormatPattern(C(p.moneyIn - p.value), "####,,##0.00");
        EXPECT_EQ(r.cells[28][3], std::string(symbol) + "-" + digits);
        EXPECT_EQ(r.cells[28][4], std::string(symbol) + Money(p.value));
    }
}

TEST(Plan401kEngine, YearsOverTheLimitEnlargeTheGridAndComputeNothing) {
    AppState state = StateFor({});
    state.InputValues(8) = Currency::FromWhole(51);
    const Plan401kResult r = CalculatePlan401k(state);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_EQ(r.messages[0],
              (Plan401kMessage{"401(k) Investment Growth Calculations", "Wrong entry, 50 Years limit."}));
    // The refused 51 years still size the grid, 51 + 5 rows, with the headings filled in and the
    // rest blank.
    EXPECT_EQ(r.gridRows, 56);
    ASSERT_EQ(r.cells.size(), 56U);
    EXPECT_EQ(r.cells[0][0], "Year Number");
    for (std::size_t row = 1; row < r.cells.size(); ++row) {
        EXPECT_EQ(r.cells[row], Cells{}) << row;
    }
    EXPECT_EQ(state.RowCount, 0);
}

TEST(Plan401kEngine, AValueLeavingTheMoneyRangeEndsWithWrongEntry) {
    Inputs in;
    // By the model's rule year 1 still fits in 64 bits: the contribution is 8.1e17 units, and ten
    // times that in interest brings the value to about 8.91e18, under the limit of about 9.22e18.
    // The 4 % raise of year 2 takes the salary to 9.36e18, past it. The grid row of year 1 is
    // expected blank all the same, so no partial result is shown.
    in.salary = 9000000000000000000; // 900 billion
    in.ret = 10000000;               // 1000 %
    in.years = 50;
    AppState state = StateFor(in);
    // A count left from before, so that the 0 expected below shows the failed run clearing it.
    state.RowCount = 7;
    const Plan401kResult r = CalculatePlan401k(state);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_EQ(r.messages[0], (Plan401kMessage{"Help", "Wrong entry, try again"}));
    EXPECT_EQ(state.RowCount, 0);
    ASSERT_EQ(r.cells.size(), 55U);
    EXPECT_EQ(r.cells[2], Cells{});
}

TEST(Plan401kEngine, SkippingTheCellTextsLeavesTheSameState) {
    AppState withTexts = StateFor({});
    AppState without = StateFor({});
    const Plan401kResult a = CalculatePlan401k(withTexts);
    const Plan401kResult b = CalculatePlan401k(without, CellTexts::Skip);
    EXPECT_TRUE(b.completed);
    EXPECT_TRUE(b.cells.empty());
    EXPECT_EQ(a.yearRows, b.yearRows);
    EXPECT_EQ(without.RowCount, withTexts.RowCount);
    // Rows 0 to 26 are the balance, the 25 years and the totals; row 27 lies one past them and has
    // to agree too.
    for (int row = 0; row <= 27; ++row) {
        for (int col = 0; col <= 4; ++col) {
            EXPECT_EQ(without.WorkTable(col, row), withTexts.WorkTable(col, row));
        }
    }
}

TEST(Plan401kEngine, AShorterTableLeavesNothingOfALongerOneBehind) {
    AppState state = StateFor({});
    ASSERT_TRUE(CalculatePlan401k(state).completed);
    state.GraphSource = GraphSourceCode::Plan401K;
    // Run on the 25-year table first, so whatever it leaves in the state is there when the
    // one-year table takes over.
    PrepareGraph(state);
    state.InputValues(8) = Currency::FromWhole(1);
    ASSERT_TRUE(CalculatePlan401k(state).completed);
    // A single row is graphed as one point: row 2, now the totals row, is not drawn.
    state.GraphSource = GraphSourceCode::Plan401K;
    const GraphDrawing d = LoadGraph(state, 0);
    ASSERT_EQ(d.values.size(), 1U);
    EXPECT_EQ(d.texts, (std::vector<std::string>{"1"}));
    EXPECT_EQ(d.values[0], state.WorkTable(4, 1).ToDouble());
}

// 12.5 reads as 12 and 13.5 as 14, while 12.51 is past the half and gives 13. 0.5 becomes 0, which
// the field shows as blanks.
TEST(Plan401kYears, FieldAndTableRoundAHalfToTheEvenYear) {
    const struct {
        double typed;
        const char* shown;
        int tableYears;
    } cases[] = {
        {12.5, "             12", 12},  {13.5, "             14", 14}, {12.49, "             12", 12},
        {12.51, "             13", 13}, {0.5, "               ", 0},   {25, "             25", 25},
    };
    for (const auto& c : cases) {
        AppState state = StateFor({});
        EXPECT_EQ(StorePlan401kYears(state, c.typed), c.shown) << c.typed;
        EXPECT_EQ(state.InputValues(8), Currency::FromWhole(c.tableYears));
        EXPECT_EQ(Plan401kFieldText(state, "InNumYears"), c.shown);
        const Plan401kResult r = CalculatePlan401k(state);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(state.RowCount, c.tableYears);
        // Two rows above the totals, past the blank row, is the last year: 12 years starting in
        // row 2 end in row 13, with the totals in 15. With 0 years the table still shows year 1,
        // hence the max.
        EXPECT_EQ(r.cells[static_cast<std::size_t>(r.totalsRow) - 2][0], std::to_string(std::max(c.tableYears, 1)));
    }
    // A slot set to a half elsewhere is read the same way.
    EXPECT_EQ(Plan401kYears(Currency::FromDouble(12.5)), 12);
    EXPECT_EQ(Plan401kYears(Currency::FromDouble(13.5)), 14);
    // Far too large a count throws; it is not cut down to the limit of 50.
    EXPECT_THROW(Plan401kYears(Currency::FromWhole(40000)), RuntimeFailure);
}

TEST(Plan401kState, LoadShowsTheDefaultsInEachFieldsForm) {
    AppState state;
    state.CurrencySymbol = "$";
    // Set to other values before loading, so the checks further down show that loading resets
    // them.
    state.RowCount = 3;
    state.HelpShown = Flag::On;
    LoadPlan401kState(state);
    const struct {
        const char* field;
        const char* label;
        const char* shown;
    } expected[] = {
        {"InCurrBal", " Current balance in the 401(k)  account.", "   $10,000.00"},
        {"InCurrSal", " Your current annual salary.", "   $50,000.00"},
        {"InCntrbRate", " Your annual 401(k) rate(%) of  contribution.", "          5.00%"},
        {"InCompRate", " The Company contribution      rate(%).", "          4.00%"},
        {"InAnnSalRaise", " Estimated rate(%) of annual    salary raise.", "          4.00%"},
        {"InRetnRate", " Annual rate(%)  of return on    your 401(k).", "         10.00%"},
        {"InInflRate", " Estimated rate(%) of annual    inflation.", "           .00%"},
        {"InNumYears", " No. of years to retirement.", "             25"},
    };
    // Has to hold before the loop, which pairs the two lists by position.
    ASSERT_EQ(Plan401kFields.size(), std::size(expected));
    for (std::size_t i = 0; i < Plan401kFields.size(); ++i) {
        const Plan401kField& f = Plan401kFields[i];
        EXPECT_EQ(f.field, expected[i].field);
        EXPECT_EQ(f.label, "Label" + std::to_string(i + 1));
        EXPECT_EQ(f.caption, expected[i].label);
        EXPECT_EQ(Plan401kFieldText(state, f.field), expected[i].shown);
        // The fields' rules list them in the same focus order with the same slots.
        const FieldRule& rule = FieldRuleFor("Plan401KCalc", f.field);
        EXPECT_EQ(rule.slot, f.slot);
        // Each field leads to the next and the last one to KCalc, so a field added or moved in
        // Plan401kFields needs the same change in the field rules.
        EXPECT_EQ(rule.successor, i + 1 < Plan401kFields.size() ? Plan401kFields[i + 1].field : "KCalc");
    }
    EXPECT_EQ(state.WorkTable.Upper(1), 5);
    EXPECT_EQ(state.WorkTable.Upper(2), 101);
    EXPECT_EQ(state.InputValues.Upper(), 8);
    EXPECT_EQ(state.ReportPages.Upper(), 3);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.HelpShown, Flag::Off);
    EXPECT_EQ(state.FieldDirty, Flag::Off);

    const FieldRule& years = FieldRuleFor("Plan401KCalc", "InNumYears");
    // An entry over the limit is replaced by the limit itself. The field has its own message,
    // worded differently from the one CalculatePlan401k gives for 51 years.
    EXPECT_EQ(LimitReplacement(years, "51", "$"), "50");
    EXPECT_EQ(years.limitMessage, "Wrong entry, 50 year limit.");
}

TEST(Plan401kGraph, SourceSevenDrawsTheValueAtTheEndOfEachYear) {
    AppState state = StateFor({});
    ASSERT_TRUE(CalculatePlan401k(state).completed);
    state.GraphSource = Plan401kGraphSource;
    const GraphDrawing d = LoadGraph(state, 0);
    EXPECT_EQ(d.kind, GraphKind::Yearly);
    EXPECT_EQ(d.chart, ChartType::Bar2D);
    EXPECT_EQ(d.title, "Investment value at end of each Year");
    EXPECT_TRUE(d.note.empty());
    // One value for each year; the totals row is not drawn.
    ASSERT_EQ(d.values.size(), 25U);
    const Projection p = Project({});
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(d.texts[i], std::to_string(i + 1));
        // Both sides convert an equal Currency to double, so an exact comparison is right here.
        EXPECT_EQ(d.values[i], C(p.years[i].value).ToDouble());
    }
    EXPECT_EQ(OpenerWindow(Plan401kGraphSource), "Plan401KCalc");
    EXPECT_EQ(ThreeDeeKind(state), GraphKind::Yearly3D);
    EXPECT_EQ(Sav2DKind(state), GraphKind::Yearly);
}

} // namespace
} // namespace purselane
