// Pictures of every window in the states a user sees most, written as PNG files into the folder
// PURSELANE_LOOKS_DIR names. Two folders made before and after a change are compared byte for byte
// (scripts/window-looks): a change meant to keep the look must leave every picture as it was.
#include "app/core/dates.h"
#include "app/ui/choice_list.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "bench/full_statement.h"
#include "bench/large_fund_file.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/ui/fund_choose.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_import_dialog.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "funds/ui/fund_table.h"
#include "graph/ui/chart_painter.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "networth/ui/net_worth_calc.h"
#include "plan401k/ui/plan401k_calc.h"
#include "retirement/ui/retire_calc.h"
#include "savings/ui/savings_calc.h"
#include "support/press.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// PURSELANE_SOURCE_DIR has to be defined as a quoted string, because the compiler joins it to the
// literal that follows. Tests depend on what this sample holds as well as on its path: two of them
// type exactly four prices, one for each fund.
const QString FundSample = QStringLiteral(PURSELANE_SOURCE_DIR "/samples/DtaSampl.FND");
const QString NetSample = QStringLiteral(PURSELANE_SOURCE_DIR "/samples/NetSampl.NWT");

// Fixture for the window pictures. A test opens a window from the menu, drives it with keys and
// clicks as a user would, and calls a Save helper at each state worth keeping. Every picture goes
// into one folder under the name given, so a name must be used once across the whole file: a
// second picture of the same name would replace the first without any failure.
class Looks : public WindowTest {
protected:
    // The ASSERT macros return from this method only. A picture that can't be written is recorded
    // as a failure, and the calling test goes on to its next state. The grab comes after Settle,
    // so the picture holds whatever that step has finished.
    void Save(QWidget* widget, const char* name) {
        const QString folder = qEnvironmentVariable("PURSELANE_LOOKS_DIR");
        ASSERT_FALSE(folder.isEmpty()) << "PURSELANE_LOOKS_DIR names no folder";
        ASSERT_TRUE(QDir().mkpath(folder));
        Settle();
        const QImage image = widget->grab().toImage();
        ASSERT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
    void SaveFrame(const char* name) { Save(frame.get(), name); }
    // The menu's buttons: Alt + the key opens the window.
    template <class W> QPointer<W> Open(Qt::Key key) {
        // A function that returns a value can't use ASSERT, so the failure is recorded with EXPECT
        // and the null pointer is handed back. Callers check it with ASSERT_NE before they use the
        // window. QPointer turns null by itself if the window is destroyed while the test still
        // holds it.
        QPointer<W> w = OpenFromMenu<W>(key);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // A control of the page in front, found by its object name as the layouts name it.
    using WindowTest::Child;
    // Declaring this overload would hide the base class's Child, which the using line above keeps
    // visible. Both forms are needed: tests that hold a window pass it as the parent, the others
    // search the page now in front.
    template <class T> T* Child(const char* name) { return Child<T>(frame->Current(), name); }
    // Quick Help opened, then closed again, then the graph of what was calculated: the states every
    // calculator shares.
    void SaveHelpAndGraph(const char* prefix, const char* helpButton, const char* graphsButton) {
        const std::string name(prefix);
        // The same button opens the help and closes it, so the two presses must stay paired. The
        // pictures before Calculate show whatever the caller left: with loan, plan401k,
        // retirement_percentage and capital nothing has been calculated yet.
        Press(Child<QPushButton>(helpButton));
        SaveFrame((name + "_help").c_str());
        Press(Child<QPushButton>(helpButton));
        SaveFrame((name + "_help_closed").c_str());
        // Calculates here so that there are results to draw even when the caller has not
        // calculated. Where Calculate adds a line, as in the savings comparison and compound
        // windows, a caller that already pressed it once gets a graph of two lines.
        AccessKey(Qt::Key_C);
        Press(Child<QPushButton>(graphsButton));
        // Checks that the graph window really came to the front. Otherwise the next picture would
        // show the calculator under the graph's name.
        ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
        SaveFrame((name + "_graph").c_str());
    }
    // The grid shown from its top and scrolled to its end, with the current cell moved there as Ctrl+End
    // moves it.
    void SaveTopAndBottom(const char* gridName, const std::string& name) {
        auto* grid = Child<Grid>(gridName);
        ASSERT_NE(grid, nullptr);
        SaveFrame((name + "_top").c_str());
        // The focus goes to the grid only after the top picture is taken, so that picture keeps
        // the focus where the caller left it. Ctrl+End then moves the current cell as well as the
        // scroll position, and callers may rely on the grid staying at its end afterwards.
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        SaveFrame((name + "_bottom").c_str());
    }
    // A calculator whose Calculate adds a line, with 22 lines.
    void TwentyTwoLines() {
        // The entries are not touched between presses, so the 22 lines are calculated from the
        // same input.
        for (int line = 1; line <= 22; ++line) {
            AccessKey(Qt::Key_C);
        }
    }
    QPointer<NetWorthCalc> OpenNetWorthWithSample() {
        QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
        if (!w.isNull()) {
            // The answer is queued before the button is pressed, because the press itself asks for
            // the file. If the window did not open, Open has already recorded the failure, and the
            // null pointer goes back to the caller.
            seams.AnswerOpenFile(NetSample);
            Press(w->Loadnet);
        }
        return w;
    }
    // A click on a cell of one of the net worth grids (NGrid1, NGrid2), row 1 the first line.
    static void ClickNetCell(NetWorthCalc* w, const char* grid, int row, int col) {
        // Rows count from 1 here and from 0 in the model, columns from 0 in both: row 3, column 0
        // is the model's index (2, 0). The click goes to the viewport because visualRect is given
        // in its coordinates, so the cell must be in view when this is called.
        auto* g = w->findChild<Grid*>(QString::fromLatin1(grid));
        ASSERT_NE(g, nullptr);
        const QModelIndex index = g->model()->index(row - 1, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
    }
    // A control of the window in front, by its object name.
    template <class W = QPushButton> W* Control(const char* name) {
        // Searches the window in front at the moment of the call, so the same name can find a
        // control in another window once the page has changed. With no window in front the search
        // is skipped and the result is null, recorded as a failure under the control's name.
        W* control = frame->Current() != nullptr ? frame->Current()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // "&To Printer" answered Yes, then colour or black and white; the page as printed.
    void PrintGraph(GraphsAll* graph, bool colour, const std::string& name) {
        // Both questions are queued before the press, in the order they are asked: whether to
        // print, then whether in colour. The answer to the second is what tells the colour
        // printout from the black and white one.
        seams.ExpectMessage(QStringLiteral("Printer"), QStringLiteral("Continue with Printout."), MessageAnswer::Yes);
        seams.ExpectMessage(QStringLiteral("Printer"), QStringLiteral("Print in Color."),
                            colour ? MessageAnswer::Yes : MessageAnswer::No);
        // Counting before and after shows that this press printed exactly one page, so back() is
        // that page and not one left from an earlier printout.
        const std::size_t before = seams.picturesPrinted.size();
        Press(graph->Ptr);
        ASSERT_EQ(seams.picturesPrinted.size(), before + 1) << name;
        SaveImage(seams.picturesPrinted.back(), name.c_str());
    }
    // The graph window in front, in every state of its buttons: 2D and 3D on screen, each printed in colour and
    // in black and white, and the screen after a black and white printout.
    void GraphScenes(const std::string& name) {
        // The order of steps is part of what the pictures show, since a printout's colour answer
        // also affects the screen after it. The _3d_mono picture follows a black and white
        // printout and the _3d picture a colour one, so moving a print or a save changes what a
        // name stands for.
        QPointer<GraphsAll> graph = qobject_cast<GraphsAll*>(frame->Current());
        ASSERT_NE(graph, nullptr) << name;
        SaveFrame((name + "_2d").c_str());
        PrintGraph(graph, true, name + "_2d_printed_colour");
        PrintGraph(graph, false, name + "_2d_printed_mono");
        SaveFrame((name + "_2d_mono").c_str());
        Press(graph->ThreeDee);
        SaveFrame((name + "_3d_mono").c_str());
        PrintGraph(graph, true, name + "_3d_printed_colour");
        SaveFrame((name + "_3d").c_str());
        PrintGraph(graph, false, name + "_3d_printed_mono");
        // A graph that hides this button gets no _2d_again picture. isHidden asks whether the
        // button itself was hidden, not whether it can be seen on the screen at this moment.
        if (!graph->Sav2D->isHidden()) {
            Press(graph->Sav2D);
            SaveFrame((name + "_2d_again").c_str());
        }
    }
    // Writes to the same folder with the same checks as Save, for images that come from no widget,
    // here the printed pages. There is nothing to settle, since the image is already complete.
    void SaveImage(const QImage& image, const char* name) {
        const QString folder = qEnvironmentVariable("PURSELANE_LOOKS_DIR");
        ASSERT_FALSE(folder.isEmpty()) << "PURSELANE_LOOKS_DIR names no folder";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
    // Leaves the fund menu in front with a file open, the starting point of the fund tests. The
    // file's path is queued before the O key asks for it. The default is the sample; the test of a
    // thousand records passes a file it has just written.
    QPointer<FundMenu> OpenFundMenuWithSample(const QString& path = FundSample) {
        QPointer<FundMenu> menu = Open<FundMenu>(Qt::Key_I);
        if (menu.isNull()) {
            return menu;
        }
        seams.AnswerOpenFile(path);
        PressAccessKey(menu, 'O');
        Reactivate();
        return menu;
    }
};

TEST_F(Looks, MainMenu) {
    ASSERT_NE(ShowWindow<MenuMain>(QStringLiteral("MenuMain")), nullptr);
    SaveFrame("menu");
}

// The settings dialog as the menu's button opens it, then with the cent rule ticked by its access key.
TEST_F(Looks, PersonalSettings) {
    QPointer<MenuMain> menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
    ASSERT_NE(menu, nullptr);
    // The handler is set before the button is pressed, because it has to act while the dialog is
    // open. Its three pictures build on each other: as opened, with the box ticked, then with the
    // focus moved by Tab. It ends with reject, so the dialog is not left waiting.
    OnDialog("ChangeFnt", [this](QDialog& dialog) {
        Save(&dialog, "settings_dialog");
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        // The access key ticks the box at once, as a click does.
        QTRY_VERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("CentRounding"))->isChecked());
        Save(&dialog, "settings_dialog_cents");
        // The Tab key below is sent to the application's focus widget, and there is one only while
        // a window of the application is active. Hence the dialog is activated and waited for
        // first.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Tab from the name field, as the keyboard reaches it.
        dialog.findChild<QLineEdit*>(QStringLiteral("InMyName"))->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Save(&dialog, "settings_dialog_cents_focused");
        dialog.reject();
    });
    Press(menu->InitCurrFont);
}

TEST_F(Looks, Mortgage) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    SaveFrame("mortgage_loaded");
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_annual");
    // Changing the display is followed by Calculate, as everywhere in these tests, so the picture
    // shows a table worked out for that choice and not the one from before.
    Press(Child<QRadioButton>(w, "Option1"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_all");
    Press(w->HelpButton());
    SaveFrame("mortgage_help");
}

// The loan window is the same MortgageCalc class as the mortgage, opened with P instead of M. That
// is why the loan tests use the mortgage's control names, such as MHelp and MGraphs.
TEST_F(Looks, Loan) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_P);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("loan_annual");
}

TEST_F(Looks, MortgageGraph) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    Press(w->GraphsButton());
    ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
    SaveFrame("graph_mortgage");
}

TEST_F(Looks, Savings) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_S);
    ASSERT_NE(w, nullptr);
    SaveFrame("savings_loaded");
    AccessKey(Qt::Key_C);
    SaveFrame("savings_plan");
    Press(w->HelpButton());
    SaveFrame("savings_help");
}

