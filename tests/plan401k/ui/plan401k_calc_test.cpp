/*
 * Drives the 401(k) window through the main frame with real keys and clicks, then checks the
 * fields, the grid and the shared state behind them. Typed values go into state.InputValues,
 * Calculate fills the grid and sets state.RowCount, and the graph and the printer work only while
 * that count is above zero. Editing a field or closing the quick help empties the results again,
 * whereas a visit to the graph keeps them. Messages and printouts are caught by seams, where an
 * expected message has to be announced before the key that raises it.
 */
#include "plan401k/ui/plan401k_calc.h"

#include "app/core/printed_lines.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "app/ui/quick_help_box.h"
#include "graph/ui/graphs_all.h"
#include "plan401k/core/plan401k_model.h"
#include "plan401k/core/plan401k_report.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace purselane::testing {
namespace {

// The 401(k) window as the user reaches it: Alt+4 on the main menu presses "Planning your &401(k)".
class Plan401kTest : public WindowTest {
protected:
    // The QPointer turns null when the window is deleted, which the exit test relies on to see
    // that the window is really gone.
    QPointer<Plan401KCalc> Open() { return OpenFromMenu<Plan401KCalc>(Qt::Key_4); }

    // Compares the five columns of one grid row. The caller has to pass at least five texts, since
    // they are indexed without a check. Row 0 is the heading row.
    static void ExpectRow(const Grid* grid, int row, const std::vector<std::string>& cells) {
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(Cell(grid, row, col), cells[static_cast<std::size_t>(col)]) << "row " << row << ", col " << col;
        }
    }
};

TEST_F(Plan401kTest, MenuOpensTheWindowWithItsLabelsAndDefaults) {
    QPointer<Plan401KCalc> w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "401(k) Investment Growth Calculations");
    // The runs of spaces inside the captions are part of the expected text, so tidying them here
    // would break the comparison.
    const std::pair<QLabel*, const char*> labels[] = {
        {Child<QLabel>(w, "Label1"), " Current balance in the 401(k)  account."},
        {Child<QLabel>(w, "Label2"), " Your current annual salary."},
        {Child<QLabel>(w, "Label3"), " Your annual 401(k) rate(%) of  contribution."},
        {Child<QLabel>(w, "Label4"), " The Company contribution      rate(%)."},
        {Child<QLabel>(w, "Label5"), " Estimated rate(%) of annual    salary raise."},
        {Child<QLabel>(w, "Label6"), " Annual rate(%)  of return on    your 401(k)."},
        {Child<QLabel>(w, "Label7"), " Estimated rate(%) of annual    inflation."},
        {Child<QLabel>(w, "Label8"), " No. of years to retirement."},
    };
    for (const auto& [label, caption] : labels) {
        EXPECT_EQ(label->text().toStdString(), caption);
    }
    // Money in 13 characters after the symbol's place, rates in 14 then "%", the years in 15.
    const std::pair<EntryField*, const char*> fields[] = {
        {w->Field("InCurrBal"), "   $10,000.00"},       {w->Field("InCurrSal"), "   $50,000.00"},
        {w->Field("InCntrbRate"), "          5.00%"},   {w->Field("InCompRate"), "          4.00%"},
        {w->Field("InAnnSalRaise"), "          4.00%"}, {w->Field("InRetnRate"), "         10.00%"},
        {w->Field("InInflRate"), "           .00%"},    {w->Field("InNumYears"), "             25"},
    };
    for (const auto& [field, text] : fields) {
        EXPECT_EQ(Text(field), text) << field->objectName().toStdString();
    }
    // The cursor starts in the balance field. The Enter test depends on this, as its first key
    // press is expected to lead to the salary.
    EXPECT_TRUE(w->Field("InCurrBal")->Editor()->hasFocus());
    // The letter after each ampersand is the button's access key. The other tests press these with
    // AccessKey, so a changed caption can break them too.
    const std::pair<QPushButton*, const char*> buttons[] = {{w->ExitButton(), "E&xit to Menu"},
                                                            {w->PrinterButton(), "To &Printer"},
                                                            {w->GraphsButton(), "&Show Graph"},
                                                            {w->HelpButton(), "Quick &Help"},
                                                            {w->CalculateButton(), "&Calculate"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text().toStdString(), caption);
    }
    // Before any calculation the grid already has 25 rows, its smallest size, with only the
    // headings checked here and no years counted.
    EXPECT_EQ(w->CalcGrid()->Rows(), 25);
    EXPECT_EQ(w->CalcGrid()->Cols(), 5);
    ExpectRow(w->CalcGrid(), 0,
              {"Year Number", "  Annual    Salary", " Combined Contributions", " Interest/Growth Compounded",
               "      Current        Value"});
    EXPECT_FALSE(w->HelpBox()->isVisible());
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(Plan401kTest, EnterMovesDownTheFieldsToCalculate) {
    QPointer<Plan401KCalc> w = Open();
    // The list begins with the salary because the focus is already in the balance field. Eight
    // presses of Enter go through the remaining seven fields and reach the button.
    const std::vector<QWidget*> order = {w->Field("InCurrSal")->Editor(),  w->Field("InCntrbRate")->Editor(),
                                         w->Field("InCompRate")->Editor(), w->Field("InAnnSalRaise")->Editor(),
                                         w->Field("InRetnRate")->Editor(), w->Field("InInflRate")->Editor(),
                                         w->Field("InNumYears")->Editor(), w->CalculateButton()};
    for (QWidget* next : order) {
        Key(Qt::Key_Return);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
    }
    // Enter on the button calculates.
    Key(Qt::Key_Return);
    EXPECT_EQ(state.RowCount, 25);
}

