/*
 * Checks the savings calculation by worked figures, by a second implementation of the arithmetic,
 * and by what it leaves in the shared state. A test loads a mode, writes six inputs into
 * state.InputValues and calls CalculateSavings, which fills the work table and the grid for a
 * single plan, or adds a line to SavingsLines and the report pages for a comparison. Comparison
 * lines pile up from one calculation to the next until Load replaces them, so the order of calls
 * within a test matters.
 */
#include "savings/core/savings_plan.h"

#include "app/core/text.h"
#include "graph/core/graph_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace purselane;

Currency Money(double value) {
    return Currency::FromDouble(value);
}

// The defaults are the values the window loads with, so a case names only what differs: {.years =
// 3} still means 1,000.00 a year at 20 %.
struct Inputs {
    double lump = 0;
    double annual = 1000;
    double rate = 20;
    double years = 25;
    double inflation = 0;
    double increase = 0;
};

class SavingsPlan : public ::testing::Test {
protected:
    // Starts a series of calculations anew. Without the fresh SavingsLines, a second Load in the
    // same test would keep the lines of the first.
    void Load(Integer mode) {
        state.CurrencySymbol = "$";
        state.Mode = mode;
        LoadSavingsState(state);
        lines = SavingsLines{};
    }
    void Enter(const Inputs& in) {
        state.InputValues(1) = Money(in.lump);
        state.InputValues(2) = Money(in.annual);
        state.InputValues(3) = Money(in.rate);
        state.InputValues(4) = Money(in.years);
        state.InputValues(5) = Money(in.inflation);
        state.InputValues(6) = Money(in.increase);
    }
    SavingsResult Calculate(const Inputs& in) {
        Enter(in);
        return CalculateSavings(state, lines);
    }

    AppState state;
    SavingsLines lines;
};

// An independent model of the plan in whole ten-thousandths: money x typed percent / 100 rounded once, a tie
// to the even digit.
std::int64_t PercentOfUnits(std::int64_t money, std::int64_t percentUnits) {
    // The product of two 64-bit factors may need up to 127 bits, so it is formed in 128.
    const __int128 num = static_cast<__int128>(money) * percentUnits;
    // Money and percent each carry a factor of 10,000 and the percent another 100, so dividing by
    // 1,000,000 leaves ten-thousandths. 1,000.00 at 20 % is 10,000,000 x 200,000 / 1,000,000 =
    // 2,000,000, or 200.00.
    const __int128 den = 1000000;
    __int128 q = num / den, r = num % den;
    // Division truncates toward zero, so a negative product leaves a negative remainder. Moving to
    // the floor lets the rounding below serve both signs: -1.5 comes as q = -1, r = -500,000 and
    // becomes q = -2, r = 500,000.
    if (r < 0) {
        r += den;
        q -= 1;
    }
    // A tie moves up only from an odd q: 2.5 stays 2, 3.5 becomes 4, and -1.5 stays at its floor
    // of -2. The parity test is against 0 because q % 2 is -1 for a negative odd q.
    if (2 * r > den || (2 * r == den && q % 2 != 0)) {
        q += 1;
    }
    return static_cast<std::int64_t>(q);
}

struct ModelRow {
    std::int64_t invested, interest, value;
};

// Interest is taken on last year's value plus this year's investment, then inflation on the sum.
// At 20 % and 3 %, year 1 gives 1,000 + 200 = 1,200 less 36 = 1,164; year 2 gives 2,164 + 432.80 =
// 2,596.80 less 77.904 = 2,518.896, shown as 2,518.90.
std::vector<ModelRow> Model(const Inputs& in) {
    // Adding half a unit away from zero before the truncating cast takes up the small error of a
    // decimal held as a double, for negative rates too.
    auto units = [](double v) { return static_cast<std::int64_t>(v * 10000 + (v < 0 ? -0.5 : 0.5)); };
    const std::int64_t r = units(in.rate), f = units(in.inflation), g = units(in.increase);
    std::int64_t a = units(in.annual), value = 0;
    std::vector<ModelRow> rows;
    for (int j = 1; j <= std::max(1, static_cast<int>(in.years)); ++j) {
        if (j > 1) {
            a += PercentOfUnits(a, g);
        }
        // The lump sum enters once, with the first year's amount, so it earns interest from year
        // 1.
        const std::int64_t invested = j == 1 ? units(in.lump) + a : a;
        const std::int64_t base = value + invested;
        const std::int64_t interest = PercentOfUnits(base, r);
        value = base + interest;
        value -= PercentOfUnits(value, f);
        rows.push_back({invested, interest, value});
    }
    return rows;
}