// The largest table: 40 years of weekly payments, every payment; then the yearly table in the same grid.
TEST_F(Looks, MortgageLargestTable) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Press(Child<QRadioButton>(w, "Option1"));
    Type(w->Field("InTerm"), QStringLiteral("40"));
    // The choice is found by its text and not by its place in the list, so the blanks in front of
    // the 1 belong to the text and must match the list's own.
    w->Choice("FreqPmt")->setCurrentIndex(w->Choice("FreqPmt")->findText(QStringLiteral("      1 Week")));
    AccessKey(Qt::Key_C);
    // The exact row count proves that the term, the weekly payments and the display of every
    // payment all took effect. Without it a shorter table would be pictured under the name of the
    // largest one.
    ASSERT_EQ(w->CalcGrid()->Rows(), 1943);
    SaveTopAndBottom("MGrid", "mortgage_largest");
    // A block of cells selected with the mouse, the current cell at its end.
    Grid* grid = w->CalcGrid();
    // The block runs from the sixth row from the end to the third, columns 1 to 3: four rows by
    // three columns, 12 cells. It relies on SaveTopAndBottom having left the grid scrolled to its
    // end, because the clicks need both corners in view.
    const QRect from = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 6, 1));
    const QRect to = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 3, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, from.center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, to.center());
    SaveFrame("mortgage_largest_selected");
    // The yearly table is calculated in the grid that has just held the large one, still scrolled
    // and with cells selected, so the picture also shows what remains of that state.
    Press(Child<QRadioButton>(w, "Option2"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_largest_annual");
}

// Figures wider than their columns, shown whole in a smaller font.
TEST_F(Looks, MortgageWideFigures) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    // Twelve digits at a rate of 19 give the long figures this test needs; smaller entries could
    // fit their columns and leave the smaller font unseen.
    Type(w->Field("InPrincipal"), QStringLiteral("987654321098"));
    Type(w->Field("InRate"), QStringLiteral("19"));
    AccessKey(Qt::Key_C);
    SaveTopAndBottom("MGrid", "mortgage_wide");
}