TEST_F(Plan401kTest, DefaultPlanFillsThirtyRowsWithTheTotalsOnRow28) {
    QPointer<Plan401KCalc> w = Open();
    AccessKey(Qt::Key_C);
    // The grid has five rows more than the plan has years, 25 + 5 = 30, but never fewer than 25 in
    // these tests.
    ASSERT_EQ(w->CalcGrid()->Rows(), 30);
    // A starting balance takes row 1 for itself and pushes year n down to row n + 1. Year 25 is
    // thus on row 26, followed by an empty row and the totals on row 28.
    ExpectRow(w->CalcGrid(), 1, {"", "", "", "", "10,000.00"});
    // Year 1 traced: 9 % of 50,000 is 4,500; 10 % of (10,000 + 4,500) is 1,450; the value is
    // 10,000 + 4,500 + 1,450 = 15,950.
    ExpectRow(w->CalcGrid(), 2, {"1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"});
    ExpectRow(w->CalcGrid(), 3, {"2", "52,000.00", "4,680.00", "2,063.00", "22,693.00"});
    ExpectRow(w->CalcGrid(), 4, {"3", "54,080.00", "4,867.20", "2,756.02", "30,316.22"});
    // Exact: the single-precision figures of old drift to 71,116.26 and 782,278.81.
    ExpectRow(w->CalcGrid(), 26, {"25", "128,165.21", "11,534.87", "71,116.25", "782,278.79"});
    ExpectRow(w->CalcGrid(), 27, {"", "", "", "", ""});
    ExpectRow(w->CalcGrid(), 28, {"Total:", "", "$197,406.58", "$584,872.21", "$782,278.79"});
    ExpectRow(w->CalcGrid(), 29, {"", "", "", "", ""});
    // After calculating, the grid's current cell is back at the first row below the headings.
    EXPECT_EQ(w->CalcGrid()->Row(), 1);
    EXPECT_EQ(w->CalcGrid()->Col(), 0);
    // RowCount holds the number of years, not the number of grid rows, so the balance, empty and
    // totals rows are left out of it.
    EXPECT_EQ(state.RowCount, 25);
    EXPECT_EQ(state.GraphTitle, "Investment value at end of each Year");
}