TEST_F(SavingsPlan, LoadValuesCaptionsAndGrid) {
    Load(SavingsMode::Single);
    EXPECT_EQ(SavingsCaption(state.Mode), "Investment Growth Calculations");
    EXPECT_EQ(SavingsCaption(SavingsMode::Comparison), "Investment Growth Comparisons");
    EXPECT_EQ(state.CurrentIndex, 25);
    const std::vector<std::string> expected{"           $.00", "    $1,000.00",   "           .00%",
                                            "         20.00%", "           .00%", "               25"};
    for (std::size_t i = 0; i < SavingsFields.size(); ++i) {
        EXPECT_EQ(SavingsLoadText(state, SavingsFields[i]), expected[i]) << SavingsFields[i];
    }
    for (int slot : {7, 8}) {
        EXPECT_EQ(state.InputValues(slot), Currency());
    }
    EXPECT_EQ(SavingsListItems("InRate"), (std::vector<std::string_view>{"10", "12.5", "15", "17.5", "20"}));
    const GridSetup plan = SavingsGridSetup(1);
    ASSERT_EQ(plan.columns.size(), 4U);
    EXPECT_EQ(plan.rows, 25);
    EXPECT_EQ(plan.columns[3].header, "        Current          Value");
    const GridSetup comparison = SavingsGridSetup(2);
    ASSERT_EQ(comparison.columns.size(), 8U);
    // One header row and the 22 lines a comparison can hold.
    EXPECT_EQ(comparison.rows, 23);
    EXPECT_EQ(comparison.headerHeightTwips, 510);
    EXPECT_EQ(comparison.startWidthTwips + comparison.columns.front().widening, 460);
}

// One plan with the grid it must give. The year rows start at grid row 1 under the header, then
// come an empty row and the totals, so 25 years put totalsRow at 27. An empty firstRows leaves the
// year rows unchecked. gridRows is 25 for the short plans and years + 4 for those of 25 and 50
// years.
struct PlanCase {
    const char* name;
    Inputs in;
    int gridRows;
    std::vector<std::vector<std::string>> firstRows; // grid rows 1, 2, ...
    int totalsRow;
    std::vector<std::string> totals;
    Integer rowCount;
};