TEST_F(Looks, SavingsComparisonOfTwentyTwoLines) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_V);
    ASSERT_NE(w, nullptr);
    Type(w->Field("InTerm"), QStringLiteral("50"));
    TwentyTwoLines();
    SaveTopAndBottom("SGrid", "savings_comparison_22");
}

TEST_F(Looks, CompoundOfTwentyTwoLines) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    TwentyTwoLines();
    SaveTopAndBottom("FGrid", "compound_22");
}

TEST_F(Looks, SavingsComparison) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_V);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    // The first line is calculated with the entries the window opens with, the second with the
    // rate changed to 12, so the two lines compare plans that differ in nothing but the rate.
    Type(w->Field("InRate"), QStringLiteral("12"));
    AccessKey(Qt::Key_C);
    SaveFrame("savings_comparison");
}

TEST_F(Looks, YearDeposits) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_S);
    ASSERT_NE(w, nullptr);
    OnDialog("YearSaveCalc", [this](QDialog& dialog) {
        Save(&dialog, "savings_year_dialog");
        dialog.reject();
    });
    Press(w->YearSavings);
}

TEST_F(Looks, Plan401K) {
    ASSERT_NE(Open<Plan401KCalc>(Qt::Key_4), nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("plan401k");
}

TEST_F(Looks, Retirement) {
    QPointer<RetireCalc> w = Open<RetireCalc>(Qt::Key_R);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("retirement_percentage");
    Press(Child<QRadioButton>(w, "Option2"));
    AccessKey(Qt::Key_C);
    SaveFrame("retirement_fixed");
}

TEST_F(Looks, Capital) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("capital");
}

TEST_F(Looks, Compound) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    AccessKey(Qt::Key_C);
    // Each press adds a line, so the picture holds two lines calculated from the same entries.
    AccessKey(Qt::Key_C);
    SaveFrame("compound");
}

TEST_F(Looks, CompoundPastedName) {
    QPointer<FindCompoundCalc> w = Open<FindCompoundCalc>(Qt::Key_F);
    ASSERT_NE(w, nullptr);
    // Quotes and a line break pasted into the name are dropped; the line is calculated with the name kept.
    QApplication::clipboard()->setText(QStringLiteral("Bond \"A\"\r\nB fund"));
    w->NamInv->setFocus(Qt::TabFocusReason);
    // With the whole name selected, the paste replaces it. Otherwise the pasted text would be
    // mixed with the name the window opened with.
    w->NamInv->selectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
    SaveFrame("compound_name_pasted");
    AccessKey(Qt::Key_C);
    SaveFrame("compound_name_pasted_calculated");
}

