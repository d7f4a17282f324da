/*
 * Checks the compound growth calculation, its list of lines, the graph and the printout straight
 * on the application state, with no user interface. The Window helper plays the form: it loads an
 * AppState, and its Calculate stores three figures, resets as an edit would and then calculates.
 * Successful lines gather in RowCount, SummaryNames, SummaryTable and ReportPages, which the tests
 * read back as values and as exact text. Take copies that data before and after a refusal so that
 * the two can be compared. The graph and print tests calculate their lines first, since both work
 * from the stored list.
 */
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"
#include "graph/core/graph_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

using Cells = std::array<std::string, 6>;

// The window: its state, its EntryCount, and Calculate after typing into the fields.
struct Window {
    AppState s;
    Integer entryCount = 0;

    Window() {
        s.CurrencySymbol = "$";
        LoadCompoundState(s);
    }
    // Slots 1, 2 and 3 hold cost, value and term. They are written straight into the state, past
    // the limits of the entry fields, so a test can pass 61 years or a negative cost. The reset
    // comes before each calculation, so a list built by repeated calls also shows that resetting
    // leaves its earlier lines alone.
    CompoundResult Calculate(double cost, double value, double years, std::string_view name) {
        s.InputValues(1) = Currency::FromDouble(cost);
        s.InputValues(2) = Currency::FromDouble(value);
        s.InputValues(3) = Currency::FromDouble(years);
        ResetCompound(s, entryCount, false);
        return CalculateCompound(s, entryCount, name);
    }
};

// What a committed line changes, to check that a refusal changes none of it.
struct Snapshot {
    Integer rowCount, entryCount;
    std::vector<std::string> names;
    std::vector<Currency> rates;
    std::string page1, page2;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const Window& w) {
    Snapshot snap{w.s.RowCount, w.entryCount, {}, {}, w.s.ReportPages(1), w.s.ReportPages(2)};
    for (int k = 0; k <= 28; ++k) {
        snap.names.push_back(w.s.SummaryNames(0, k));
        snap.rates.push_back(w.s.SummaryTable(5, k));
    }
    return snap;
}

// The figures line of the report: term, cost, value, rate and gain at their widths.
std::string FiguresLine(const char* term, const char* cost, const char* value, const char* rate, const char* gain) {
    // The widths add up to 5+6+14+5+14+7+12+4+12 = 79, so the gain ends in the same column as the
    // last underscore of the rule (one blank and 78 underscores).
    return RightJustify(term, 5) + std::string(6, ' ') + RightJustify(cost, 14) + std::string(5, ' ') +
           RightJustify(value, 14) + std::string(7, ' ') + RightJustify(rate, 12) + std::string(4, ' ') +
           RightJustify(gain, 12);
}
// The stored report pages keep the blank after the underscores, 80 characters in total; the
// printout test expects the rule without it.
const std::string RuleLine = " " + std::string(78, '_') + " ";

TEST(CompoundGrowth, LoadShowsTheExample) {
    AppState s;
    s.CurrencySymbol = "$";
    s.Mode = SavingsMode::Comparison; // left by another window
    LoadCompoundState(s);
    const FieldRule& cost = FieldRuleFor("FindCompoundCalc", "InCost");
    const FieldRule& value = FieldRuleFor("FindCompoundCalc", "InValNow");
    const FieldRule& term = FieldRuleFor("FindCompoundCalc", "InTerm");
    EXPECT_EQ(FieldDisplayText(cost, s.InputValues(cost.slot), "$"), "      $10,000.00");
    EXPECT_EQ(FieldDisplayText(value, s.InputValues(value.slot), "$"), "      $20,000.00");
    EXPECT_EQ(CompoundLoadTermText(), "               5");
    EXPECT_EQ(FieldDisplayText(term, Currency::FromWhole(5), "$"), "                  5");
    EXPECT_EQ(term.successor, "NamInv");
    // A typed term of 51 is brought back to 50, a tighter limit than the 60 years tested when
    // calculating.
    EXPECT_EQ(LimitReplacement(term, "51", "$"), "50");
    EXPECT_EQ(CompoundLoadName, "XYZ mutual fund.");
    EXPECT_EQ(s.CurrentIndex, 24);
    EXPECT_EQ(s.Mode, NeutralMode);
    EXPECT_EQ(s.SummaryTable.Upper(2), 28);
    EXPECT_EQ(s.ReportPages.Upper(), 3);
}

