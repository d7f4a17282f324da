/*
 * Drives the window for annual compound growth with key presses and mouse clicks, and compares
 * what it shows with the AppState behind it. CompoundTest opens the window from the main menu and
 * offers helpers that enter a name or a complete line. Calculating adds a row to the grid and an
 * entry to the state's table, names and report pages, and the tests check both sides. Message
 * boxes, the header dialog, beeps and printouts go through seams, where an expected message or
 * dialog has to be announced before the key press that brings it up.
 */
#include "compound/ui/find_compound_calc.h"

#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "graph/ui/graphs_all.h"
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

using Cells = std::vector<std::string>;

// The window as the user reaches it: Alt+F on the main menu ("&Find Annual Compound Growth").
class CompoundTest : public WindowTest {
protected:
    // A QPointer turns null when its window is destroyed, which lets the exit test see that the
    // window is gone.
    QPointer<FindCompoundCalc> Open() { return OpenFromMenu<FindCompoundCalc>(Qt::Key_F); }
    // The name is a plain text box: select what is there and type over it.
    static void TypeName(QLineEdit* name, const QString& keys) {
        // With empty keys this just clears the box and leaves the focus in it, which the paste
        // test uses before pressing Ctrl+V.
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, keys);
    }
    // One line typed as the user does: cost, Enter, value, Enter, term, Enter, name (typed over the one
    // shown, or Delete for none), then Alt+C.
    void AddLine(FindCompoundCalc* w, const char* cost, const char* value, const char* term, const char* name) {
        // The cost field is found by name; after that the keys go to whatever widget has the
        // focus. The helper therefore depends on Enter moving from cost to value to term to name,
        // and a change in that order would put figures in the wrong fields. The check on NamInv
        // catches a chain that ends elsewhere.
        Type(w->Field("InCost"), QString::fromLatin1(cost));
        Key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(value));
        Key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(term));
        Key(Qt::Key_Return);
        EXPECT_TRUE(w->NamInv->hasFocus());
        // Typing an empty string sends no keys, so without Delete the name of the previous line
        // would stay and be used again.
        if (*name == '\0') {
            Key(Qt::Key_Delete);
        }
        QTest::keyClicks(w->NamInv, QString::fromLatin1(name));
        AccessKey(Qt::Key_C);
    }
};

std::string Right(const std::string& text, std::size_t width) {
    // The width is compared first because the sizes are unsigned: subtracting a longer text from
    // the width would wrap round to a huge count. Text that is too long is returned whole.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A report line's figures: term in 5, cost and value in 14, rate and gain in 12, with 6, 5, 7 and 4 blanks
// between them.
std::string Figures(const char* term, const char* cost, const char* value, const char* rate, const char* gain) {
    return Right(term, 5) + std::string(6, ' ') + Right(cost, 14) + std::string(5, ' ') + Right(value, 14) +
           std::string(7, ' ') + Right(rate, 12) + std::string(4, ' ') + Right(gain, 12);
}

TEST_F(CompoundTest, MenuOpensTheWindowWithItsLoadValues) {
    QPointer<FindCompoundCalc> w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Find Annual Compound Rate");
    EXPECT_EQ(Text(w->Field("InCost")), "      $10,000.00");
    EXPECT_EQ(Text(w->Field("InValNow")), "      $20,000.00");
    EXPECT_EQ(Text(w->Field("InTerm")), "               5");
    EXPECT_EQ(w->NamInv->text().toStdString(), "XYZ mutual fund.");
    EXPECT_EQ(Child<QLabel>(w, "Label1")->text().toStdString(), " Purchase Cost of       your Investment.");
    EXPECT_EQ(Child<QLabel>(w, "Label2")->text().toStdString(), " Present or Future       Value.    ");
    EXPECT_EQ(Child<QLabel>(w, "Label3")->text().toStdString(), " Term in Years.");
    EXPECT_EQ(Child<QLabel>(w, "Label4")->text().toStdString(), " Optional: Name of      your Investment.");
    EXPECT_EQ(w->CalcGrid()->Cols(), 6);
    // Row 0 holds the headings, which leaves rows 1 to 23 for lines, one more than the 22 the list
    // accepts.
    EXPECT_EQ(w->CalcGrid()->Rows(), 24);
    EXPECT_EQ(Row(w->CalcGrid(), 0),
              (Cells{"     Name of      Investment", "Term in Years", "   Cost of     Investment",
                     "  Current or    Future Value", "Annual Compound", "Total Gain/Loss"}));
    EXPECT_EQ(Row(w->CalcGrid(), 1), Cells(6));
    EXPECT_EQ(w->PrinterButton()->text().toStdString(), "To &Printer ");
    EXPECT_EQ(w->CalculateButton()->text().toStdString(), "&Calculate");
    EXPECT_TRUE(w->Field("InCost")->Editor()->hasFocus());
}

TEST_F(CompoundTest, EveryControlAtItsPlace) {
    QPointer<FindCompoundCalc> w = Open();
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Positions and sizes are in twips and go through Twips before comparing. FGrid and FTextBox
    // share one rectangle because the help text takes the place of the grid.
    const Place places[] = {
        {"Label1", 0, 60, 1905, 900},      {"InCost", 90, 570, 1700, 315},      {"Label2", 0, 960, 1905, 900},
        {"InValNow", 90, 1470, 1700, 315}, {"Label3", 0, 1860, 1905, 900},      {"InTerm", 120, 2370, 1700, 315},
        {"Label4", 0, 2760, 1905, 900},    {"NamInv", 90, 3270, 1700, 315},     {"Label6", 0, 3660, 1905, 2235},
        {"FGrid", 1935, 60, 7530, 5835},   {"FTextBox", 1935, 60, 7530, 5835},  {"Label5", 0, 5940, 9475, 420},
        {"FExit", 270, 6000, 1545, 325},   {"FPrinter", 2160, 6000, 1635, 325}, {"FGraphs", 4095, 6000, 1500, 325},
        {"FHelp", 5940, 6000, 1410, 325},  {"FCalc", 7650, 6000, 1590, 325},
    };
    for (const Place& p : places) {
        auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->geometry(), QRect(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height))) << p.name;
    }
}

