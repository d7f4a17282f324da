/*
 * Checks the yearly investment needed to reach a wanted capital, from the loaded example to the
 * table, the graph and the quick help. CalculateCapital reads its inputs from the AppState and
 * leaves the numbers in WorkTable, with RowCount and GraphTitle beside them; the CapitalResult it
 * returns carries the grid's texts, the grid's size and any messages. WorkTable is addressed by
 * column, then row, and has its totals in row N + 1. The grid has a heading in row 0 and its
 * totals in row N + 2, so the two row numbers must not be mixed up.
 */
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"
#include "graph/core/graph_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

// Slots 1 to 3 are the capital, the rate in percent and the years. LoadCapitalState puts the
// example there, so the arguments have to be written after it.
AppState Loaded(double capital, double rate, double years) {
    AppState s;
    s.CurrencySymbol = "$";
    LoadCapitalState(s);
    s.InputValues(1) = Currency::FromDouble(capital);
    s.InputValues(2) = Currency::FromDouble(rate);
    s.InputValues(3) = Currency::FromDouble(years);
    return s;
}

using Row = std::array<std::string, 4>;

TEST(CapitalRequired, LoadShowsTheExampleInItsFields) {
    AppState s;
    s.CurrencySymbol = "$";
    // A count left over from other work; the load has to bring it back to 0.
    s.RowCount = 7;
    LoadCapitalState(s);
    const std::vector<std::pair<const char*, std::string>> fields{
        {"InLumpInv", "  $100,000.00"}, {"InRate", "         20.00%"}, {"InTerm", "               25"}};
    for (const auto& [field, text] : fields) {
        // The rule names the slot of its field, so the text shown is made from the same value the
        // calculation reads.
        const FieldRule& rule = FieldRuleFor("CapitalReqdCalc", field);
        EXPECT_EQ(FieldDisplayText(rule, s.InputValues(rule.slot), s.CurrencySymbol), text) << field;
    }
    EXPECT_EQ(s.CurrentIndex, 25);
    EXPECT_EQ(s.RowCount, 0);
    EXPECT_EQ(s.WorkTable.Upper(1), 5);
    // Row 101 is the totals row of the longest term the calculation accepts: 100 + 1.
    EXPECT_EQ(s.WorkTable.Upper(2), 101);
}

TEST(CapitalRequired, FieldRulesFollowTheEntryFields) {
    const std::vector<const FieldRule*> rules = FieldRulesOf("CapitalReqdCalc");
    ASSERT_EQ(rules.size(), 3U);
    EXPECT_EQ(rules[0]->successor, "InRate");
    EXPECT_EQ(rules[1]->successor, "InTerm");
    EXPECT_EQ(rules[2]->successor, "CCalc");
    EXPECT_EQ(rules[2]->filter, KeyFilter::Whole);
    // 51 is over the limit and is replaced by 50; 50 itself is allowed and gets no replacement.
    // The field's limit is tighter than the calculation's own of 100 years.
    EXPECT_EQ(LimitReplacement(*rules[2], "51", "$"), "50");
    EXPECT_EQ(rules[2]->limitMessage, "Wrong entry, 50 year limit.");
    EXPECT_EQ(LimitReplacement(*rules[2], "50", "$"), std::nullopt);
}

TEST(CapitalRequired, ExampleTableRowsAndTotals) {
    AppState s = Loaded(100000, 20, 25);
    const CapitalResult r = CalculateCapital(s);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.messages.empty());
    // P = C r / ((1 + r)^(N + 1) - (1 + r)), here 20,000 / (114.4755 - 1.2) = 176.5607. The table
    // keeps four decimals where the grid shows two.
    EXPECT_EQ(FormatPattern(s.WorkTable(2, 1), "0.0000"), "176.5607");
    // The heading, 25 years, a blank row, the totals and one more row make 29.
    EXPECT_EQ(r.gridRows, 29);  // N + 4
    EXPECT_EQ(r.totalsRow, 27); // N + 2
    EXPECT_EQ(s.RowCount, 25);
    EXPECT_EQ(s.GraphTitle, "Investment value at end of each Year");
    // Year 1's interest is P x r unrounded (35.3121 stored); later years whole cents.
    EXPECT_EQ(FormatPattern(s.WorkTable(3, 1), "0.0000"), "35.3121");
    // (211.8729 + 176.5607) x 0.2 = 77.6867, stored as 77.6900.
    EXPECT_EQ(FormatPattern(s.WorkTable(3, 2), "0.0000"), "77.6900");
    const std::vector<std::pair<int, Row>> rows{
        {0,
         {"Year Number", "     Annual       Investment", "Interest/Growth Compounded",
          "        Current           Value"}},
        {1, {"1", "176.56", "35.31", "211.87"}},
        {2, {"2", "176.56", "77.69", "466.12"}},
        {3, {"3", "176.56", "128.54", "771.22"}},
        {25, {"25", "176.56", "16,666.67", "100,000.00"}},
        {26, {"", "", "", ""}},
        {27, {"Total:", "$4,414.02", "$95,585.98", "$100,000.00"}},
    };
    ASSERT_EQ(r.cells.size(), 29U);
    for (const auto& [row, texts] : rows) {
        EXPECT_EQ(r.cells[static_cast<std::size_t>(row)], texts) << "grid row " << row;
    }
    // The totals row of WorkTable reads N + 1 in the year column.
    EXPECT_EQ(s.WorkTable(1, 26), Currency::FromWhole(26));
}