TEST_F(Plan401kTest, PlanTypedFieldByFieldWithoutABalanceStartsOnRowOne) {
    // The example of the how-to-use document, typed as it says.
    QPointer<Plan401KCalc> w = Open();
    QTest::mouseClick(w->Field("InCurrBal")->Editor(), Qt::LeftButton);
    // The texts are in field order. Enter stores a value and moves the focus on, so asking for the
    // focus widget again on each pass finds the next field. The eighth Enter has to end on the
    // Calculate button.
    for (const char* typed : {"0", "40000", "6", "3", "3", "8", "0", "20"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        Key(Qt::Key_Return);
    }
    ASSERT_TRUE(w->CalculateButton()->hasFocus());
    // What is typed replaces the default instead of being added to it, and a zero amount is shown
    // without a digit before the point.
    EXPECT_EQ(Text(w->Field("InCurrBal")), "         $.00");
    EXPECT_EQ(Text(w->Field("InCntrbRate")), "          6.00%");
    Key(Qt::Key_Return);
    ASSERT_EQ(state.RowCount, 20);
    EXPECT_EQ(w->CalcGrid()->Rows(), 25);
    // With no balance there is no balance row, so year n is on row n and the totals follow on row
    // 20 + 2 = 22. Here 9 % of 40,000 is 3,600, 8 % of that is 288, and the value is 3,888.
    ExpectRow(w->CalcGrid(), 1, {"1", "40,000.00", "3,600.00", "288.00", "3,888.00"});
    ExpectRow(w->CalcGrid(), 3, {"3", "42,436.00", "3,819.24", "961.83", "12,984.75"});
    ExpectRow(w->CalcGrid(), 20, {"20", "70,140.24", "6,312.62", "16,443.91", "221,992.82"});
    ExpectRow(w->CalcGrid(), 21, {"", "", "", "", ""});
    // With nothing to start from, the money put in is the contributions alone: 96,733.35 +
    // 125,259.47 = 221,992.82.
    ExpectRow(w->CalcGrid(), 22, {"Total:", "", "$96,733.35", "$125,259.47", "$221,992.82"});
}

TEST_F(Plan401kTest, FractionalYearsRoundToTheEvenYearInTheFieldAndTheTable) {
    struct Case {
        const char* typed;
        const char* shown;
        int years;
    };
    // Both halves go to the even neighbour, one down and one up, so rounding always up or always
    // down would fail one of them. Both run in the same window, so the second calculation also has
    // to overwrite the first: row 15 holds "Total:" for 12 years and then year 14.
    const Case cases[] = {{"12.5", "             12", 12}, {"13.5", "             14", 14}};
    QPointer<Plan401KCalc> w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(w->Field("InNumYears"), QString::fromLatin1(c.typed));
        Key(Qt::Key_Return);
        EXPECT_TRUE(w->CalculateButton()->hasFocus());
        EXPECT_EQ(Text(w->Field("InNumYears")), c.shown);
        // The state holds the rounded number as well, not just the field, so the calculation works
        // with the same years that are shown.
        EXPECT_EQ(state.InputValues(8), Currency::FromWhole(c.years));
        Key(Qt::Key_Return);
        EXPECT_EQ(state.RowCount, c.years);
        // 12 + 5 and 14 + 5 are both below 25, so the grid stays at its smallest size.
        EXPECT_EQ(w->CalcGrid()->Rows(), 25);
        // The balance row, then the years from grid row 2, an empty row and the totals.
        const int last = c.years + 1;
        EXPECT_EQ(Cell(w->CalcGrid(), last, 0), std::to_string(c.years));
        EXPECT_EQ(Cell(w->CalcGrid(), last + 1, 0), "");
        EXPECT_EQ(Cell(w->CalcGrid(), last + 1, 4), "");
        EXPECT_EQ(Cell(w->CalcGrid(), last + 2, 0), "Total:");
        EXPECT_EQ(Cell(w->CalcGrid(), last + 3, 0), "");
    }
}

