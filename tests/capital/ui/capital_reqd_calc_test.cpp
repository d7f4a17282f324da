/*
 * Drives the capital window with keys and buttons, from the main menu to its exit. What is typed
 * reaches the shared AppState; the calculate button turns it into WorkTable rows and grid texts,
 * and the printout and the graph window work from these results. A key in a field empties them
 * again, so old figures are not printed or drawn for new inputs. An expected message or header
 * answer has to be set up before the key or press that brings up the box.
 */
#include "capital/ui/capital_reqd_calc.h"

#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "graph/ui/graphs_all.h"
#include "support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// The window as the user reaches it: Alt+C on the main menu ("Amount of &Capital Required").
class CapitalTest : public WindowTest {
protected:
    // The QPointer turns null once the window is deleted, which is how a test can see that it is
    // gone.
    QPointer<CapitalReqdCalc> Open() { return OpenFromMenu<CapitalReqdCalc>(Qt::Key_C); }
};

// Returns the entries in list order, so a whole list can be compared as one joined string.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

using Cells = std::vector<std::string>;

TEST_F(CapitalTest, MenuOpensTheWindowWithItsLoadValues) {
    QPointer<CapitalReqdCalc> w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Amount of Annual Investment Required");
    EXPECT_EQ(Text(w->Field("InLumpInv")), "  $100,000.00");
    EXPECT_EQ(Text(w->Field("InRate")), "         20.00%");
    EXPECT_EQ(Text(w->Field("InTerm")), "               25");
    // The lists offer plain numbers; the symbol, separators and decimals appear only in the
    // field's own text.
    EXPECT_EQ(Items(w->Field("InLumpInv")->List()).join(QLatin1Char('|')).toStdString(),
              "100000|200000|300000|400000|500000|600000");
    EXPECT_EQ(Items(w->Field("InRate")->List()).join(QLatin1Char('|')).toStdString(), "10|12.5|15|17.5|20");
    EXPECT_EQ(Items(w->Field("InTerm")->List()).join(QLatin1Char('|')).toStdString(), "5|10|15|20|25|30");
    EXPECT_EQ(Child<QLabel>(w, "Label5")->text().toStdString(), " Amount of Capital I want  on Retirement.");
    EXPECT_EQ(Child<QLabel>(w, "Label2")->text().toStdString(), " Annual Interest/Growth    Rate (%).");
    EXPECT_EQ(Child<QLabel>(w, "Label3")->text().toStdString(), " At the end of how many    Years.");
    EXPECT_EQ(w->CalcGrid()->Cols(), 4);
    // An empty grid already has 25 rows, the same least number a short term gets after a
    // calculation.
    EXPECT_EQ(w->CalcGrid()->Rows(), 25);
    EXPECT_EQ(Row(w->CalcGrid(), 0), (Cells{"Year Number", "     Annual       Investment", "Interest/Growth Compounded",
                                            "        Current           Value"}));
    EXPECT_EQ(Row(w->CalcGrid(), 1), (Cells{"", "", "", ""}));
    EXPECT_EQ(w->ExitButton()->text().toStdString(), "E&xit to Menu");
    EXPECT_EQ(w->PrinterButton()->text().toStdString(), "To &Printer");
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(w->Field("InLumpInv")->Editor()->hasFocus());
    // The load leaves the example's 25 years here, before anything has been calculated.
    EXPECT_EQ(state.CurrentIndex, 25);
}