TEST_F(Looks, MortgageDates) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    // The dialog is accepted as it opens, so the table uses the dates it offers. This handler
    // serves the first press of MDateNumber; the second press, further down, sets none and
    // calculates nothing, and simply turns the table back to payment numbers.
    OnDialog("MortDateInput", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkExit")), Qt::LeftButton);
    });
    Press(Child<QPushButton>("MDateNumber"));
    Press(Child<QRadioButton>("Option1"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_all_dates");
    Press(Child<QPushButton>("MDateNumber"));
    SaveFrame("mortgage_numbers_again");
}

TEST_F(Looks, MortgageHelpAndGraph) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    AccessKey(Qt::Key_C);
    // The prefix is not plain "mortgage" because the helper adds _help to it, and mortgage_help is
    // already the name of a picture in the Mortgage test. The later of the two would replace the
    // earlier.
    SaveHelpAndGraph("mortgage_shared", "MHelp", "MGraphs");
}

TEST_F(Looks, LoanHelpAndGraph) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_P), nullptr);
    // Nothing is calculated before this call, so both loan help pictures show the window without
    // results, unlike those of the mortgage above.
    SaveHelpAndGraph("loan", "MHelp", "MGraphs");
}

TEST_F(Looks, SavingsHelpAndGraph) {
    ASSERT_NE(Open<SavingsCalc>(Qt::Key_S), nullptr);
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("savings_plan", "SHelp", "SGraphs");
}

TEST_F(Looks, SavingsComparisonHelpAndGraph) {
    ASSERT_NE(Open<SavingsCalc>(Qt::Key_V), nullptr);
    SaveFrame("savings_comparison_loaded");
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("savings_comparison", "SHelp", "SGraphs");
}

TEST_F(Looks, Plan401KHelpAndGraph) {
    ASSERT_NE(Open<Plan401KCalc>(Qt::Key_4), nullptr);
    SaveFrame("plan401k_loaded");
    SaveHelpAndGraph("plan401k", "KHelp", "KGraphs");
}

TEST_F(Looks, RetirementHelpAndGraph) {
    ASSERT_NE(Open<RetireCalc>(Qt::Key_R), nullptr);
    SaveFrame("retirement_loaded");
    // Done step by step instead of through SaveHelpAndGraph, because the choice has to change
    // while the help is still open. The helper opens and closes the help with nothing in between.
    Press(Child<QPushButton>("RHelp"));
    SaveFrame("retirement_help_percentage");
    // The other choice while the help text is up shows that choice's help.
    Press(Child<QRadioButton>("Option2"));
    SaveFrame("retirement_help_fixed");
    Press(Child<QPushButton>("RHelp"));
    SaveFrame("retirement_help_closed_fixed");
    AccessKey(Qt::Key_C);
    Press(Child<QPushButton>("RGraphs"));
    ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
    SaveFrame("retirement_graph_fixed");
}

TEST_F(Looks, RetirementPercentageGraph) {
    ASSERT_NE(Open<RetireCalc>(Qt::Key_R), nullptr);
    SaveHelpAndGraph("retirement_percentage", "RHelp", "RGraphs");
}

TEST_F(Looks, CapitalHelpAndGraph) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    SaveFrame("capital_loaded");
    SaveHelpAndGraph("capital", "CHelp", "CGraphs");
}

TEST_F(Looks, CapitalWrongEntry) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    // A good calculation comes first, so the picture shows what the window makes of earlier
    // results when the next entry is refused. The message is queued before the second Calculate,
    // which brings it up.
    AccessKey(Qt::Key_C);
    Type(Child<EntryField>("InTerm"), QStringLiteral("0"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    AccessKey(Qt::Key_C);
    SaveFrame("capital_wrong_entry");
}

TEST_F(Looks, CompoundHelpAndGraph) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    SaveFrame("compound_loaded");
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("compound", "FHelp", "FGraphs");
}

TEST_F(Looks, NetWorth) {
    QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    // The empty window has to be pictured between opening it and loading the file, so
    // OpenNetWorthWithSample, which does both at once, can't be used here.
    SaveFrame("networth_empty");
    seams.AnswerOpenFile(NetSample);
    Press(w->Loadnet);
    SaveFrame("networth_sample");
}

// 30 asset and 30 liability lines, every fifth a sub total, opened and calculated.
TEST_F(Looks, NetWorthFullStatement) {
    AppState statement = bench::FullStatementEntries();
    // The statement is calculated before it is written, and a true result stops the test here. The
    // file is pictured once as opened and again after the window's own Calculate.
    ASSERT_FALSE(CalculateStatement(statement));
    // The folder and the file in it are deleted when this object goes out of scope, so it must
    // live until the window has loaded the statement.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Full.nwt"));
    ASSERT_TRUE(WriteStatementFile(statement, path.toStdString()));

    QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    seams.AnswerOpenFile(path);
    Press(w->Loadnet);
    SaveFrame("networth_full_opened");
    Press(w->NCalc);
    SaveTopAndBottom("NGrid1", "networth_full");
}