TEST_F(CompoundTest, EachCalculateAddsALine) {
    QPointer<FindCompoundCalc> w = Open();
    AccessKey(Qt::Key_C);
    EXPECT_EQ(Row(w->CalcGrid(), 1),
              (Cells{"XYZ mutual fund.", "5", "$10,000.00", "$20,000.00", "14.870%", "100.00%"}));
    // Currency counts in ten-thousandths, so 148698 units are the rate 14.8698; the grid shows it
    // with three decimals as 14.870%.
    EXPECT_EQ(state.SummaryTable(5, 1), Currency::FromUnits(148698));
    EXPECT_EQ(state.SummaryNames(0, 1), "XYZ mutual fund.");
    EXPECT_EQ(state.ReportPages(1), "\r\n XYZ mutual fund.\r\n" +
                                        Figures("5", "$10,000.00", "$20,000.00", "14.8698%", "100.0000%") + "\r\n " +
                                        std::string(78, '_') + " \r\n");

    // The other examples; a value below the cost loses, an equal one shows nothing gained, and an empty
    // name still adds its line.
    struct Case {
        const char *cost, *value, *term, *name;
        Cells cells;
        Currency rate;
    };
    const std::vector<Case> cases{
        {"25000",
         "200000",
         "20",
         "House",
         {"House", "20", "$25,000.00", "$200,000.00", "10.957%", "700.00%"},
         Currency::FromUnits(109569)},
        {"500",
         "1000",
         "6",
         "Stripped bond",
         {"Stripped bond", "6", "$500.00", "$1,000.00", "12.246%", "100.00%"},
         Currency::FromUnits(122462)},
        {"20000",
         "10000",
         "5",
         "Tech fund",
         {"Tech fund", "5", "$20,000.00", "$10,000.00", "-12.945%", "-50.00%"},
         Currency::FromUnits(-129449)},
        {"7000", "7000", "3", "", {"", "3", "$7,000.00", "$7,000.00", ".000%", ".00%"}, Currency()},
    };
    // Row 1 already holds the example calculated above, so the cases land in rows 2 to 5.
    int row = 1;
    for (const Case& c : cases) {
        AddLine(w, c.cost, c.value, c.term, c.name);
        ++row;
        EXPECT_EQ(Row(w->CalcGrid(), row), c.cells) << c.cost;
        EXPECT_EQ(state.SummaryTable(5, row), c.rate) << c.cost;
        EXPECT_EQ(state.RowCount, row);
    }
    EXPECT_EQ(Row(w->CalcGrid(), 1)[0], "XYZ mutual fund.");
    // The line without a name has no name line in the report.
    EXPECT_TRUE(state.ReportPages(1).ends_with(" \r\n\r\n" +
                                               Figures("3", "$7,000.00", "$7,000.00", ".0000%", ".0000%") + "\r\n " +
                                               std::string(78, '_') + " \r\n"));
    // A name line starts with one blank, so an empty name written as a line would leave a line of
    // a single blank. The rule also ends in a blank before its line break, but underscores stand
    // in front of that one, so it does not match.
    EXPECT_EQ(state.ReportPages(1).find("\r\n \r\n"), std::string::npos);
}

