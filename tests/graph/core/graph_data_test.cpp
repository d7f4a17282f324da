#include "graph/core/graph_data.h"

#include "app/core/runtime_failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane {
namespace {

Currency Money(double value) {
    return Currency::FromDouble(value);
}

// A calculator's result as its window leaves it: year rows 1..years with the year in column 1 and the value
// in column 4, a totals row below them, and a stale graph column from an earlier graph.
AppState CalculatorResult(Integer source, int years, Integer mode = NeutralMode) {
    AppState s;
    s.CurrencySymbol = "$";
    s.GraphSource = source;
    s.Mode = mode;
    s.GraphTitle = "Investment value at end of each Year";
    s.InputValues.Allocate(5);
    s.InputValues(1) = Money(50000);
    s.WorkTable.Allocate2(5, 101);
    for (int j = 1; j <= years; ++j) {
        s.WorkTable(1, j) = Currency::FromWhole(j);
        s.WorkTable(4, j) = Money(1000.25 * j);
    }
    s.WorkTable(1, years + 1) = Currency::FromWhole(years);
    s.WorkTable(4, years + 1) = Money(99999);
    for (int j = 0; j <= 101; ++j) {
        s.WorkTable(5, j) = Money(-7);
    }
    s.RowCount = static_cast<Integer>(years);
    return s;
}

AppState Funds(const std::vector<std::string>& names, const std::vector<double>& gains,
               const std::vector<double>& values) {
    AppState s;
    s.CurrencySymbol = "$";
    s.GraphSource = GraphSourceCode::FundTable;
    s.SummaryTable.Allocate2(6, 31);
    s.SummaryNames.Allocate2(1, 31);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        s.SummaryNames(0, row) = names[i];
        s.SummaryTable(5, row) = Money(gains[i]);
        s.SummaryTable(3, row) = Money(values[i]);
    }
    s.RowCount = static_cast<Integer>(names.size());
    return s;
}

// A mortgage as the amortization leaves it for the graph: WorkTable column 4 holds the balance of each
// payment row; rows past the last payment keep values of an earlier, longer table.
AppState Mortgage(Integer mode, Integer perYear, int payments, double yearsToPayoff, double principal) {
    AppState s;
    s.CurrencySymbol = "$";
    s.GraphSource = GraphSourceCode::Mortgage;
    s.Mode = mode;
    s.GraphTitle = "Mortgage balance at start of each Year";
    s.PaymentsPerYear = perYear;
    s.YearsToPayoff = yearsToPayoff;
    s.InputValues.Allocate(5);
    s.InputValues(1) = Money(principal);
    s.WorkTable.Allocate2(7, 2100);
    s.SummaryTable.Allocate2(6, 45);
    for (int k = 1; k <= 2100; ++k) {
        s.WorkTable(1, k) = Currency::FromWhole(k);
        s.WorkTable(4, k) = k <= payments ? Money(principal - principal * k / payments) : Money(777777);
    }
    return s;
}