TEST_F(Looks, NetWorthDialogsAndHelp) {
    QPointer<NetWorthCalc> w = OpenNetWorthWithSample();
    ASSERT_NE(w, nullptr);
    // The third asset line's description is the cell being edited.
    ClickNetCell(w, "NGrid1", 3, 0);
    // The dialog is found by the object name FundCurValInput, which is also the name of the dialog
    // asking for a fund's price, with the same CurVal and Accept controls. A change to those names
    // affects both tests.
    OnDialog("FundCurValInput", [this](QDialog& dialog) {
        Save(&dialog, "networth_insert_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CurVal")), QStringLiteral("3"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Accept")), Qt::LeftButton);
    });
    Press(w->InsertAss);
    SaveFrame("networth_inserted");
    OnDialog("PrinterHeaderInput", [this](QDialog& dialog) {
        Save(&dialog, "networth_header_dialog");
        dialog.reject();
    });
    Press(w->NPrinter);
    Press(w->NHelp);
    SaveFrame("networth_help");
    Press(w->NHelp);
    SaveFrame("networth_help_closed");
    // The help closed by its losing the focus swallows the next click of its button.
    Press(w->NHelp);
    // Calculate takes the focus, and that closes the help. The press after it is the one
    // swallowed, so the help stays closed in the next picture, and one more press opens it again.
    Press(w->NCalc);
    Press(w->NHelp);
    SaveFrame("networth_help_swallowed");
    Press(w->NHelp);
    SaveFrame("networth_help_again");
}

TEST_F(Looks, NetWorthTypedAndCalculated) {
    QPointer<NetWorthCalc> w = OpenNetWorthWithSample();
    ASSERT_NE(w, nullptr);
    // A liability's amount typed: the cell being edited keeps the highlight until Calculate redraws both grids.
    ClickNetCell(w, "NGrid2", 2, 1);
    // No Enter follows the typing, so the first picture catches the amount while its cell is still
    // being edited. Row 2, column 1 is the second liability's amount.
    Keys(QStringLiteral("1234.5"));
    SaveFrame("networth_typed");
    Press(w->NCalc);
    SaveFrame("networth_typed_calculated");
}

TEST_F(Looks, InvestmentManager) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    SaveFrame("funds_menu_sample");

    PressAccessKey(menu, 'A');
    Reactivate();
    ASSERT_NE(qobject_cast<FundRecordEntry*>(frame->Current()), nullptr);
    SaveFrame("funds_record_entry");
}

// The import dialog before a file is chosen, with a broker's file previewed, with a file that has a line in
// error, and with a column changed by hand.
TEST_F(Looks, ImportTransactions) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    OnDialog("FundImportDialog", [this](QDialog& dialog) {
        auto* import = qobject_cast<FundImportDialog*>(&dialog);
        ASSERT_NE(import, nullptr);
        Save(&dialog, "funds_import_empty");
        // Each press of ChooseFile uses up one queued answer, so an answer is queued right before
        // each press. The dialog stays open throughout, and each picture shows it after the files
        // chosen before.
        seams.AnswerOpenFile(QStringLiteral(PURSELANE_TEST_DATA "/funds/broker_us.csv"));
        QTest::mouseClick(import->ChooseFile, Qt::LeftButton);
        Save(&dialog, "funds_import_us");
        seams.AnswerOpenFile(QStringLiteral(PURSELANE_TEST_DATA "/funds/broker_bad.csv"));
        QTest::mouseClick(import->ChooseFile, Qt::LeftButton);
        Save(&dialog, "funds_import_error");
        // The commission read from no column: the purchases have none, the fee is the line's amount.
        QComboBox* commission = import->Columns[static_cast<std::size_t>(ImportValue::Commission)];
        commission->setFocus(Qt::TabFocusReason);
        // Home picks the first entry of the list, the one that stands for no column. The focus is
        // set first, so the box is pictured as it looks when reached by keyboard.
        QTest::keyClick(commission, Qt::Key_Home);
        Save(&dialog, "funds_import_no_commission");
        QTest::mouseClick(import->CancelImport, Qt::LeftButton);
    });
    PressAccessKey(menu, 'I');
    Reactivate();
    SaveFrame("funds_menu_after_import_cancelled");
}

TEST_F(Looks, RecordEntryBrowsingAndEditing) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    PressAccessKey(menu, 'A');
    Reactivate();
    QPointer<FundRecordEntry> entry = qobject_cast<FundRecordEntry*>(frame->Current());
    ASSERT_NE(entry, nullptr);
    // The window opens without a fund chosen; one Down key moves to the first fund and brings up
    // its first record.
    entry->Funds->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry->Funds, Qt::Key_Down);
    Settle();
    SaveFrame("funds_record_first");
    Press(entry->NextRec);
    SaveFrame("funds_record_next");
    Press(entry->Correctrec);
    SaveFrame("funds_record_correcting");
    // AddaRec does a different job at each of its presses here. After Correctrec it completes the
    // correction; the next press starts a new record; the one after that tries to save it and is
    // refused, because no date was entered. Taking out one press shifts the meaning of those that
    // follow.
    Press(entry->AddaRec);
    // "Instruction completed" flashes for a moment: the pictures show the window after it.
    ASSERT_TRUE(QTest::qWaitFor([&entry] { return !entry->Flashing(); }, 5000));
    SaveFrame("funds_record_corrected");
    Press(entry->AddaRec);
    SaveFrame("funds_record_adding");
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not saved. Must have a date."));
    Press(entry->AddaRec);
    SaveFrame("funds_record_refused");
    OnDialog("PrinterHeaderInput", [this](QDialog& dialog) {
        Save(&dialog, "funds_fund_name_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), QStringLiteral("New Fund"));
        // The button's object name really is spelled Acept. The lookup goes by that exact text,
        // and another spelling would find no button to click.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(entry->createfund);
    SaveFrame("funds_record_new_fund");
    // A name pasted with a line break and quotes: the break becomes one blank, the quotes are dropped.
    QApplication::clipboard()->setText(QStringLiteral("Pasted \"Two\"\r\nLines"));
    OnDialog("PrinterHeaderInput", [this](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("InFName"));
        // The focus must be in the name field before Ctrl+V, so that the paste lands there. The
        // dialog is then rejected: this picture is about the cleaned text, not about creating a
        // second fund.
        name->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_V, Qt::ControlModifier);
        Save(&dialog, "funds_fund_name_pasted");
        dialog.reject();
    });
    Press(entry->createfund);
}