struct Case {
    double cost, value, years;
    Cells cells;
    const char* summaryRate; // SummaryTable column 5
    const char* reportRate;
    const char* reportGain;
};

// Figures worked out apart: 2^(1/5) - 1 = 0.1486983549..., 8^(1/20) - 1 = 0.1095694720...,
// 2^(1/6) - 1 = 0.1224620483..., 0.5^(1/5) - 1 = -0.1294494367...
TEST(CompoundGrowth, LinesOfTheExamples) {
    // The second case traced: 200000 / 25000 = 8, and its 20th root less 1 is 10.95694720 percent.
    // Table and report hold 10.9569, and the grid shows 10.957%. The gain is (200000 - 25000) /
    // 25000 = 700%. In the last case nothing changes: the percentages are written without a zero
    // before the point, while the pattern 0.0000 keeps it.
    const std::vector<Case> cases{
        {10000,
         20000,
         5,
         {"XYZ", "5", "$10,000.00", "$20,000.00", "14.870%", "100.00%"},
         "14.8698",
         "14.8698%",
         "100.0000%"},
        {25000,
         200000,
         20,
         {"XYZ", "20", "$25,000.00", "$200,000.00", "10.957%", "700.00%"},
         "10.9569",
         "10.9569%",
         "700.0000%"},
        {500, 1000, 6, {"XYZ", "6", "$500.00", "$1,000.00", "12.246%", "100.00%"}, "12.2462", "12.2462%", "100.0000%"},
        {20000,
         10000,
         5,
         {"XYZ", "5", "$20,000.00", "$10,000.00", "-12.945%", "-50.00%"},
         "-12.9449",
         "-12.9449%",
         "-50.0000%"},
        {7000, 7000, 3, {"XYZ", "3", "$7,000.00", "$7,000.00", ".000%", ".00%"}, "0.0000", ".0000%", ".0000%"},
    };
    for (const Case& c : cases) {
        Window w;
        const CompoundResult r = w.Calculate(c.cost, c.value, c.years, "XYZ");
        ASSERT_TRUE(r.completed) << c.value;
        EXPECT_TRUE(r.firstLine);
        EXPECT_EQ(r.gridRow, 1);
        EXPECT_EQ(r.cells, c.cells);
        EXPECT_EQ(FormatPattern(w.s.SummaryTable(5, 1), "0.0000"), c.summaryRate);
        EXPECT_EQ(w.s.SummaryNames(0, 1), "XYZ");
        // An entry is an empty line, the name after one blank, the figures and the rule. Term,
        // cost and value read the same here as in the grid, so their cells are reused; the
        // percentages have four decimals and come from the case.
        EXPECT_EQ(w.s.ReportPages(1), "\r\n XYZ\r\n" +
                                          FiguresLine(c.cells[1].c_str(), c.cells[2].c_str(), c.cells[3].c_str(),
                                                      c.reportRate, c.reportGain) +
                                          "\r\n" + RuleLine + "\r\n");
    }
}

TEST(CompoundGrowth, AnEmptyNameStillAddsTheLine) {
    Window w;
    const CompoundResult r = w.Calculate(10000, 20000, 5, "");
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.cells[0], "");
    EXPECT_EQ(w.s.ReportPages(1), "\r\n" + FiguresLine("5", "$10,000.00", "$20,000.00", "14.8698%", "100.0000%") +
                                      "\r\n" + RuleLine + "\r\n");
}