TEST_F(SavingsPlan, WorkedExamples) {
    // The interest total is the final value less the sum invested, so inflation can turn it
    // negative: 30,000.00 x 0.95^25 = 8,321.69, less 30,000.00 = -21,678.31. A plan of 0 years is
    // worked out as one year, though RowCount keeps the 0.
    const std::vector<PlanCase> cases{
        {"load values",
         {},
         29,
         {{"1", "1,000.00", "200.00", "1,200.00"},
          {"2", "1,000.00", "440.00", "2,640.00"},
          {"3", "1,000.00", "728.00", "4,368.00"}},
         27,
         {"Total:", "$25,000.00", "$541,377.30", "$566,377.30"},
         25},
        {"3 % inflation",
         {.inflation = 3},
         29,
         {{"1", "1,000.00", "200.00", "1,164.00"},
          {"2", "1,000.00", "432.80", "2,518.90"},
          {"3", "1,000.00", "703.78", "4,095.99"}},
         27,
         {"Total:", "$25,000.00", "$284,081.89", "$309,081.89"},
         25},
        {"5 % increase at 0 %",
         {.rate = 0, .years = 3, .increase = 5},
         25,
         {{"1", "1,000.00", ".00", "1,000.00"},
          {"2", "1,050.00", ".00", "2,050.00"},
          {"3", "1,102.50", ".00", "3,152.50"}},
         5,
         {"Total:", "$3,152.50", "$0.00", "$3,152.50"},
         3},
        {"lump sum at 5 % inflation",
         {.lump = 30000, .annual = 0, .rate = 0, .inflation = 5},
         29,
         {},
         27,
         {"Total:", "$30,000.00", "$-21,678.31", "$8,321.69"},
         25},
        {"lump sum at -5 % inflation",
         {.lump = 30000, .annual = 0, .rate = 0, .inflation = -5},
         29,
         {},
         27,
         {"Total:", "$30,000.00", "$71,590.65", "$101,590.65"},
         25},
        {"a rate as typed",
         {.lump = 100000, .annual = 0, .rate = 10.125, .years = 1},
         25,
         {{"1", "100,000.00", "10,125.00", "110,125.00"}},
         3,
         {"Total:", "$100,000.00", "$10,125.00", "$110,125.00"},
         1},
        {"1 year",
         {.years = 1},
         25,
         {{"1", "1,000.00", "200.00", "1,200.00"}},
         3,
         {"Total:", "$1,000.00", "$200.00", "$1,200.00"},
         1},
        {"0 years",
         {.years = 0},
         25,
         {{"1", "1,000.00", "200.00", "1,200.00"}, {"", "", "", ""}},
         3,
         {"Total:", "$1,000.00", "$200.00", "$1,200.00"},
         0},
        {"50 years", {.years = 50}, 54, {}, 52, {"Total:", "$50,000.00", "$54,546,629.00", "$54,596,629.00"}, 50},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(SavingsMode::Single);
        const SavingsResult r = Calculate(c.in);
        ASSERT_TRUE(r.completed);
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(r.gridRows, c.gridRows);
        ASSERT_EQ(r.cells.size(), static_cast<std::size_t>(c.gridRows));
        EXPECT_EQ(r.cells[0][0], " Year Number");
        for (std::size_t i = 0; i < c.firstRows.size(); ++i) {
            EXPECT_EQ(r.cells[i + 1], c.firstRows[i]) << "grid row " << i + 1;
        }
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.totalsRow) - 1], std::vector<std::string>(4));
        EXPECT_EQ(r.cells[static_cast<std::size_t>(c.totalsRow)], c.totals);
        EXPECT_EQ(state.RowCount, c.rowCount);
        EXPECT_EQ(state.GraphTitle, "Investment value at end of each Year");
    }
}

// Every year of plans with increases, inflation and odd rates against the independent model.
TEST_F(SavingsPlan, WorkTableFollowsTheExactModel) {
    // The third plan sits on the rounding edge: 0.5 % of 0.01 is half a ten-thousandth, a tie that
    // goes to 0, so the yearly amount never grows, while 0.0001 % of the first 100.00 is just one
    // ten-thousandth.
    const std::vector<Inputs> plans{
        {.lump = 12345.67, .annual = 2345.67, .rate = 7.125, .years = 50, .inflation = 3.3, .increase = 4.75},
        {.lump = 0, .annual = 1500, .rate = 12.5, .years = 30, .inflation = -2.5, .increase = -3},
        {.lump = 99.99, .annual = 0.01, .rate = 0.0001, .years = 20, .inflation = 0.3333, .increase = 0.5},
    };
    for (const Inputs& in : plans) {
        Load(SavingsMode::Single);
        ASSERT_TRUE(Calculate(in).completed);
        const std::vector<ModelRow> model = Model(in);
        for (std::size_t j = 1; j <= model.size(); ++j) {
            const int row = static_cast<int>(j);
            EXPECT_EQ(state.WorkTable(1, row), Currency::FromWhole(row));
            EXPECT_EQ(state.WorkTable(2, row).Units(), model[j - 1].invested) << "year " << j;
            EXPECT_EQ(state.WorkTable(3, row).Units(), model[j - 1].interest) << "year " << j;
            EXPECT_EQ(state.WorkTable(4, row).Units(), model[j - 1].value) << "year " << j;
        }
        std::int64_t invested = 0;
        for (const ModelRow& m : model) {
            invested += m.invested;
        }
        const int totals = static_cast<int>(model.size()) + 1;
        EXPECT_EQ(state.WorkTable(2, totals).Units(), invested);
        // The interest total is this difference and not the sum of column 3, since inflation has
        // been taken out of the value along the way.
        EXPECT_EQ(state.WorkTable(3, totals).Units(), model.back().value - invested);
        EXPECT_EQ(state.WorkTable(4, totals).Units(), model.back().value);
    }
}