TEST_F(CapitalTest, EveryControlAtItsPlace) {
    QPointer<CapitalReqdCalc> w = Open();
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Measures are in twips and go through Twips() before the comparison. CGrid and CTextBox have
    // the same rectangle because the help text takes the place of the grid, so one has to be
    // hidden while the other shows.
    const Place places[] = {
        {"Label5", 0, 60, 2265, 855},       {"InLumpInv", 270, 540, 1700, 315}, {"Label2", 0, 930, 2265, 855},
        {"InRate", 270, 1410, 1700, 315},   {"Label3", 0, 1800, 2265, 855},     {"InTerm", 270, 2280, 1700, 315},
        {"Label1", 0, 2670, 2265, 3225},    {"CGrid", 2295, 60, 7170, 5835},    {"CTextBox", 2295, 60, 7170, 5835},
        {"Label7", 0, 5940, 9480, 420},     {"CExit", 270, 5985, 1545, 325},    {"CPrinter", 2250, 6000, 1320, 325},
        {"CGraphs", 4050, 5985, 1500, 325}, {"CHelp", 5985, 5985, 1410, 325},   {"CCalc", 7830, 5985, 1320, 325},
    };
    for (const Place& p : places) {
        auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr) << p.name;
        // geometry() counts from the parent widget, so putting a control into a container of its
        // own can fail this check even if it looks the same on screen.
        EXPECT_EQ(control->geometry(), QRect(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height))) << p.name;
    }
}

// The example's rows come from money held to the ten-thousandth: P = 176.5607, each year's interest the
// exact product (balance + P) x 20 %, rounded once; years 2 on shown in whole cents.
TEST_F(CapitalTest, CalculateFillsTheYearRowsAndTheTotals) {
    QPointer<CapitalReqdCalc> w = Open();
    // Alt+C opened this window from the menu; inside the window the same key calculates.
    AccessKey(Qt::Key_C);
    ASSERT_EQ(state.RowCount, 25);
    const std::vector<std::pair<int, Cells>> rows{
        {1, {"1", "176.56", "35.31", "211.87"}},
        {2, {"2", "176.56", "77.69", "466.12"}},
        {24, {"24", "176.56", "13,859.46", "83,156.77"}},
        {25, {"25", "176.56", "16,666.67", "100,000.00"}},
        {26, {"", "", "", ""}},
        {27, {"Total:", "$4,414.02", "$95,585.98", "$100,000.00"}},
    };
    for (const auto& [row, cells] : rows) {
        EXPECT_EQ(Row(w->CalcGrid(), row), cells) << "row " << row;
    }
    EXPECT_EQ(w->CalcGrid()->Rows(), 29);
    // A calculation puts the grid's current cell back to the first year, first column.
    EXPECT_EQ(w->CalcGrid()->Row(), 1);
    EXPECT_EQ(w->CalcGrid()->Col(), 0);
    EXPECT_EQ(state.GraphTitle, "Investment value at end of each Year");

    // A key in a field empties the table: the graph and the printout see only current results.
    Type(w->Field("InRate"), QStringLiteral("1"));
    EXPECT_EQ(Text(w->Field("InRate")), "1");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 0), "");
    // Clearing the cells alone would not do: the count in the state has to go to 0 as well, as it
    // tells whether there are results.
    EXPECT_EQ(state.RowCount, 0);
    Type(w->Field("InRate"), QString());
    Key(Qt::Key_Return);
    // Return formats the typed rate and moves on to the next field; after the last field it
    // reaches the calculate button, where another Return presses it.
    EXPECT_EQ(Text(w->Field("InRate")), "          1.00%");
    EXPECT_TRUE(w->Field("InTerm")->Editor()->hasFocus());
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->CalculateButton()->hasFocus());
    Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(state.RowCount, 25);
    // 1,000 / (1.01^26 - 1.01) = 1,000 / 0.285256 = 3,505.62, so the new rate was used and not the
    // 20 % loaded at first.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "3,505.62");
}