TEST_F(CompoundTest, TheListGrowsToTwentyTwoLinesAndOutlivesEdits) {
    QPointer<FindCompoundCalc> w = Open();
    for (int k = 1; k <= 22; ++k) {
        // Just the name changes from line to line. The figures stay at 10000, 20000 and 5 as
        // loaded, which is why row 22 is later expected to show 14.870%.
        TypeName(w->NamInv, QStringLiteral("Fund %1").arg(k));
        Press(w->CalculateButton());
    }
    EXPECT_EQ(state.RowCount, 22);
    EXPECT_EQ(Row(w->CalcGrid(), 22)[0], "Fund 22");
    EXPECT_EQ(state.ReportPages(1).find("Fund 13"), std::string::npos);
    EXPECT_NE(state.ReportPages(2).find(" Fund 13\r\n"), std::string::npos);
    // The calculation is refused before anything is stored: the count stays at 22 and grid row 23,
    // though it exists, stays empty.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Limit of 22 entries"));
    AccessKey(Qt::Key_C);
    EXPECT_EQ(state.RowCount, 22);
    EXPECT_EQ(Row(w->CalcGrid(), 23), Cells(6));

    // An edit, the help opened and closed: the lines stay and still count for the graph.
    Type(w->Field("InCost"), QStringLiteral("5"));
    // Leaving the field commits the typed 5, which is then shown as an amount. This edit must not
    // clear the grid, because lines have already been calculated.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(w->Field("InCost")), "           $5.00");
    // The first Alt+H opens the help over the grid and the second closes it, so the grid has to
    // come back with its rows intact.
    AccessKey(Qt::Key_H);
    AccessKey(Qt::Key_H);
    EXPECT_EQ(Row(w->CalcGrid(), 1)[0], "Fund 1");
    EXPECT_EQ(Row(w->CalcGrid(), 22)[4], "14.870%");
    EXPECT_EQ(state.RowCount, 22);
    AccessKey(Qt::Key_S);
    QPointer<GraphsAll> graphs = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_TRUE(graphs);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::CompoundGrowth);
    EXPECT_EQ(state.GraphTitle, "Annual compound growth comparisons");
    Press(graphs->GExit);
    // Closing the graph returns to the same window object, so the grid still has its rows without
    // being filled again.
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(Row(w->CalcGrid(), 22)[0], "Fund 22");
}

TEST_F(CompoundTest, CalculateTestsSixtyYearsThenZerosThenTheLimit) {
    QPointer<FindCompoundCalc> w = Open();
    // Typed terms stop at 50; a term held above 60 meets the calculation's own limit first.
    Type(w->Field("InTerm"), QStringLiteral("70"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 50 year limit."));
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(w->Field("InTerm")), "                 50");
    EXPECT_TRUE(w->NamInv->hasFocus());
    // The field has just turned 70 into 50, so 61 can be reached only by writing the state
    // directly. The cost is set to zero as well: both rules are then broken, and the years message
    // shows which is tested first.
    state.InputValues(3) = Currency::FromWhole(61);
    state.InputValues(1) = Currency();
    seams.ExpectMessage(QStringLiteral("Find Annual Compound Rate"), QStringLiteral("Wrong entry, 60 Years limit."));
    Press(w->CalculateButton());
    // A valid term removes the first obstacle. The cost is still zero, so the next press meets the
    // test for empty boxes.
    Type(w->Field("InTerm"), QStringLiteral("8"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("All three boxes must contain figures"));
    Press(w->CalculateButton());
    EXPECT_EQ(state.RowCount, 0);

    // A negative value has no compound rate: a wrong entry, and the list stays as it was.
    state.InputValues(1) = Currency::FromWhole(1000);
    // The minus sign is put into the state directly too, so that it reaches the calculation
    // without passing through the field.
    state.InputValues(2) = Currency::FromWhole(-500);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press(w->CalculateButton());
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(Row(w->CalcGrid(), 1), Cells(6));
    EXPECT_EQ(state.ReportPages(1), "");
}

TEST_F(CompoundTest, TheNameKeepsToItsRulesOnEveryPath) {
    QPointer<FindCompoundCalc> w = Open();
    // A typed quote is refused with a beep.
    TypeName(w->NamInv, QStringLiteral("My \"best\" fund"));
    // One beep for each of the two refused quotes; the other keys are accepted as typed.
    EXPECT_EQ(w->NamInv->text().toStdString(), "My best fund");
    EXPECT_EQ(seams.beeps, 2);

    // Pasted: the quotes and the line break dropped.
    QApplication::clipboard()->setText(QStringLiteral("Bond \"A\"\r\nB"));
    TypeName(w->NamInv, QString());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->NamInv->text().toStdString(), "Bond AB");

    // Composed by an input method.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\"\xe9t\xe9\""));
    // The composed text is added after the pasted name still in the box, and the quotes around it
    // are dropped as they were from the pasted text.
    QApplication::sendEvent(w->NamInv, &composed);
    EXPECT_EQ(w->NamInv->text(), QStringLiteral("Bond AB\xe9t\xe9"));

    // At most 25 characters; Enter goes on to Calculate, which takes the name as shown.
    TypeName(w->NamInv, QStringLiteral("Balanced growth and income fund"));
    EXPECT_EQ(w->NamInv->text().toStdString(), "Balanced growth and incom");
    // The first Enter moves the focus from the name to the button, and the second presses it. The
    // row then holds the 25 characters shown, not the longer text that was typed.
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->CalculateButton()->hasFocus());
    Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Row(w->CalcGrid(), 1)[0], "Balanced growth and incom");
    EXPECT_EQ(state.SummaryNames(0, 1), "Balanced growth and incom");
}