TEST_F(SavingsPlan, ComparisonLinesUpToTheLimit) {
    Load(SavingsMode::Comparison);
    const SavingsResult first = Calculate({});
    ASSERT_TRUE(first.completed);
    EXPECT_EQ(first.gridRows, 23);
    EXPECT_EQ(first.cells[0][7], "Current  Value");
    EXPECT_EQ(first.cells[1],
              (std::vector<std::string>{"25", ".00", "1,000.00", "20.00%", ".00%", ".00%", "25,000.00", "566,377.30"}));
    EXPECT_EQ(state.SummaryNames(0, 1), "Row  1");
    EXPECT_EQ(state.SummaryTable(5, 1), Money(566377.301));
    EXPECT_EQ(state.ReportPages(1), " 25         .00    1,000.00  20.00%    .00%    .00%    25,000.00    566,377.30\r\n"
                                    " " +
                                        std::string(77, '_') + "\r\n\r\n");
    // In this mode RowCount counts the comparison lines; for a single plan it is the number of
    // years.
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(state.GraphTitle, "Savings Comparisons");

    for (int k = 2; k <= 22; ++k) {
        const SavingsResult r = Calculate({.lump = 1000.0 * k, .rate = 10, .years = static_cast<double>(k)});
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.line, k);
        // The grid holds every line so far.
        EXPECT_EQ(r.cells[1], first.cells[1]);
        EXPECT_EQ(r.cells[static_cast<std::size_t>(k)][1], FormatPattern(Money(1000.0 * k), "###,,###.00"));
    }
    EXPECT_EQ(lines.EntryCount, 22);
    EXPECT_EQ(state.SummaryNames(0, 22), "Row  22");
    const std::string entry1 = state.ReportPages(1);
    const std::string entry2 = state.ReportPages(2);
    // An entry is a 78-character value line, its break, a 78-character rule line and two breaks,
    // 162 characters in all. Fifteen entries fill the first page, and the other 7 of the 22 go to
    // the second.
    EXPECT_EQ(entry1.size(), 15 * (78 + 2 + 78 + 4));
    EXPECT_EQ(entry2.size(), 7 * (78 + 2 + 78 + 4));
    EXPECT_EQ(entry2.substr(0, 3), " 16");

    // The 23rd entry is turned away with the lines and pages unchanged. RowCount stays at 22 here,
    // unlike after the run-time failure in the next test, which leaves it at 0.
    const SavingsResult over = Calculate({});
    EXPECT_FALSE(over.completed);
    EXPECT_EQ(over.messages, (std::vector<SavingsMessage>{{"Help", "Limit is 22 entries"}}));
    EXPECT_EQ(state.RowCount, 22);
    EXPECT_EQ(lines.EntryCount, 22);
    EXPECT_EQ(state.ReportPages(1), entry1);
    EXPECT_EQ(state.ReportPages(2), entry2);
    EXPECT_EQ(over.cells[22], std::vector<std::string>(lines.cells[21].begin(), lines.cells[21].end()));
}

// A run-time failure adds nothing anywhere: no line, no report text, no table row, EntryCount unmoved.
TEST_F(SavingsPlan, FailureLeavesEverythingAsItWas) {
    for (Integer mode : {SavingsMode::Single, SavingsMode::Comparison}) {
        SCOPED_TRACE(mode);
        Load(mode);
        ASSERT_TRUE(Calculate({.years = 10}).completed);
        const AppState before = state;
        const SavingsLines linesBefore = lines;
        // 900 % of 900 trillion is 8,100 trillion, beyond the roughly 922 trillion that a 64-bit
        // count of ten-thousandths can hold, so year 1 already fails.
        const SavingsResult r = Calculate({.lump = 900000000000000, .rate = 900, .years = 10});
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.messages, (std::vector<SavingsMessage>{{"Help", "Wrong entry, try again"}}));
        // RowCount is the exception to the unchanged state: the good calculation left it at 10 or
        // 1, and the failure puts it to 0.
        EXPECT_EQ(state.RowCount, 0);
        EXPECT_EQ(lines.EntryCount, linesBefore.EntryCount);
        EXPECT_EQ(lines.cells, linesBefore.cells);
        EXPECT_EQ(state.ReportPages(1), before.ReportPages(1));
        for (int row = 1; row <= 11; ++row) {
            EXPECT_EQ(state.WorkTable(4, row), before.WorkTable(4, row));
        }
        EXPECT_EQ(state.SummaryTable(5, 2), Currency());
        EXPECT_EQ(state.SummaryNames(0, 2), "");
        // The grid stays as it was: empty for a plan, the earlier lines in a comparison.
        EXPECT_EQ(r.cells[1][0], mode == SavingsMode::Comparison ? "10" : "");
    }
}