TEST_F(CapitalTest, TermsRatesAndTheirLimits) {
    QPointer<CapitalReqdCalc> w = Open();
    // Above 50 years the field answers and keeps 50; fifty years take N + 4 grid rows.
    Type(w->Field("InTerm"), QStringLiteral("60"));
    // The box comes up while the key is being handled, so it has to be expected beforehand.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 50 year limit."));
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(w->Field("InTerm")), "               50");
    // The replaced value is in the state too, not only in the field's text.
    EXPECT_EQ(state.InputValues(3), Currency::FromWhole(50));
    Press(w->CalculateButton());
    EXPECT_EQ(w->CalcGrid()->Rows(), 54);
    EXPECT_EQ(Row(w->CalcGrid(), 50), (Cells{"50", "1.83", "16,666.67", "100,000.00"}));
    EXPECT_EQ(Row(w->CalcGrid(), 52), (Cells{"Total:", "$91.58", "$99,908.42", "$100,000.00"}));

    // At 0 % the capital is spread evenly; one year at 10 % is C / 1.1.
    struct Case {
        const char* rate;
        const char* term;
        Cells first;
        Cells totals;
        int totalsRow;
        int gridRows;
    };
    // Run after the 50-year table, these cases also show the grid shrinking, from 54 rows to 29
    // and then to 25. Rows kept from a longer term would stand below the new totals.
    const std::vector<Case> cases{
        {"0", "25", {"1", "4,000.00", ".00", "4,000.00"}, {"Total:", "$100,000.00", "$0.00", "$100,000.00"}, 27, 29},
        {"10",
         "1",
         {"1", "90,909.09", "9,090.91", "100,000.00"},
         {"Total:", "$90,909.09", "$9,090.91", "$100,000.00"},
         3,
         25},
    };
    for (const Case& c : cases) {
        // Neither field is confirmed with Return, yet the calculation has to use both typed
        // values.
        Type(w->Field("InRate"), QString::fromLatin1(c.rate));
        Type(w->Field("InTerm"), QString::fromLatin1(c.term));
        Press(w->CalculateButton());
        EXPECT_EQ(Row(w->CalcGrid(), 1), c.first) << c.rate;
        EXPECT_EQ(Row(w->CalcGrid(), c.totalsRow), c.totals) << c.rate;
        EXPECT_EQ(w->CalcGrid()->Rows(), c.gridRows) << c.rate;
    }

    // A term of 0 has no yearly investment; a term held above 100 meets the calculation's own limit.
    Type(w->Field("InTerm"), QStringLiteral("0"));
    // The field's limit only looks upwards, so 0 gets as far as the calculation and is refused
    // there.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press(w->CalculateButton());
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    // Written straight into the state, because the field would turn any entry above 50 into 50 and
    // the limit of 100 could not be reached.
    state.InputValues(3) = Currency::FromWhole(101);
    seams.ExpectMessage(QStringLiteral("Amount of Annual Investment Required"),
                        QStringLiteral("Wrong entry, 100 Years limit."));
    Press(w->CalculateButton());
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "");
}