TEST(CompoundGrowth, TheListOnlyGrowsToTwentyTwoLines) {
    Window w;
    for (int k = 1; k <= 22; ++k) {
        const CompoundResult r = w.Calculate(1000, 1000 + 100 * k, 5, "Fund " + std::to_string(k));
        ASSERT_TRUE(r.completed) << k;
        EXPECT_EQ(r.firstLine, k == 1);
        EXPECT_EQ(r.gridRow, k);
        EXPECT_EQ(w.s.RowCount, k);
        // An edit between two lines keeps the list.
        EXPECT_FALSE(ResetCompound(w.s, w.entryCount, false).clearGrid);
        EXPECT_EQ(w.s.RowCount, k);
    }
    // Lines 1 to 12 in the first entry, 13 to 22 in the second.
    EXPECT_NE(w.s.ReportPages(1).find(" Fund 12\r\n"), std::string::npos);
    EXPECT_EQ(w.s.ReportPages(1).find(" Fund 13\r\n"), std::string::npos);
    EXPECT_TRUE(w.s.ReportPages(2).starts_with("\r\n Fund 13\r\n"));
    EXPECT_NE(w.s.ReportPages(2).find(" Fund 22\r\n"), std::string::npos);
    EXPECT_EQ(w.s.SummaryNames(0, 22), "Fund 22");

    const Snapshot before = Take(w);
    // These figures are valid by themselves, so the full list is the one reason left to refuse
    // them.
    const CompoundResult refused = w.Calculate(1000, 3000, 5, "Fund 23");
    EXPECT_FALSE(refused.completed);
    ASSERT_EQ(refused.messages.size(), 1U);
    EXPECT_EQ(refused.messages[0], (CompoundMessage{"Help", "Limit of 22 entries"}));
    EXPECT_EQ(Take(w), before);
}

// At Calculate: 60 years first, then a zero, then the 22-line limit.
TEST(CompoundGrowth, OrderOfTheThreeTests) {
    const CompoundMessage years{"Find Annual Compound Rate", "Wrong entry, 60 Years limit."};
    const CompoundMessage zero{"Help", "All three boxes must contain figures"};
    const CompoundMessage full{"Help", "Limit of 22 entries"};
    struct Test {
        double cost, value, term;
        int rowCount;
        CompoundMessage message;
    };
    // Three rows break more than one rule, so their message shows which test came first: zero
    // cost, 61 years and 22 lines together give the years message. Exactly 60 years passes the
    // first test, and a zero term counts as an empty box.
    const std::vector<Test> tests{
        {0, 2000, 61, 22, years},  {1000, 2000, 60, 22, full}, {1000, 0, 60, 22, zero},
        {1000, 2000, 0, 22, zero}, {0, 2000, 5, 0, zero},
    };
    for (const Test& t : tests) {
        Window w;
        w.s.RowCount = static_cast<Integer>(t.rowCount);
        const Snapshot before = Take(w);
        const CompoundResult r = w.Calculate(t.cost, t.value, t.term, "X");
        EXPECT_FALSE(r.completed);
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0], t.message) << t.cost << " " << t.value << " " << t.term;
        EXPECT_EQ(Take(w), before);
    }
}

// A negative cost or value has no logarithm, and a rate out of the money range cannot be held: the list stays
// exactly as it was.
TEST(CompoundGrowth, AFailedLineChangesNothing) {
    // Two negatives need a check of their signs: -2000 / -1000 is 2, which by itself would give a
    // plausible rate. In the last row 900000000000000 / 0.0001 is 9 x 10^18, which over one year
    // makes a rate of about 9 x 10^20 percent.
    const std::vector<std::array<double, 3>> inputs{
        {-1000, 2000, 5}, {1000, -2000, 5}, {-1000, -2000, 5}, {0.0001, 900000000000000, 1}};
    for (const auto& [cost, value, years] : inputs) {
        Window w;
        // One good line goes in first, so the comparison can tell an untouched list from one that
        // was cleared.
        ASSERT_TRUE(w.Calculate(1000, 2000, 5, "First").completed);
        const Snapshot before = Take(w);
        const CompoundResult r = w.Calculate(cost, value, years, "Second");
        EXPECT_FALSE(r.completed) << cost << " " << value;
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0], (CompoundMessage{"Help", "Wrong entry, try again"}));
        EXPECT_EQ(r.gridRow, 0);
        EXPECT_EQ(Take(w), before);
        EXPECT_EQ(w.s.ReportPages(1).find("nan"), std::string::npos);
    }
}