TEST(CapitalRequired, TotalInterestIsTheSumOfTheUnroundedInterest) {
    AppState s = Loaded(100000, 20, 25);
    ASSERT_TRUE(CalculateCapital(s).completed);
    Currency shown;
    for (int j = 1; j <= 25; ++j) {
        shown += s.WorkTable(3, j);
    }
    // Adding up the stored column gives one cent more than the total, because the interest from
    // year 2 on is stored in whole cents. The total must not be recomputed from the table.
    EXPECT_EQ(FormatPattern(shown, "####,,##0.00"), "95,585.99");
    EXPECT_EQ(FormatPattern(s.WorkTable(3, 26), "####,,##0.00"), "95,585.98");
    // Invested plus interest is the final value.
    EXPECT_LE(std::abs((s.WorkTable(2, 26) + s.WorkTable(3, 26) - s.WorkTable(4, 26)).Units()), 1);
}

struct Case {
    double capital, rate, years;
    const char* payment;
    const char* lastInterest;
    Row totals;
    int totalsRow, gridRows;
};

TEST(CapitalRequired, TermsAndRates) {
    // 21 years is the longest term that fits the smallest grid, 21 + 4 = 25; one year would need
    // only 5 rows and still gets 25. At 0 % the formula for P would be 0 / 0, so the expected
    // payment is the plain division 100,000 / 25 = 4,000.00.
    const std::vector<Case> cases{
        {100000, 10, 1, "90,909.09", "9,090.91", {"Total:", "$90,909.09", "$9,090.91", "$100,000.00"}, 3, 25},
        {100000, 0, 25, "4,000.00", ".00", {"Total:", "$100,000.00", "$0.00", "$100,000.00"}, 27, 29},
        {100000, 20, 50, "1.83", "16,666.67", {"Total:", "$91.58", "$99,908.42", "$100,000.00"}, 52, 54},
        {60000, 12.5, 21, "613.69", "6,666.67", {"Total:", "$12,887.51", "$47,112.49", "$60,000.00"}, 23, 25},
    };
    for (const Case& c : cases) {
        AppState s = Loaded(c.capital, c.rate, c.years);
        const CapitalResult r = CalculateCapital(s);
        ASSERT_TRUE(r.completed) << c.years;
        const int n = static_cast<int>(c.years);
        EXPECT_EQ(r.cells[1][1], c.payment) << c.years;
        // A year without interest reads .00 in its own row but $0.00 in the totals row.
        EXPECT_EQ(r.cells[static_cast<std::size_t>(n)][2], c.lastInterest) << c.years;
        EXPECT_EQ(r.totalsRow, c.totalsRow);
        EXPECT_EQ(r.gridRows, c.gridRows);
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.totalsRow)], c.totals) << c.years;
    }
}

// The value at the end of year j in closed form, P ((1 + r)^(j + 1) - (1 + r)) / r, written to the cent,
// against the accumulated table.
TEST(CapitalRequired, YearValuesMatchTheClosedForm) {
    const std::vector<std::array<double, 3>> inputs{{250000, 7.25, 30}, {100000, 12.5, 50}, {5000, 3, 2}};
    for (const auto& [capital, rate, years] : inputs) {
        AppState s = Loaded(capital, rate, years);
        ASSERT_TRUE(CalculateCapital(s).completed);
        const long double r = static_cast<long double>(rate) / 100;
        // An investment earns interest from the start of the year it is paid in, hence the
        // exponent years + 1. For 5,000 at 3 % over 2 years P is 2,391.31; year 1 ends at 2,391.31
        // x 1.03 = 2,463.05 and year 2 at 5,000.00.
        const long double p = capital * r / (std::pow(1 + r, years + 1) - (1 + r));
        for (int j = 1; j <= static_cast<int>(years); ++j) {
            const long double v = p * (std::pow(1 + r, j + 1) - (1 + r)) / r;
            EXPECT_EQ(FormatPattern(s.WorkTable(4, j), "0.00"), FormatPattern(static_cast<double>(v), "0.00"))
                << rate << " year " << j;
        }
        // In the totals row the value column holds the final value, not the sum of the column.
        EXPECT_EQ(FormatPattern(s.WorkTable(4, static_cast<int>(years) + 1), "0.00"), FormatPattern(capital, "0.00"));
    }
}