std::vector<std::string> Texts(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

TEST(GraphPreparation, CalculatorsCopyTheirValuesIntoTheGraphColumn) {
    const Integer sources[] = {GraphSourceCode::Savings, GraphSourceCode::RetirePercentage,
                               GraphSourceCode::CapitalRequired, GraphSourceCode::Plan401K};
    for (Integer source : sources) {
        AppState s = CalculatorResult(source, 3,
                                      source == GraphSourceCode::Savings ? SavingsMode::Single : NeutralMode);
        const GraphDrawing d = LoadGraph(s, 1);
        EXPECT_EQ(d.kind, GraphKind::Yearly) << "source " << source;
        EXPECT_EQ(d.chart, ChartType::Bar2D);
        EXPECT_EQ(d.title, "Investment value at end of each Year");
        EXPECT_EQ(d.valueAxisTitle, "");
        EXPECT_FALSE(d.legend);
        EXPECT_EQ(d.texts, Texts({"1", "2", "3"}));
        EXPECT_EQ(d.values, (std::vector<double>{1000.25, 2000.5, 3000.75}));
        EXPECT_EQ(d.unit, ValueUnit::Money);
        EXPECT_EQ(d.note, "");
        // Only the rows of the result are prepared: the totals row keeps its old graph value.
        EXPECT_EQ(s.WorkTable(5, 4), Money(-7)) << "source " << source;
        EXPECT_EQ(s.RowCount, 3);
    }
}

TEST(GraphPreparation, FixedAmountRetirementShowsTheValueAtTheStartOfEachYear) {
    AppState s = CalculatorResult(GraphSourceCode::RetireFixed, 3);
    s.GraphTitle = "Retirement value at start of each Year";
    const GraphDrawing d = LoadGraph(s, 0);
    EXPECT_EQ(d.kind, GraphKind::Yearly);
    EXPECT_EQ(d.title, "Retirement value at start of each Year");
    EXPECT_EQ(d.texts, Texts({"1", "2", "3"}));
    // The capital, then each year's end value as the next year's start; the last year's end is not drawn.
    EXPECT_EQ(d.values, (std::vector<double>{50000, 1000.25, 2000.5}));
    EXPECT_EQ(s.WorkTable(5, 4), Money(3000.75));
    EXPECT_EQ(d.printStyle, 0);
}

TEST(GraphPreparation, ComparisonsAndFundsAreDrawnAsTheWindowsLeftThem) {
    AppState savings = CalculatorResult(GraphSourceCode::Savings, 2, SavingsMode::Comparison);
    savings.GraphTitle = "Savings Comparisons";
    savings.SummaryTable.Allocate2(5, 24);
    savings.SummaryNames.Allocate2(1, 24);
    savings.SummaryNames(0, 1) = "Row  1";
    savings.SummaryNames(0, 2) = "Row  2";
    savings.SummaryTable(5, 1) = Money(15937.42);
    savings.SummaryTable(5, 2) = Money(30000);
    const GraphDrawing comparison = LoadGraph(savings, 1);
    EXPECT_EQ(comparison.kind, GraphKind::Comparison);
    EXPECT_EQ(comparison.title, "Savings Comparisons");
    EXPECT_EQ(comparison.valueAxisTitle, "$Value ");
    EXPECT_TRUE(comparison.legend);
    EXPECT_EQ(comparison.texts, Texts({"Row  1", "Row  2"}));
    EXPECT_EQ(comparison.values, (std::vector<double>{15937.42, 30000}));
    EXPECT_EQ(comparison.unit, ValueUnit::Money);
    EXPECT_EQ(savings.WorkTable(5, 1), Money(-7)) << "the comparison prepares nothing";

    AppState growth;
    growth.CurrencySymbol = "$";
    growth.GraphSource = GraphSourceCode::CompoundGrowth;
    growth.GraphTitle = "Annual compound growth comparisons";
    growth.SummaryTable.Allocate2(6, 28);
    growth.SummaryNames.Allocate2(1, 28);
    growth.SummaryNames(0, 1) = "XYZ mutual fund.";
    growth.SummaryTable(5, 1) = Money(14.8698);
    growth.SummaryNames(0, 2) = "Bonds";
    growth.SummaryTable(5, 2) = Money(-3.5);
    growth.RowCount = 2;
    const GraphDrawing rates = LoadGraph(growth, 0);
    EXPECT_EQ(rates.kind, GraphKind::Comparison);
    EXPECT_EQ(rates.valueAxisTitle, "Gain %");
    EXPECT_EQ(rates.unit, ValueUnit::Percent);
    EXPECT_EQ(rates.values, (std::vector<double>{14.8698, -3.5}));

    AppState funds = Funds({"Alpha", "Beta"}, {12.5, -4.25}, {10999.99, 2500.5});
    const GraphDrawing gain = LoadGraph(funds, 1);
    EXPECT_EQ(gain.kind, GraphKind::FundGains);
    EXPECT_EQ(gain.chart, ChartType::Bar2D);
    EXPECT_EQ(gain.title, "Current Value ");
    EXPECT_EQ(gain.valueAxisTitle, "Gain %");
    EXPECT_TRUE(gain.legend);
    EXPECT_EQ(gain.texts, Texts({"Alpha", "Beta"}));
    EXPECT_EQ(gain.values, (std::vector<double>{12.5, -4.25}));
    EXPECT_EQ(gain.unit, ValueUnit::Percent);
}

TEST(GraphPreparation, FundValuesLoseTheirFractionInThePie) {
    AppState funds = Funds({"Alpha", "Beta", "Gamma"}, {0, 0, 0}, {10999.99, 2500.5, -0.75});
    const GraphDrawing pie = Draw2D(funds, GraphKind::FundValues, 1);
    EXPECT_EQ(pie.chart, ChartType::Pie3D);
    EXPECT_EQ(pie.title, "Distribution");
    EXPECT_EQ(pie.valueAxisTitle, "Value");
    EXPECT_EQ(pie.texts, Texts({"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(pie.values, (std::vector<double>{10999, 2500, 0}));
    EXPECT_EQ(pie.unit, ValueUnit::Money);

    // The 3D button turns whatever is on screen, the pie included, into 3D bars of the same points.
    const GraphDrawing bars = Draw3D(pie, GraphKind::Funds3D, 0);
    EXPECT_EQ(bars.kind, GraphKind::Funds3D);
    EXPECT_EQ(bars.chart, ChartType::Bar3D);
    EXPECT_EQ(bars.title, "Distribution");
    EXPECT_EQ(bars.texts, pie.texts);
    EXPECT_EQ(bars.values, pie.values);
    EXPECT_EQ(bars.printStyle, 0);
}

// A one-year result is one bar: no second bar read from the totals row below it (labelled "1" at 0.00 or a
// stale value), and a single fund or comparison line no second, nameless legend entry.
TEST(GraphPreparation, ASingleRowIsDrawnAsOnePoint) {
    EXPECT_EQ(GraphPointCount(0), 0);
    EXPECT_EQ(GraphPointCount(1), 1);
    EXPECT_EQ(GraphPointCount(2), 2);
    EXPECT_EQ(GraphPointCount(40), 40);

    const struct {
        Integer source;
        Integer mode;
        double value; // the one point: the year's end value, or for source 3 the value at its start
    } calculators[] = {{GraphSourceCode::Savings, SavingsMode::Single, 1000.25},
                       {GraphSourceCode::RetirePercentage, RetireChoice::Percentage, 1000.25},
                       {GraphSourceCode::RetireFixed, RetireChoice::FixedAmount, 50000},
                       {GraphSourceCode::CapitalRequired, NeutralMode, 1000.25},
                       {GraphSourceCode::Plan401K, NeutralMode, 1000.25}};
    for (const auto& c : calculators) {
        AppState s = CalculatorResult(c.source, 1, c.mode);
        const GraphDrawing d = LoadGraph(s, 1);
        EXPECT_EQ(d.texts, Texts({"1"})) << c.source;
        EXPECT_EQ(d.values, (std::vector<double>{c.value})) << c.source;
    }

    // A loan paid off within its first year: the principal alone.
    AppState loan = Mortgage(MortgageDisplay::Annual, 12, 12, 1.0, 12000);
    EXPECT_EQ(LoadGraph(loan, 1).values, (std::vector<double>{12000}));

    AppState one = Funds({"Alpha"}, {8}, {100});
    const GraphDrawing gain = LoadGraph(one, 1);
    EXPECT_EQ(gain.texts, Texts({"Alpha"}));
    EXPECT_EQ(gain.values, (std::vector<double>{8}));
    EXPECT_EQ(Draw2D(one, GraphKind::FundValues, 1).texts, Texts({"Alpha"}));

    AppState line = Funds({"Line 1"}, {1200}, {0});
    line.GraphSource = GraphSourceCode::CompoundGrowth;
    EXPECT_EQ(LoadGraph(line, 1).texts, Texts({"Line 1"}));
}

TEST(MortgageGraph, AnnualDisplayShowsThePrincipalThenTheBalanceAtTheStartOfEachYear) {
    // Rows 1..25 hold the yearly rows of a 25-year mortgage (balance after each year in column 4).
    AppState s = Mortgage(MortgageDisplay::Annual, 12, 25, 25.0, 100000);
    const GraphDrawing d = LoadGraph(s, 1);
    EXPECT_EQ(s.RowCount, 25);
    ASSERT_EQ(d.values.size(), 25u);
    EXPECT_EQ(d.kind, GraphKind::Yearly);
    EXPECT_EQ(d.title, "Mortgage balance at start of each Year");
    EXPECT_EQ(d.texts.front(), "1");
    EXPECT_EQ(d.texts.back(), "25");
    EXPECT_EQ(d.values[0], 100000);
    EXPECT_EQ(d.values[1], 96000);
    EXPECT_EQ(d.values[24], 4000) << "the balance after year 24, the start of year 25";
    // The balance after the last year is prepared but not drawn.
    EXPECT_EQ(s.SummaryTable(5, 26), Money(0));
}

struct AllDisplayCase {
    Integer perYear;
    int payments;
    double years;
    int points;
    std::vector<int> drawnPayments; // the payment whose balance each point after the first shows
    int lastPreparedPayment;        // the one behind the undrawn row Y + 1
};

TEST(MortgageGraph, AllDisplayStepsThroughThePaymentsAYearAtATime) {
    const AllDisplayCase cases[] = {
        {12, 36, 3.0, 3, {12, 24}, 36},
        // Paid off in the middle of year 3: the year stops at the paid-off payment, not at older rows.
        {12, 30, 2.5, 3, {12, 24}, 30},
        // An accelerated biweekly table of 482 rows: 18.54 years give 19 points.
        {26,
         482,
         482.0 / 26,
         19,
         {26, 52, 78, 104, 130, 156, 182, 208, 234, 260, 286, 312, 338, 364, 390, 416, 442, 468},
         482},
    };
    for (const auto& c : cases) {
        const double principal = 100000;
        AppState s = Mortgage(MortgageDisplay::All, c.perYear, c.payments, c.years, principal);
        const GraphDrawing d = LoadGraph(s, 1);
        EXPECT_EQ(s.RowCount, c.points) << c.payments << " payments";
        ASSERT_EQ(d.values.size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(d.values[0], principal);
        for (std::size_t i = 0; i < c.drawnPayments.size(); ++i) {
            EXPECT_EQ(d.values[i + 1], s.WorkTable(4, c.drawnPayments[i]).ToDouble())
                << c.payments << " payments, point " << i + 2;
            EXPECT_EQ(d.texts[i + 1], std::to_string(i + 2));
        }
        EXPECT_EQ(s.SummaryTable(5, c.points + 1), s.WorkTable(4, c.lastPreparedPayment)) << c.payments << " payments";
    }
}

TEST(MortgageGraph, AYearStopsAtTheFirstBalanceOfOneOrLess) {
    AppState s = Mortgage(MortgageDisplay::All, 12, 36, 2.0, 36000);
    s.WorkTable(4, 15) = Money(1);
    s.WorkTable(4, 16) = Money(0);
    LoadGraph(s, 1);
    EXPECT_EQ(s.SummaryTable(5, 3), Money(1));
}

TEST(GraphFailures, MissingOrShortTablesGiveAnEmptyGraphWithANote) {
    AppState noSummary = Mortgage(MortgageDisplay::Annual, 12, 25, 25.0, 100000);
    noSummary.SummaryTable.Release();
    GraphDrawing d = LoadGraph(noSummary, 1);
    EXPECT_EQ(d.title, "Mortgage balance at start of each Year");
    EXPECT_TRUE(d.values.empty());
    EXPECT_TRUE(d.texts.empty());
    EXPECT_EQ(d.note, UnreadableGraphNote);

    // A 50-year loan needs more yearly rows than the mortgage's SummaryTable has.
    AppState longLoan = Mortgage(MortgageDisplay::Annual, 12, 600, 50.0, 100000);
    EXPECT_THROW(PrepareMortgageGraph(longLoan), RuntimeFailure);
    EXPECT_EQ(LoadGraph(longLoan, 1).note, UnreadableGraphNote);

    AppState tooMany = Funds({"Alpha"}, {1}, {1});
    tooMany.RowCount = 40;
    d = Draw2D(tooMany, GraphKind::FundGains, 1);
    EXPECT_EQ(d.title, "Current Value ");
    EXPECT_TRUE(d.values.empty());
    EXPECT_EQ(d.note, UnreadableGraphNote);
}

TEST(GraphWindowRules, SwitchButtonsAndOpenersFollowTheSource) {
    namespace Source = GraphSourceCode;
    using K = GraphKind;
    struct Case {
        Integer source;
        Integer mode;
        GraphKind load, threeDee, sav2D;
        const char* opener;
    };
    const Case cases[] = {
        {Source::FundTable, NeutralMode, K::FundGains, K::Funds3D, K::Yearly, "FundTable"},
        {Source::Savings, SavingsMode::Single, K::Yearly, K::Yearly3D, K::Yearly, "SavingsCalc"},
        {Source::Savings, SavingsMode::Comparison, K::Comparison, K::Comparison3D, K::Comparison, "SavingsCalc"},
        {Source::RetirePercentage, RetireChoice::Percentage, K::Yearly, K::Yearly3D, K::Yearly, "RetireCalc"},
        {Source::RetireFixed, RetireChoice::FixedAmount, K::Yearly, K::Yearly3D, K::Yearly, "RetireCalc"},
        {Source::Mortgage, MortgageDisplay::All, K::Yearly, K::Yearly3D, K::Yearly, "MortgageCalc"},
        {Source::CapitalRequired, NeutralMode, K::Yearly, K::Yearly3D, K::Yearly, "CapitalReqdCalc"},
        {Source::CompoundGrowth, NeutralMode, K::Comparison, K::Comparison3D, K::Comparison, "FindCompoundCalc"},
        {Source::Plan401K, NeutralMode, K::Yearly, K::Yearly3D, K::Yearly, "Plan401KCalc"},
        // A code no window sets.
        {9, NeutralMode, K::Yearly, K::Yearly3D, K::Yearly, "MenuMain"},
    };
    for (const auto& c : cases) {
        AppState s;
        s.GraphSource = c.source;
        s.Mode = c.mode;
        EXPECT_EQ(LoadKind(s), c.load) << "source " << c.source;
        EXPECT_EQ(ThreeDeeKind(s), c.threeDee) << "source " << c.source;
        EXPECT_EQ(Sav2DKind(s), c.sav2D) << "source " << c.source;
        EXPECT_EQ(OpenerWindow(c.source), c.opener);
    }
}

} // namespace
} // namespace purselane