TEST_F(Plan401kTest, MoreThanFiftyYearsIsHeldAtTheLimit) {
    QPointer<Plan401KCalc> w = Open();
    Type(w->Field("InNumYears"), QStringLiteral("51"));
    // Leaving the field with 51 raises the message and puts 50 in both the field and the state, so
    // the calculation that follows goes through.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 50 year limit."));
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(w->Field("InNumYears")), "             50");
    EXPECT_EQ(state.InputValues(8), Currency::FromWhole(50));
    AccessKey(Qt::Key_C);
    // 50 years need 50 + 5 = 55 rows. Year 50 is on row 51 below the balance row, and the totals
    // are on row 53.
    EXPECT_EQ(w->CalcGrid()->Rows(), 55);
    EXPECT_EQ(Cell(w->CalcGrid(), 51, 0), "50");
    EXPECT_EQ(Cell(w->CalcGrid(), 53, 0), "Total:");
    EXPECT_EQ(state.RowCount, 50);

    // Years held above the field's limit still meet the calculation's own check: an enlarged, empty grid.
    state.InputValues(8) = Currency::FromWhole(60);
    // Writing 60 straight into the state goes round the field's own check. The calculation's
    // message differs from the field's in title and wording, which shows which of the two checks
    // spoke.
    seams.ExpectMessage(QStringLiteral("401(k) Investment Growth Calculations"),
                        QStringLiteral("Wrong entry, 50 Years limit."));
    AccessKey(Qt::Key_C);
    // The grid is already sized for the refused plan, 60 + 5 = 65 rows, and keeps its headings,
    // but no results are filled in and no years are counted.
    EXPECT_EQ(w->CalcGrid()->Rows(), 65);
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 0), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), "Year Number");
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(Plan401kTest, ZeroYearsShowsYearOneButLeavesNothingToGraphOrPrint) {
    QPointer<Plan401KCalc> w = Open();
    Type(w->Field("InNumYears"), QStringLiteral("0"));
    // The access key is pressed without Enter first, so the typed 0 has to be taken over on the
    // way to the calculation. Otherwise the default of 25 years would be used.
    AccessKey(Qt::Key_C);
    // Zero years show as nothing in the field.
    EXPECT_EQ(Text(w->Field("InNumYears")), std::string(15, ' '));
    ExpectRow(w->CalcGrid(), 2, {"1", "50,000.00", "4,500.00", "1,450.00", "15,950.00"});
    // The totals are on row 4, after the balance, year 1 and an empty row. Money put in is 10,000
    // + 4,500.
    ExpectRow(w->CalcGrid(), 4, {"Total:", "", "$14,500.00", "$1,450.00", "$15,950.00"});
    // Year 1 is visible in the grid, yet the count stays 0, and both the graph and the printer
    // refuse to work below. Anything that needs results should look at the count, not at the
    // cells.
    EXPECT_EQ(state.RowCount, 0);
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    AccessKey(Qt::Key_S);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
    AccessKey(Qt::Key_P);
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_TRUE(seams.printed.empty());
}