TEST(CompoundGrowth, ResetClearsTheGridOnlyBeforeTheFirstLine) {
    Window w;
    EXPECT_TRUE(ResetCompound(w.s, w.entryCount, false).clearGrid);
    w.s.HelpShown = Flag::On;
    // With the help shown and the last argument true, the reset asks to keep the view and marks
    // the field dirty.
    const CompoundResetView keep = ResetCompound(w.s, w.entryCount, true);
    EXPECT_TRUE(keep.keep);
    EXPECT_EQ(w.s.FieldDirty, Flag::On);
    w.s.HelpShown = Flag::Off;
    // The same call with the help flag off asks for the help to be closed and removes the dirty
    // mark. The grid is cleared too, because no line has been calculated yet.
    const CompoundResetView close = ResetCompound(w.s, w.entryCount, true);
    EXPECT_TRUE(close.closeHelp);
    EXPECT_TRUE(close.clearGrid);
    EXPECT_EQ(w.s.FieldDirty, Flag::Off);
    ASSERT_TRUE(w.Calculate(1000, 2000, 5, "A").completed);
    EXPECT_FALSE(ResetCompound(w.s, w.entryCount, false).clearGrid);
    EXPECT_EQ(w.s.RowCount, 1);
}

TEST(CompoundGrowth, NameKeepsToTheFieldsRules) {
    EXPECT_EQ(CompoundNameText("XYZ \"mutual\" fund."), "XYZ mutual fund.");
    EXPECT_EQ(CompoundNameText("line\r\nbreak\t"), "linebreak");
    EXPECT_EQ(CompoundNameText("12345678901234567890123456789"), "1234567890123456789012345");
    // Characters, not bytes: 25 of them, each of two bytes.
    std::string accented;
    for (int i = 0; i < 27; ++i) {
        accented += "\xC3\xA9";
    }
    // 27 characters of two bytes make 54 bytes, and the first 25 take 50. A cut counted in bytes
    // would stop after 25 bytes, in the middle of a character.
    EXPECT_EQ(CompoundNameText(accented), accented.substr(0, 50));
    EXPECT_FALSE(CompoundNameAcceptsKey('"'));
    EXPECT_TRUE(CompoundNameAcceptsKey('a'));
    Window w;
    // The calculation drops the quotes itself, so the stored name is right even when the caller
    // passes unfiltered text.
    ASSERT_TRUE(w.Calculate(1000, 2000, 5, "A \"quoted\" name").completed);
    EXPECT_EQ(w.s.SummaryNames(0, 1), "A quoted name");
}

TEST(CompoundGrowth, GraphOfTheLines) {
    Window w;
    w.s.Mode = SavingsMode::Comparison; // left by another window; the graph still reads rates
    // The Window constructor has already loaded once; loading again puts the mode set above back
    // to neutral before lines are added.
    LoadCompoundState(w.s);
    ASSERT_TRUE(w.Calculate(10000, 20000, 5, "XYZ mutual fund.").completed);
    ASSERT_TRUE(w.Calculate(25000, 200000, 20, "House").completed);
    CompoundShowGraph(w.s);
    EXPECT_EQ(w.s.GraphSource, GraphSourceCode::CompoundGrowth);
    const GraphDrawing d = LoadGraph(w.s, 0);
    EXPECT_EQ(d.kind, GraphKind::Comparison);
    EXPECT_EQ(d.title, "Annual compound growth comparisons");
    EXPECT_EQ(d.valueAxisTitle, "Gain %");
    EXPECT_TRUE(d.legend);
    EXPECT_EQ(d.texts, (std::vector<std::string>{"XYZ mutual fund.", "House"}));
    EXPECT_EQ(d.values, (std::vector<double>{14.8698, 10.9569}));
    EXPECT_EQ(ThreeDeeKind(w.s), GraphKind::Comparison3D);
    EXPECT_EQ(OpenerWindow(w.s.GraphSource), "FindCompoundCalc");
}