TEST_F(CompoundTest, QuickHelpShowsTheExamples) {
    QPointer<FindCompoundCalc> w = Open();
    AccessKey(Qt::Key_H);
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
    EXPECT_TRUE(w->HelpBox()->isVisible());
    // Printing is disabled while the help covers the grid.
    EXPECT_FALSE(w->PrinterButton()->isEnabled());
    const QStringList lines = w->HelpBox()->Text().split(QLatin1Char('\n'));
    // This check has to stop the test on a wrong count, because the lines below are read by fixed
    // index, up to 29.
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[1].toStdString(), " To compare different investments on an annual compound yield basis.");
    EXPECT_EQ(lines[6].toStdString(), " Example 1. Amount invested in Mutual Fund = $1,000.00, 5 years later with");
    EXPECT_EQ(lines[13].toStdString(), " Example 3. Stripped Bond with a redemption value of $1,000.00 in 6 years");
    EXPECT_EQ(lines[14].toStdString(), " bought for $500.00. Annual compound growth rate = 12.2462%.");
    EXPECT_EQ(lines[29].toStdString(), std::string(50, ' ') + "End");
    AccessKey(Qt::Key_H);
    EXPECT_TRUE(w->CalcGrid()->isVisible());
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
}

TEST_F(CompoundTest, PrintoutPutsLineThirteenOnASecondPage) {
    QPointer<FindCompoundCalc> w = Open();
    // With an empty list, printing and graphing are each refused with a message of their own, and
    // the titles differ too.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print."));
    AccessKey(Qt::Key_P);
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    AccessKey(Qt::Key_S);
    for (int k = 1; k <= 13; ++k) {
        TypeName(w->NamInv, QStringLiteral("Fund %1").arg(k));
        Press(w->CalculateButton());
    }
    // The handler is registered before Alt+P and run when the dialog appears: it types the heading
    // and accepts. The heading typed here is expected at the top of the first page.
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), QStringLiteral("Our funds"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    AccessKey(Qt::Key_P);
    ASSERT_EQ(seams.printed.size(), 1U);
    const std::string text = seams.printed[0].ToText();
    const std::string figures = Figures("5", "$10,000.00", "$20,000.00", "14.8698%", "100.0000%");
    const std::string rule = " " + std::string(78, '_');
    const std::string top = "\n Our funds\n\n" + std::string(26, ' ') + "Annual Compounding Comparisons\n\n\n" +
                            " Term in          Cost of         Current or      Compounded at   Total Rate(%)\n" +
                            "  Years        Investment       Future Value     Annual Rate(%)     over Period\n" + rule +
                            "\n\n Fund 1\n" + figures + "\n" + rule + "\n";
    EXPECT_EQ(text.substr(0, top.size()), top);
    const std::size_t feed = text.find('\f');
    ASSERT_NE(feed, std::string::npos);
    EXPECT_TRUE(text.substr(0, feed).ends_with("\n Fund 12\n" + figures + "\n" + rule + "\n\n"));
    EXPECT_EQ(text.substr(feed + 1), "\n\n\n\n\n Fund 13\n" + figures + "\n" + rule + "\n\n");
}

TEST_F(CompoundTest, ExitReleasesTheListAndOpensAfresh) {
    QPointer<FindCompoundCalc> w = Open();
    AccessKey(Qt::Key_C);
    AccessKey(Qt::Key_X);
    // The window is destroyed on exit, not hidden, and the list goes with it: the count returns to
    // zero and the arrays are freed. A lookup in SummaryTable or ReportPages would have nothing to
    // read until the window is loaded again.
    EXPECT_FALSE(w);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_FALSE(state.SummaryTable.IsAllocated());
    EXPECT_FALSE(state.ReportPages.IsAllocated());
    QPointer<FindCompoundCalc> again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(Row(again->CalcGrid(), 1), Cells(6));
    // Calculating in the reopened window shows that the arrays are allocated again and that
    // numbering restarts at row 1, with the example name back in its box.
    AccessKey(Qt::Key_C);
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(Row(again->CalcGrid(), 1)[0], "XYZ mutual fund.");
}

} // namespace
} // namespace purselane::testing