TEST_F(Plan401kTest, AValueOutOfTheMoneyRangeEndsWithWrongEntry) {
    QPointer<Plan401KCalc> w = Open();
    // A good calculation comes first, so that the failing one has results to clear away.
    AccessKey(Qt::Key_C);
    ASSERT_EQ(state.RowCount, 25);
    // The balance fits; ten per cent more than it does not.
    Type(w->Field("InCurrBal"), QStringLiteral("900000000000000"));
    // The balance alone can be held and shown, but the first year would bring it to about
    // 990,000,000,000,000, which is beyond the money range.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    AccessKey(Qt::Key_C);
    EXPECT_EQ(Text(w->Field("InCurrBal")), "$900,000,000,000,000.00");
    // The grid keeps the size for 25 years and its headings, while the rows below are emptied and
    // the count goes back to 0. No half-calculated plan stays on screen.
    EXPECT_EQ(w->CalcGrid()->Rows(), 30);
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 4), "      Current        Value");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 4), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 0), "");
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(Plan401kTest, ATypedKeyOrDeleteClearsTheResults) {
    QPointer<Plan401KCalc> w = Open();
    for (Qt::Key key : {Qt::Key_7, Qt::Key_Delete}) {
        AccessKey(Qt::Key_C);
        // Makes sure there is something to lose: without a filled cell here, the checks for empty
        // cells after the key would prove nothing.
        ASSERT_NE(Cell(w->CalcGrid(), 4, 4), "");
        QTest::mouseClick(w->Field("InRetnRate")->Editor(), Qt::LeftButton);
        Key(key);
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 4), "");
        EXPECT_EQ(Cell(w->CalcGrid(), 4, 4), "");
        // Row 28 held the totals, so the clearing has to reach the end of the table and not just
        // the year rows.
        EXPECT_EQ(Cell(w->CalcGrid(), 28, 0), "");
        EXPECT_EQ(state.RowCount, 0);
        // Trying to open the graph shows that the cleared results are really gone for the rest of
        // the window: it answers with the advisory and the 401(k) window stays in front.
        seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
        AccessKey(Qt::Key_S);
        EXPECT_EQ(frame->Current(), w.data());
    }
    // The 7 was typed into the emptied field; the Delete left it empty, which reads as 0.
    EXPECT_EQ(Text(w->Field("InRetnRate")), "           .00%");
    EXPECT_EQ(state.InputValues(6), Currency());
}

TEST_F(Plan401kTest, QuickHelpLiesOverTheGridAndClosingItClearsTheResults) {
    QPointer<Plan401KCalc> w = Open();
    AccessKey(Qt::Key_C);
    AccessKey(Qt::Key_H);
    // The caption changes but H stays the access key, so the same keys that open the help also
    // close it.
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
    EXPECT_TRUE(w->HelpBox()->isVisible());
    EXPECT_FALSE(w->CalcGrid()->isVisible());
    // Printing and the graph are switched off while the help covers the grid, although the results
    // still exist at this point.
    EXPECT_FALSE(w->PrinterButton()->isEnabled());
    EXPECT_FALSE(w->GraphsButton()->isEnabled());
    EXPECT_TRUE(w->HelpBox()->hasFocus());
    const QStringList lines = w->HelpBox()->Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 33);
    // The line numbers count from 1, as a reader would count them, so the loop takes 1 off to
    // index the list.
    const std::pair<int, std::string> expected[] = {
        {1, " For results click Calculate. Click any yellow box and type in your figures."},
        {2, ""},
        {3, " If you have already have a plan, type the current balance. If none type 0."},
        {6, " Type in your current annual salary."},
        {10, " Type in your annual contribution rate."},
        {14, " Your company contribution rate. If none type 0."},
        {18, " Type in the estimated percentage of annual salary increase."},
        {22, " Type in the estimated annual income/growth rate of your plan."},
        {25, " Leave at 0 unless you want to see the purchasing power in today's dollars."},
        {26, " Type in inflation rate. Current Value each year will be reduced at this rate."},
        {29, " Type in the estimated number of years to retirement."},
        {32, ""},
        {33, std::string(50, ' ') + "End"},
    };
    for (const auto& [line, text] : expected) {
        EXPECT_EQ(lines[line - 1].toStdString(), text) << "line " << line;
    }
    // The results stay under the help text until it is closed.
    EXPECT_EQ(state.RowCount, 25);

    // Read-only: a key beeps; Enter goes to the first field.
    Key(Qt::Key_X);
    EXPECT_EQ(seams.beeps, 1);
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->Field("InCurrBal")->Editor()->hasFocus());

    AccessKey(Qt::Key_H);
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(w->CalcGrid()->isVisible());
    EXPECT_FALSE(w->HelpBox()->isVisible());
    EXPECT_TRUE(w->PrinterButton()->isEnabled());
    EXPECT_TRUE(w->GraphsButton()->isEnabled());
    // Closing the help empties the grid and the count, so the buttons are enabled again but the
    // printer has nothing to print until the next calculation.
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 1), "");
    EXPECT_EQ(state.RowCount, 0);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
    AccessKey(Qt::Key_P);
    EXPECT_TRUE(seams.printed.empty());
}