TEST_F(Looks, FundTables) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [this](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        Save(&dialog, "funds_choose");
        QTest::mouseClick(choose->AllRec, Qt::LeftButton);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveFrame("funds_table_all");
    // Leaving the table brings the fund menu back, and the C key below is meant for that menu.
    Press(table->TExit);

    PressAccessKey(menu, 'C');
    Reactivate();
    QPointer<FundCurrValue> prices = qobject_cast<FundCurrValue*>(frame->Current());
    ASSERT_NE(prices, nullptr);
    SaveFrame("funds_prices");
    // A price for every fund, Enter after each, then the value of each fund.
    for (int fund = 0; fund < 4; ++fund) {
        Keys(QStringLiteral("20"));
        Key(Qt::Key_Return);
    }
    SaveFrame("funds_prices_typed");
    AccessKey('c');
    QPointer<FundTable> values = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(values, nullptr);
    SaveFrame("funds_table_value");
}

TEST_F(Looks, FundTableOfOneFund) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        // Down moves to the first fund and Return confirms it, which chooses a single fund, where
        // the test above clicks the button for all records.
        QTest::keyClick(choose->Fund, Qt::Key_Down);
        QTest::keyClick(choose->Fund, Qt::Key_Return);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveFrame("funds_table_one");
    // The table of a single fund needs a current price, so pressing DrwGraph brings up this
    // dialog. The handler has to be in place before the press.
    OnDialog("FundCurValInput", [this](QDialog& dialog) {
        Save(&dialog, "funds_price_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CurVal")), QStringLiteral("12.5"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Accept")), Qt::LeftButton);
    });
    Press(table->DrwGraph);
    SaveFrame("funds_table_one_valued");
}

// The largest investment file: 30 funds and 1,000 purchases; its records table and its value table.
TEST_F(Looks, FundTablesOfThousandRecords) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("LARGE.FND"));
    {
        // The braces around this block close the file at their end, which writes out what is still
        // buffered. Without them the program could open the file while part of it was still
        // missing.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = bench::LargeFundFile(RecordLimit, false);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QPointer<FundMenu> menu = OpenFundMenuWithSample(path);
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        QTest::mouseClick(choose->AllRec, Qt::LeftButton);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveTopAndBottom("TGrid", "funds_table_1000");
    Press(table->TExit);

    PressAccessKey(menu, 'C');
    Reactivate();
    QPointer<FundCurrValue> prices = qobject_cast<FundCurrValue*>(frame->Current());
    ASSERT_NE(prices, nullptr);
    // The prices are put straight into the shared state instead of being typed for each fund.
    // Funds count from 1, so the loop includes FundLimit. It has to run before the C key below,
    // which works out the values from these prices; the prices window itself is not pictured here.
    for (int fund = 1; fund <= FundLimit; ++fund) {
        state.SummaryTable(2, fund) = Currency::FromWhole(20);
    }
    PressAccessKey(prices, 'C');
    Reactivate();
    ASSERT_NE(qobject_cast<FundTable*>(frame->Current()), nullptr);
    SaveTopAndBottom("TGrid", "funds_value_1000");
}

// The graph window opened from each window that draws one, through that window's Show Graph button.
TEST_F(Looks, GraphOfTheMortgage) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("MGraphs"));
    GraphScenes("graph_mortgage_annual");
}

TEST_F(Looks, GraphOfTheMortgageInTheAllDisplay) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    Press(Control<QRadioButton>("Option1"));
    AccessKey(Qt::Key_C);
    Press(Control("MGraphs"));
    GraphScenes("graph_mortgage_all");
}

TEST_F(Looks, GraphOfTheLoan) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_P), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("MGraphs"));
    GraphScenes("graph_loan");
}

TEST_F(Looks, GraphOfTheSavingsPlan) {
    ASSERT_NE(Open<SavingsCalc>(Qt::Key_S), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("SGraphs"));
    GraphScenes("graph_savings");
}

TEST_F(Looks, GraphOfTheSavingsComparison) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_V);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    Type(w->Field("InRate"), QStringLiteral("12"));
    AccessKey(Qt::Key_C);
    Press(Control("SGraphs"));
    GraphScenes("graph_savings_comparison");
}

TEST_F(Looks, GraphOfTheRetirement) {
    ASSERT_NE(Open<RetireCalc>(Qt::Key_R), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("RGraphs"));
    GraphScenes("graph_retirement_percentage");
    // The graph window must be left first: Control searches the window in front, and Option2
    // belongs to the retirement window behind it.
    Press(Control("GExit"));
    Press(Control<QRadioButton>("Option2"));
    AccessKey(Qt::Key_C);
    Press(Control("RGraphs"));
    GraphScenes("graph_retirement_fixed");
}

TEST_F(Looks, GraphOfTheCapitalRequired) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("CGraphs"));
    GraphScenes("graph_capital");
}

TEST_F(Looks, GraphOfTheCompoundGrowth) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    AccessKey(Qt::Key_C);
    AccessKey(Qt::Key_C);
    Press(Control("FGraphs"));
    GraphScenes("graph_compound");
}