TEST_F(SavingsPlan, YearsOverTheLimitAtCalculate) {
    for (Integer mode : {SavingsMode::Single, SavingsMode::Comparison}) {
        Load(mode);
        // 51 is the first whole number past the limit; 50 years is one of the worked examples. The
        // message is titled with the mode's caption here, not with "Help".
        const SavingsResult r = Calculate({.years = 51});
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.messages,
                  (std::vector<SavingsMessage>{{std::string(SavingsCaption(mode)), "Wrong entry, 50 Years limit."}}));
        EXPECT_EQ(state.RowCount, 0);
        EXPECT_EQ(lines.EntryCount, 0);
        EXPECT_EQ(r.gridRows, mode == SavingsMode::Comparison ? 23 : 25);
    }
}

// Formatted numbers show whole: ten-digit values in a comparison line and its report line, where a value that
// fills its place is kept apart from the one before by a blank.
TEST_F(SavingsPlan, WideValuesAreNeverCut) {
    Load(SavingsMode::Comparison);
    ASSERT_TRUE(Calculate({.lump = 999999999, .annual = 999999999, .rate = 10, .years = 2}).completed);
    const std::string value = FormatPattern(state.SummaryTable(5, 1), "#####,,##0.00");
    // Year 1 is 1,999,999,998 x 1.1 = 2,199,999,997.80; year 2 is (that + 999,999,999) x 1.1 =
    // 3,519,999,996.48.
    EXPECT_EQ(value, "3,519,999,996.48");
    EXPECT_EQ(lines.cells[0][7], value);
    EXPECT_EQ(lines.cells[0][1], "999,999,999.00");
    const std::string line = state.ReportPages(1).substr(0, state.ReportPages(1).find('\r'));
    EXPECT_EQ(line, "  2 999,999,999.00 999,999,999.00  10.00%    .00%    .00% 2,999,999,997.00 " + value);
}

// Show Graph (GraphSource 1) draws what the calculation left: each year's value, or each line's final value.
TEST_F(SavingsPlan, GraphOfBothModes) {
    Load(SavingsMode::Single);
    ASSERT_TRUE(Calculate({.years = 3}).completed);
    state.GraphSource = GraphSourceCode::Savings;
    const GraphDrawing plan = LoadGraph(state, 0);
    EXPECT_EQ(plan.kind, GraphKind::Yearly);
    EXPECT_EQ(plan.title, "Investment value at end of each Year");
    EXPECT_EQ(plan.texts, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(plan.values, (std::vector<double>{1200, 2640, 4368}));

    Load(SavingsMode::Comparison);
    // One year comes to 1,200 and two years to 2,640, the figures of years 1 and 2 in the plan
    // above, but now each value stands for a whole line.
    ASSERT_TRUE(Calculate({.years = 1}).completed);
    ASSERT_TRUE(Calculate({.years = 2}).completed);
    state.GraphSource = GraphSourceCode::Savings;
    const GraphDrawing comparison = LoadGraph(state, 0);
    EXPECT_EQ(comparison.kind, GraphKind::Comparison);
    EXPECT_EQ(comparison.title, "Savings Comparisons");
    EXPECT_EQ(comparison.texts, (std::vector<std::string>{"Row  1", "Row  2"}));
    EXPECT_EQ(comparison.values, (std::vector<double>{1200, 2640}));
}

} // namespace