// The printout is the core's report of the plan on screen under the header typed (the report's tests check its
// lines): the defaults put year 25 on page two.
TEST_F(Plan401kTest, PrintoutIsTheReportOfThePlanOnScreen) {
    QPointer<Plan401KCalc> w = Open();
    AccessKey(Qt::Key_C);
    // The answer to the header question has to be ready before Alt+P, because printing asks for
    // it.
    AnswerHeader(QStringLiteral("Retirement at 65"));
    AccessKey(Qt::Key_P);
    ASSERT_EQ(seams.printed.size(), 1U);

    // The expected report comes from a second state calculated directly in the core, so the
    // window's results are not compared with themselves. The defaults have to match the untouched
    // fields of the window.
    AppState plan = test401k::StateFor({});
    ASSERT_TRUE(CalculatePlan401k(plan, CellTexts::Skip).completed);
    plan.PrintHeaderText = "Retirement at 65";
    const PrintJob expected = Print401kReport(plan);
    // Keeps the comparison meaningful for a plan that runs over a page break.
    ASSERT_EQ(PagesOf(expected).size(), 2U);
    EXPECT_EQ(seams.printed[0].ToText(), expected.ToText());
}

TEST_F(Plan401kTest, ShowGraphDrawsTheValuesAndReturnsToTheTable) {
    QPointer<Plan401KCalc> w = Open();
    AccessKey(Qt::Key_C);
    AccessKey(Qt::Key_S);
    // The cast gives null for any other kind of window, so the assertion below also proves that
    // the graph window is the one in front.
    QPointer<GraphsAll> graphs = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_NE(graphs, nullptr);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::Plan401K);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Graphs");
    EXPECT_FALSE(w->isVisible());

    QTest::mouseClick(graphs->GExit, Qt::LeftButton);
    Settle();
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(frame->windowTitle().toStdString(), "401(k) Investment Growth Calculations");
    // The table is still filled after the graph is closed, in contrast to closing the quick help,
    // which clears it.
    EXPECT_EQ(Cell(w->CalcGrid(), 26, 4), "782,278.79");
    EXPECT_EQ(state.RowCount, 25);
}

TEST_F(Plan401kTest, ExitReleasesThePlanAndItOpensAfresh) {
    QPointer<Plan401KCalc> w = Open();
    // A salary other than the default is needed here, so that the reopened window can show that
    // nothing was carried over.
    Type(w->Field("InCurrSal"), QStringLiteral("64000"));
    AccessKey(Qt::Key_C);
    EXPECT_EQ(Text(w->Field("InCurrSal")), "   $64,000.00");
    AccessKey(Qt::Key_X);
    // The window may be deleted only after the key has been handled, so the test lets events run
    // until the pointer is null instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.isNull(); }));
    EXPECT_EQ(frame->Current(), frame->Find(QStringLiteral("MenuMain")));
    // Leaving releases the plan's arrays and resets the count, graph source and mode. These arrays
    // must not be read again until a window has loaded them anew.
    EXPECT_FALSE(state.WorkTable.IsAllocated());
    EXPECT_FALSE(state.InputValues.IsAllocated());
    EXPECT_FALSE(state.ReportPages.IsAllocated());
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::None);
    EXPECT_EQ(state.Mode, NeutralMode);

    w = Open();
    ASSERT_NE(w, nullptr);
    // The default is back instead of the 64,000 typed before, so opening loads a new plan.
    EXPECT_EQ(Text(w->Field("InCurrSal")), "   $50,000.00");
}

} // namespace
} // namespace purselane::testing