// The last year ends at the capital wanted, also where the rate is so small that 1 + r in double precision
// keeps few of its digits.
TEST(CapitalRequired, TheLastYearReachesTheCapitalAtTinyRates) {
    // With 999,999,999,999 wanted, a relative error of 1e-14 in P already moves the end value by
    // about a cent. The formula subtracts two powers that are both close to 1 here, which is where
    // digits get lost.
    const std::vector<std::array<double, 3>> inputs{
        {999999999999, 0.001, 50}, {999999999999, 0.0001, 100}, {500000000000, 0.0037, 37}, {100000, 0.001, 25}};
    for (const auto& [capital, rate, years] : inputs) {
        AppState s = Loaded(capital, rate, years);
        const CapitalResult r = CalculateCapital(s);
        ASSERT_TRUE(r.completed) << rate;
        const std::string wanted = FormatPattern(capital, "####,,###.00");
        EXPECT_EQ(r.cells[static_cast<std::size_t>(years)][3], wanted) << capital << " at " << rate;
        EXPECT_EQ(r.cells[static_cast<std::size_t>(r.totalsRow)][3], "$" + wanted) << capital << " at " << rate;
    }
}

TEST(CapitalRequired, RefusalsLeaveNoResults) {
    // 40,000 is above 32,767 and is answered like a term of 0, not with the 100-year message.
    const std::vector<std::pair<double, CapitalMessage>> cases{
        {0, {"Help", "Wrong entry, try again"}},
        {101, {"Amount of Annual Investment Required", "Wrong entry, 100 Years limit."}},
        {40000, {"Help", "Wrong entry, try again"}}, // beyond the 16-bit integer
    };
    for (const auto& [years, message] : cases) {
        AppState s = Loaded(100000, 20, years);
        // Rows of an earlier result: a refusal has to clear the count, or old figures would pass
        // for current ones.
        s.RowCount = 5;
        const CapitalResult r = CalculateCapital(s);
        EXPECT_FALSE(r.completed);
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0], message) << years;
        EXPECT_EQ(s.RowCount, 0);
        EXPECT_TRUE(r.cells.empty());
        // The grid keeps its 25 rows although no texts come back, so cells must not be indexed
        // after a refusal.
        EXPECT_EQ(r.gridRows, 25);
    }
}

// The graph window's preparation for source 5: the year numbers under the bars, each year's end value.
TEST(CapitalRequired, GraphDrawsTheYearEndValues) {
    AppState s = Loaded(100000, 20, 25);
    ASSERT_TRUE(CalculateCapital(s).completed);
    s.GraphSource = GraphSourceCode::CapitalRequired; // as Show Graph sets it
    const GraphDrawing d = LoadGraph(s, 0);
    EXPECT_EQ(d.kind, GraphKind::Yearly);
    EXPECT_EQ(d.title, "Investment value at end of each Year");
    EXPECT_TRUE(d.note.empty());
    ASSERT_EQ(d.values.size(), 25U);
    EXPECT_EQ(d.texts.front(), "1");
    EXPECT_EQ(d.texts.back(), "25");
    // The bars take the stored value with its four decimals, not the 211.87 of the grid. Index 0
    // is year 1.
    EXPECT_DOUBLE_EQ(d.values[0], 211.8729);
    EXPECT_DOUBLE_EQ(d.values[24], 100000.0);
    EXPECT_EQ(OpenerWindow(s.GraphSource), "CapitalReqdCalc");
}

TEST(CapitalRequired, QuickHelpLineByLine) {
    // The lines not set below stay empty. DM in place of $ shows that the symbol comes from the
    // argument.
    std::vector<std::string> expected(28);
    expected[2] = "100,000.00";
    expected[7] = "           20%";
    expected[12] = "            25";
    expected[24] = " Example. Will show how much annual savings are required to build your Capital";
    expected[25] = " to DM100,000.00 at 20% compounded over 25 Years.";
    expected[27] = "                                                  End";
    EXPECT_EQ(CapitalQuickHelpLines("DM"), expected);
    const std::string text = CapitalQuickHelp("DM");
    // Two empty lines (4 characters), the amount (10) and its line end (2) make 16. The last line
    // has no line end after it.
    EXPECT_EQ(text.substr(0, 16), "\r\n\r\n100,000.00\r\n");
    EXPECT_TRUE(text.ends_with("\r\n" + expected[27]));
}

} // namespace
} // namespace purselane