TEST_F(Looks, GraphOfThe401K) {
    ASSERT_NE(Open<Plan401KCalc>(Qt::Key_4), nullptr);
    AccessKey(Qt::Key_C);
    Press(Control("KGraphs"));
    GraphScenes("graph_401k");
}

TEST_F(Looks, GraphOfTheFunds) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    PressAccessKey(menu, 'C');
    Reactivate();
    Grid* prices = Control<Grid>("CPGrid");
    ASSERT_NE(prices, nullptr);
    // Column 1 of the first row holds the first fund's price. Clicking it puts the focus in the
    // grid, so the prices can be typed from there.
    const QModelIndex first = prices->model()->index(0, 1);
    QTest::mouseClick(prices->viewport(), Qt::LeftButton, {}, prices->visualRect(first).center());
    for (const char* price : {"20.00", "15.50", "31.25", "8.00"}) {
        // The focus widget is asked for again before each use, because Enter moves on to the next
        // fund and the widget taking the keys may change with it.
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(price));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    PressAccessKey(prices, 'C');
    Reactivate();
    ASSERT_NE(qobject_cast<FundTable*>(frame->Current()), nullptr);
    PressAccessKey(frame->Current(), 'S');
    Reactivate();
    QPointer<GraphsAll> graph = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_NE(graph, nullptr);
    GraphScenes("graph_funds_gain");
    // GraphScenes ends after a black and white printout, so the first pie picture follows one. The
    // colour and mono pictures after it each come right after a printout of that kind.
    Press(graph->Pie2d);
    SaveFrame("graph_funds_pie");
    PrintGraph(graph, true, "graph_funds_pie_printed_colour");
    SaveFrame("graph_funds_pie_colour");
    PrintGraph(graph, false, "graph_funds_pie_printed_mono");
    SaveFrame("graph_funds_pie_mono");
    Press(graph->ThreeDee);
    SaveFrame("graph_funds_values_3d_mono");
    PrintGraph(graph, true, "graph_funds_values_3d_printed_colour");
    Press(graph->Oned);
    SaveFrame("graph_funds_gain_again");
}

// The chart painter alone, on drawings no window reaches easily: many or few points, losses, nothing to show,
// long texts, legends past the palette and slices too small to label, at the sizes of the screen, a saved
// image and a printed page.
GraphDrawing Bars(std::vector<double> values, ChartType chart, bool legend, ValueUnit unit) {
    GraphDrawing d;
    // The kind follows from the legend and the chart type: without a legend Bar2D gives Yearly and
    // Bar3D gives Yearly3D; with one they give Comparison and Comparison3D. Pie3D with a legend
    // lands on Comparison too, which Pie then replaces.
    d.kind = legend ? (chart == ChartType::Bar3D ? GraphKind::Comparison3D : GraphKind::Comparison)
                    : (chart == ChartType::Bar3D ? GraphKind::Yearly3D : GraphKind::Yearly);
    d.chart = chart;
    d.title = "Investment value at end of each Year";
    d.valueAxisTitle = legend ? "Gain %" : "";
    d.legend = legend;
    d.unit = unit;
    d.currencySymbol = "$";
    // One text is made for each value, so the two lists have the same length: "1", "2", "3" as
    // years, or "Fund number 1" and so on with a legend. This loop must come before the move
    // below, which empties the values it counts.
    for (std::size_t i = 0; i < values.size(); ++i) {
        d.texts.push_back(legend ? "Fund number " + std::to_string(i + 1) : std::to_string(i + 1));
    }
    d.values = std::move(values);
    return d;
}

GraphDrawing Pie(std::vector<double> values) {
    // Starts from Bars with a legend, so that each slice has a name, then replaces the kind, the
    // title and the heading that were set for bars.
    GraphDrawing d = Bars(std::move(values), ChartType::Pie3D, true, ValueUnit::Money);
    d.kind = GraphKind::FundValues;
    d.title = "Distribution";
    d.valueAxisTitle = "Value";
    return d;
}

std::vector<double> Series(int n, double first, double step) {
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        // Each value is worked out from its position instead of being added to the one before, so
        // rounding does not build up. Series(12, -20, 4.25) runs from -20 to 26.75 and passes zero
        // between the fifth value, -3, and the sixth, 1.25.
        values.push_back(first + step * i);
    }
    return values;
}