TEST_F(CapitalTest, QuickHelpShowsTheExampleAndClosesToAnEmptyTable) {
    QPointer<CapitalReqdCalc> w = Open();
    // Results have to exist first, or the empty table at the end would prove nothing.
    Press(w->CalculateButton());
    AccessKey(Qt::Key_H);
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
    EXPECT_TRUE(w->HelpBox()->isVisible());
    EXPECT_FALSE(w->CalcGrid()->isVisible());
    // While the help covers the table, printing and the graph are switched off.
    EXPECT_FALSE(w->PrinterButton()->isEnabled());
    EXPECT_FALSE(w->GraphsButton()->isEnabled());
    // The lines are compared exactly after a split at LF, so the box's text must not keep the CR
    // of the CR LF line ends in the core's help text.
    const QStringList lines = w->HelpBox()->Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[2].toStdString(), "100,000.00");
    EXPECT_EQ(lines[7].toStdString(), "           20%");
    EXPECT_EQ(lines[12].toStdString(), "            25");
    EXPECT_EQ(lines[24].toStdString(),
              " Example. Will show how much annual savings are required to build your Capital");
    EXPECT_EQ(lines[25].toStdString(), " to $100,000.00 at 20% compounded over 25 Years.");
    EXPECT_EQ(lines[27].toStdString(), std::string(50, ' ') + "End");

    // Typing while the help is up keeps it; the button closes it.
    Type(w->Field("InTerm"), QStringLiteral("3"));
    EXPECT_TRUE(w->HelpBox()->isVisible());
    AccessKey(Qt::Key_H);
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(w->CalcGrid()->isVisible());
    // The button is back although the table is empty; pressing it now would be answered with a
    // message, as PrintoutAndGraphNeedResults shows.
    EXPECT_TRUE(w->PrinterButton()->isEnabled());
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    // The 25 rows calculated before the help was opened do not come back when it closes.
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(CapitalTest, PrintoutAndGraphNeedResults) {
    QPointer<CapitalReqdCalc> w = Open();
    // Without results both keys answer with a message, each under its own title, and neither
    // prints nor leaves the window.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
    AccessKey(Qt::Key_P);
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    AccessKey(Qt::Key_S);
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_TRUE(seams.printed.empty());

    AccessKey(Qt::Key_C);
    // Printing asks for the header text, so the answer has to be ready before Alt+P.
    AnswerHeader(QStringLiteral("Smith plan"));
    AccessKey(Qt::Key_P);
    ASSERT_EQ(seams.printed.size(), 1U);
    const QStringList lines = QString::fromStdString(seams.printed[0].ToText()).split(QLatin1Char('\n'));
    // The report has 44 lines; the 45th piece is what the split leaves after the last line end.
    ASSERT_GE(lines.size(), 45);
    EXPECT_EQ(lines[1].toStdString(), " Smith plan");
    EXPECT_EQ(lines[3].toStdString(), std::string(21, ' ') + "Amount of Annual Investment Required");
    // Column 52, then the symbol and the value right-justified in 14.
    EXPECT_EQ(lines[6].toStdString(),
              " Amount of Capital I want on Retirement." + std::string(11, ' ') + "   $100,000.00");
    EXPECT_EQ(lines[16].toStdString(), "   1                    176.56                35.31                211.87");
    EXPECT_EQ(lines[40].toStdString(), "  25                    176.56            16,666.67            100,000.00");
    EXPECT_EQ(lines[43].toStdString(), " Total:              $4,414.02           $95,585.98           $100,000.00");

    AccessKey(Qt::Key_S);
    // The graph window takes the frame's place while this one stays alive behind it, with its
    // table still in the state.
    QPointer<GraphsAll> graphs = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_TRUE(graphs);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::CapitalRequired);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Graphs");
    Press(graphs->GExit);
    // The same window object returns, not a new one, so its grid still shows the totals and
    // nothing has to be calculated again.
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Amount of Annual Investment Required");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 3), "$100,000.00");
    EXPECT_EQ(state.RowCount, 25);
}

TEST_F(CapitalTest, ExitReleasesTheTablesAndOpensAfresh) {
    QPointer<CapitalReqdCalc> w = Open();
    Type(w->Field("InTerm"), QStringLiteral("10"));
    Press(w->CalculateButton());
    AccessKey(Qt::Key_X);
    // Unlike the way to the graph and back, the exit deletes the window.
    EXPECT_FALSE(w);
    EXPECT_EQ(frame->Current(), frame->Find(QStringLiteral("MenuMain")));
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::None);
    // The tables are given up together with the window. Code that runs after the exit must not
    // index WorkTable or InputValues until a window has loaded them again.
    EXPECT_FALSE(state.WorkTable.IsAllocated());
    EXPECT_FALSE(state.InputValues.IsAllocated());

    QPointer<CapitalReqdCalc> again = Open();
    ASSERT_TRUE(again);
    // The 10 years typed before the exit are gone; the new window starts from the example's 25.
    EXPECT_EQ(Text(again->Field("InTerm")), "               25");
    EXPECT_EQ(Cell(again->CalcGrid(), 1, 1), "");
}

} // namespace
} // namespace purselane::testing