TEST(CompoundGrowth, QuickHelpLineByLine) {
    std::vector<std::string> expected(30);
    expected[1] = " To compare different investments on an annual compound yield basis.";
    expected[3] = " Enter the Cost of your Investment, then the Present or Future Value and";
    expected[4] = " the term in years it has or will be held. Change any entry and Calculate again.";
    // The euro sign is three UTF-8 bytes. The literal is split after the last one because a hex
    // escape takes in all hex digits that follow, so the 1 of 1,000.00 would otherwise become part
    // of it.
    expected[6] = " Example 1. Amount invested in Mutual Fund = \xE2\x82\xAC"
                  "1,000.00, 5 years later with";
    expected[7] = " all dividends and capital gains reinvested it is worth \xE2\x82\xAC"
                  "2,000.00 for an annual";
    expected[8] = " compound growth rate of 14.8698%.";
    expected[10] = " Example 2. House bought for \xE2\x82\xAC"
                   "25,000.00, 20 years ago now worth 200,000";
    expected[11] = " for an annual compound growth rate of 10.9569%.";
    expected[13] = " Example 3. Stripped Bond with a redemption value of \xE2\x82\xAC"
                   "1,000.00 in 6 years";
    expected[14] = " bought for \xE2\x82\xAC"
                   "500.00. Annual compound growth rate = 12.2462%.";
    expected[29] = std::string(50, ' ') + "End";
    EXPECT_EQ(CompoundQuickHelpLines("\xE2\x82\xAC"), expected);
    const std::string text = CompoundQuickHelp("$");
    EXPECT_TRUE(text.starts_with("\r\n To compare"));
    EXPECT_TRUE(text.ends_with("\r\n" + expected[29]));
}

// The printout: the column headings above lines 1 to 12, lines 13 on a second page without them.
TEST(CompoundReport, TwoPagesTheSecondWithoutHeadings) {
    Window w;
    w.s.PrintHeaderText = "Our funds";
    for (int k = 1; k <= 13; ++k) {
        ASSERT_TRUE(w.Calculate(10000, 20000, 5, k == 13 ? "" : "Fund " + std::to_string(k)).completed);
    }
    const std::string text = PrintCompoundReport(w.s).ToText();
    const std::size_t feed = text.find('\f');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_EQ(text.find('\f', feed + 1), std::string::npos);
    const std::string figures = FiguresLine("5", "$10,000.00", "$20,000.00", "14.8698%", "100.0000%");
    const std::string rule = " " + std::string(78, '_');
    const std::string top = "\n Our funds\n\n" + std::string(26, ' ') + "Annual Compounding Comparisons\n\n\n" +
                            " Term in          Cost of         Current or      Compounded at   Total Rate(%)\n" +
                            "  Years        Investment       Future Value     Annual Rate(%)     over Period\n" + rule +
                            "\n\n Fund 1\n" + figures + "\n" + rule + "\n\n Fund 2\n";
    EXPECT_EQ(text.substr(0, top.size()), top);
    EXPECT_TRUE(text.substr(0, feed).ends_with(" Fund 12\n" + figures + "\n" + rule + "\n\n"));
    // The second page: the font set-up's empty line, three more, then line 13 (no name, so no name line).
    EXPECT_EQ(text.substr(feed + 1), "\n\n\n\n\n" + figures + "\n" + rule + "\n\n");
}

TEST(CompoundReport, OnePageUpToTwelveLines) {
    Window w;
    for (int k = 1; k <= 12; ++k) {
        ASSERT_TRUE(w.Calculate(1000, 2000, 5, "F").completed);
    }
    EXPECT_EQ(PrintCompoundReport(w.s).ToText().find('\f'), std::string::npos);
}

} // namespace
} // namespace purselane