// A plain test without the fixture, since no window is involved; it therefore checks the folder
// itself. It makes 19 bar scenes for each of two chart types and 9 pies, 47 in all. Each is drawn
// in colour and in black and white, at four sizes and on a page, which comes to 470 pictures.
TEST(ChartLooks, DrawingsAtEverySize) {
    const QString folder = qEnvironmentVariable("PURSELANE_LOOKS_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "PURSELANE_LOOKS_DIR names no folder";
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Scene {
        std::string name;
        GraphDrawing drawing;
    };
    std::vector<Scene> scenes;
    for (ChartType chart : {ChartType::Bar2D, ChartType::Bar3D}) {
        const std::string prefix = chart == ChartType::Bar3D ? "chart_3d_" : "chart_2d_";
        auto add = [&](const std::string& name, GraphDrawing drawing) {
            scenes.push_back({prefix + name, std::move(drawing)});
        };
        add("one_year", Bars({125000}, chart, false, ValueUnit::Money));
        add("three_years", Bars({100000, 96000, 60000}, chart, false, ValueUnit::Money));
        add("sixteen_years", Bars(Series(16, 1000, 950.5), chart, false, ValueUnit::Money));
        // The same series as above with one more bar, 16208 after 15257.5, so the pair shows what
        // a single extra year changes.
        add("seventeen_years", Bars(Series(17, 1000, 950.5), chart, false, ValueUnit::Money));
        add("forty_years", Bars(Series(40, 250000, -6000), chart, false, ValueUnit::Money));
        // Begins with losses and ends with gains: the 28th value is -140, the 29th is 40 and the
        // last is 12820, so the bars cross the zero line partway along.
        add("hundred_years", Bars(Series(100, -5000, 180), chart, false, ValueUnit::Money));
        add("losses", Bars({200, -100, 50, -380}, chart, false, ValueUnit::Money));
        add("all_losses", Bars({-2.5, -0.75, -12}, chart, false, ValueUnit::Percent));
        // Three values that are all zero leave the scale no range to work with, while the next
        // scene has no values at all. The painter has to manage both cases.
        add("zeros", Bars({0, 0, 0}, chart, false, ValueUnit::Money));
        add("nothing", Bars({}, chart, false, ValueUnit::Money));
        add("fractions", Bars({0.012, 0.034, 0.051}, chart, false, ValueUnit::Plain));
        add("plain_large", Bars({1.5e9, 2.25e9, 7.5e8}, chart, false, ValueUnit::Plain));
        add("plain_small", Bars({12.5, 99.99, 3}, chart, false, ValueUnit::Plain));
        add("gains", Bars({14.9, -6.3, 22.4, 1.9, -12.8, 7.4}, chart, true, ValueUnit::Percent));
        add("twelve_funds", Bars(Series(12, -20, 4.25), chart, true, ValueUnit::Percent));
        add("thirty_funds", Bars(Series(30, 1000, 420), chart, true, ValueUnit::Money));
        GraphDrawing longTexts = Bars({15937.42, 30000, 250}, chart, true, ValueUnit::Money);
        longTexts.title = "A title far too long for the width of the graph, to be cut at its end with an ellipsis "
                          "rather than run over the edge";
        longTexts.valueAxisTitle = "$Value of each plan at the end of its last year, in dollars and cents ";
        // Three texts for the three values, so each keeps its partner. The last one has blanks on
        // both sides, which shows how the legend treats them.
        longTexts.texts = {"Row  1 with a name much too long for the legend's column", "Row  2", "  Row 3  "};
        add("long_texts", longTexts);
        GraphDrawing untitled = Bars({5, 10}, chart, false, ValueUnit::Money);
        // The title is three blanks and not empty, so a test for an empty title alone would not
        // catch it.
        untitled.title = "   ";
        add("untitled", untitled);
        GraphDrawing unreadable = Bars({}, chart, true, ValueUnit::Money);
        unreadable.note = "The results for this graph could not be read.";
        add("unreadable", unreadable);
    }
    auto addPie = [&](const std::string& name, GraphDrawing drawing) {
        scenes.push_back({"chart_pie_" + name, std::move(drawing)});
    };
    addPie("funds", Pie({24500, 18200, 12750, 3100, 9800, 1200}));
    // The values add up to 115241. The first takes about 87 percent of the circle, 300 about a
    // quarter of a percent and the last one less than a thousandth of a percent, which gives
    // slices too thin for a label.
    addPie("thin_slices", Pie({100000, 300, 40, 5000, 2900, 7000, 1}));
    addPie("one_fund", Pie({1422}));
    // Two of the five values, -500 and 0, can't be slices. The other three add up to 19514, of
    // which 15000 is about 77 percent.
    addPie("losses_left_out", Pie({1422, -500, 15000, 0, 3092}));
    addPie("nothing_positive", Pie({0, -20, 0}));
    addPie("nothing", Pie({}));
    addPie("thirty_funds", Pie(Series(30, 100, 35)));
    GraphDrawing pieNote = Pie({});
    pieNote.note = "The results for this graph could not be read.";
    addPie("unreadable", pieNote);
    GraphDrawing noHeading = Pie({3, 2, 1});
    noHeading.valueAxisTitle = "";
    addPie("no_heading", noHeading);

    // The second size is exactly twice the first, the third is very small, and the fourth is the
    // first turned upright, taller than it is wide.
    const QSize sizes[] = {{631, 393}, {1262, 786}, {160, 100}, {393, 631}};
    for (const Scene& scene : scenes) {
        for (bool colour : {true, false}) {
            const std::string style = colour ? "_colour" : "_mono";
            for (const QSize& size : sizes) {
                const QImage image = RenderChart(scene.drawing, size, colour);
                // The name joins the scene, the style and the size, for example
                // chart_pie_funds_colour_631x393.png. The size has to be part of it, or the four
                // pictures of a scene would replace one another.
                const QString file = QStringLiteral("%1/%2_%3x%4.png")
                                         .arg(folder, QString::fromStdString(scene.name + style))
                                         .arg(size.width())
                                         .arg(size.height());
                ASSERT_TRUE(image.save(file));
            }
            // A landscape letter page at 300 dots an inch, as a printer would take it.
            QImage page(3300, 2550, QImage::Format_RGB32);
            // A new QImage holds arbitrary memory until it is filled. Without the white, the parts
            // of the page outside the chart could differ from run to run, and the pictures would
            // no longer compare byte for byte.
            page.fill(Qt::white);
            QPainter painter(&page);
            PaintChart(painter, ChartPlaceOnPage(QRectF(page.rect())), scene.drawing, colour);
            // The painter is ended before saving, so that the drawing is finished and nothing is
            // still painting on the image when it is written.
            painter.end();
            ASSERT_TRUE(
                page.save(QStringLiteral("%1/%2_page.png").arg(folder, QString::fromStdString(scene.name + style))));
        }
    }
}

} // namespace
} // namespace purselane::testing
