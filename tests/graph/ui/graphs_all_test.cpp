/*
 * Drives the graph window inside a real frame. A test fills the shared state as an opening window
 * would, shows the graph, presses access keys, and then reads the graph kind, the drawing, the
 * buttons and the focus. The state has to be filled before the window is opened, and the answers
 * to message boxes and file dialogs have to be queued before the key or action that asks for them.
 * Plain named pages take the place of the openers, so that leaving the graph has somewhere to go.
 */
#include "graph/ui/graphs_all.h"

#include "graph/ui/chart_view.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// These names must match what OpenerWindow returns for the graph sources. MenuMain is its answer
// for a source code that no window sets.
const char* const Openers[] = {"FundTable",       "SavingsCalc",      "RetireCalc",   "MortgageCalc",
                               "CapitalReqdCalc", "FindCompoundCalc", "Plan401KCalc", "MenuMain"};

// Looks at every second pixel in both directions, a quarter of the picture. That is plenty for
// filled bars, but a line one pixel wide could be missed.
bool HasColour(const QImage& image) {
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (QColor::fromRgb(image.pixel(x, y)).hsvSaturation() > 90) {
                return true;
            }
        }
    }
    return false;
}

// A page that only has its name.
class OpenerPage : public Page {
public:
    using Page::Page;
    // Nothing to do, as the tests only read the name of the page that is shown.
    void ExitRequested() override {}
};

class GraphsAllTest : public UiTest {
protected:
    GraphsAllTest() {
        // Funds and the exit test do not set Mode themselves and rely on this value.
        state.Mode = NeutralMode;
        // A factory and not a single window, because the exit test opens the graph five times,
        // each time after the previous window was destroyed.
        frame->Register("GraphsAll", [](AppContext& c, QWidget* parent) { return new GraphsAll(c, parent); });
        // Stand-ins for the windows that open the graph: a page that only has its name.
        for (const char* name : Openers) {
            frame->Register(name, [](AppContext&, QWidget* parent) { return new OpenerPage(parent); });
        }
    }

    // A 25-year mortgage in the Annual display, as the mortgage window leaves it.
    void Mortgage() {
        state.GraphSource = GraphSourceCode::Mortgage;
        state.Mode = MortgageDisplay::Annual;
        state.GraphTitle = "Mortgage balance at start of each Year";
        state.PaymentsPerYear = 12;
        state.YearsToPayoff = 25.0;
        state.InputValues.Allocate(5);
        state.InputValues(1) = Currency::FromWhole(100000);
        state.WorkTable.Allocate2(7, 2100);
        // Preparing a mortgage graph writes its values into column 5 of this table, one row more
        // than there are years: 26 rows for 25 years. Without the table the graph stays empty and
        // shows a note.
        state.SummaryTable.Allocate2(6, 45);
        for (int y = 1; y <= 25; ++y) {
            state.WorkTable(1, y) = Currency::FromWhole(y);
            // Year 1 leaves 96000 and year 25 leaves 0. The graph shows balances at the start of
            // each year, so it begins with the principal and its last point is the 4000 left after
            // year 24.
            state.WorkTable(4, y) = Currency::FromWhole(100000 - 4000 * y);
        }
        state.RowCount = 25;
    }

    // Rows count from 1 and the names sit in column 0. Column 5 feeds the gain bars and column 3
    // the pie.
    void Funds() {
        state.GraphSource = GraphSourceCode::FundTable;
        state.SummaryTable.Allocate2(6, 31);
        state.SummaryNames.Allocate2(1, 31);
        const char* names[] = {"Growth", "Bonds", "Global", "Money Market", "Dividend", "Small Cap"};
        const double gains[] = {14.9, -6.3, 22.4, 1.9, -12.8, 7.4};
        for (int i = 0; i < 6; ++i) {
            state.SummaryNames(0, i + 1) = names[i];
            state.SummaryTable(5, i + 1) = Currency::FromDouble(gains[i]);
            // Gives 1000.75, 2001.50, 3002.25 and so on, mostly with a fraction, so that the pie
            // test can see it dropped: 2001.50 becomes 2001.
            state.SummaryTable(3, i + 1) = Currency::FromDouble(1000.75 * (i + 1));
        }
        state.RowCount = 6;
    }

    // The QPointer turns null when the window is destroyed, which lets a test check for that after
    // an exit without touching a dead object.
    QPointer<GraphsAll> Open() {
        QPointer<GraphsAll> w = ShowWindow<GraphsAll>("GraphsAll");
        // Access keys reach only the active window.
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        Settle();
        return w;
    }

    // Null when nothing has the focus or the focused widget is not a push button, so a comparison
    // with an expected button then simply fails.
    QPushButton* Focused() { return qobject_cast<QPushButton*>(QApplication::focusWidget()); }
};

// Which of Oned, Pie2d, Sav2D are shown and whether Sav2D and ThreeDee can be pressed.
struct Buttons {
    bool oned, pie2d, sav2d, sav2dEnabled, threeDeeEnabled;
    // Lets one EXPECT_EQ compare all five flags at once.
    bool operator==(const Buttons&) const = default;
};
// The values must follow the order of the fields. isVisible is true only while the parents are
// shown too, so this is of use only after Open.
Buttons Read(GraphsAll* w) {
    return {w->Oned->isVisible(), w->Pie2d->isVisible(), w->Sav2D->isVisible(), w->Sav2D->isEnabled(),
            w->ThreeDee->isEnabled()};
}
// GoogleTest finds this operator through the type's namespace and prints the flags by name when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Buttons& b) {
    return os << "oned " << b.oned << ", pie2d " << b.pie2d << ", sav2d " << b.sav2d << "/" << b.sav2dEnabled << ", 3D "
              << b.threeDeeEnabled;
}

TEST_F(GraphsAllTest, OpensWithTheButtonsAndTheMortgageBalances) {
    Mortgage();
    const QPointer<GraphsAll> w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Graphs");
    const std::pair<QPushButton*, const char*> captions[] = {
        {w->GExit, "E&xit to Menu"},       {w->Ptr, "&To Printer"},         {w->Oned, "&Gain/Loss %"},
        {w->Pie2d, "&Value of each fund"}, {w->Sav2D, "Show Graph in &2D"}, {w->ThreeDee, "Show Graph in &3D"},
    };
    for (const auto& [button, caption] : captions) {
        EXPECT_EQ(button->text().toStdString(), caption);
        EXPECT_EQ(button->height(), 22) << caption;
    }
    EXPECT_EQ(w->Graph1->geometry(), QRect(0, 2, 631, 393));
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly);
    EXPECT_EQ(w->Graph1->Drawing().title, "Mortgage balance at start of each Year");
    EXPECT_EQ(w->Graph1->Drawing().values.size(), 25u);
    EXPECT_EQ(w->Graph1->Drawing().values.back(), 4000);
    // The two fund buttons are hidden. Sav2D is shown but disabled, because the graph is already
    // in 2D.
    EXPECT_EQ(Read(w), (Buttons{false, false, true, false, true}));
    EXPECT_TRUE(HasColour(w->Graph1->grab().toImage()));
}

TEST_F(GraphsAllTest, CalculatorGraphSwitchesBetween2DAnd3D) {
    Mortgage();
    const QPointer<GraphsAll> w = Open();
    PressAccessKey(w, '3');
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly3D);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Bar3D);
    EXPECT_EQ(Read(w), (Buttons{false, false, true, true, false}));
    // ThreeDee has just been disabled and cannot keep the focus. It goes to the button that leads
    // back, so the keyboard user can switch again at once.
    EXPECT_EQ(Focused(), w->Sav2D);

    PressAccessKey(w, '2');
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Bar2D);
    EXPECT_EQ(Read(w), (Buttons{false, false, true, false, true}));
    EXPECT_EQ(Focused(), w->ThreeDee);
}

// Whether a button's caption is written in black, as on a button that can be pressed; a disabled one greys it.
bool BlackCaption(QPushButton* button) {
    const QImage image = button->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A limit of 40 accepts slightly lightened black but not a middle grey such as (128,
            // 128, 128). A single dark pixel is enough, so the border of a disabled button must
            // not be that dark either.
            if (qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(GraphsAllTest, ADisabledSwitchButtonLooksDisabled) {
    Mortgage();
    const QPointer<GraphsAll> w = Open();
    EXPECT_FALSE(BlackCaption(w->Sav2D));
    EXPECT_TRUE(BlackCaption(w->ThreeDee));
    // Checked again after the switch, since the look has to follow a change made while the window
    // is open and not just the state it opened with.
    PressAccessKey(w, '3');
    EXPECT_TRUE(BlackCaption(w->Sav2D));
    EXPECT_FALSE(BlackCaption(w->ThreeDee));
}

TEST_F(GraphsAllTest, ComparisonGraphSwitchesToItsOwn3DKind) {
    state.GraphSource = GraphSourceCode::Savings;
    // Source and mode together select the kind: Savings in Single mode would open as Yearly. A
    // comparison is read straight from the summary tables, so no WorkTable is needed here.
    state.Mode = SavingsMode::Comparison;
    state.GraphTitle = "Savings Comparisons";
    state.SummaryTable.Allocate2(5, 24);
    state.SummaryNames.Allocate2(1, 24);
    state.SummaryNames(0, 1) = "Row  1";
    state.SummaryTable(5, 1) = Currency::FromWhole(15000);
    state.SummaryNames(0, 2) = "Row  2";
    state.SummaryTable(5, 2) = Currency::FromWhole(30000);
    state.RowCount = 2;
    const QPointer<GraphsAll> w = Open();
    EXPECT_EQ(w->GraphKind(), GraphKind::Comparison);
    EXPECT_EQ(w->Graph1->Drawing().valueAxisTitle, "$Value ");
    PressAccessKey(w, '3');
    EXPECT_EQ(w->GraphKind(), GraphKind::Comparison3D);
    EXPECT_EQ(Read(w), (Buttons{false, false, true, true, false}));
    EXPECT_EQ(Focused(), w->Sav2D);
    PressAccessKey(w, '2');
    EXPECT_EQ(w->GraphKind(), GraphKind::Comparison);
    EXPECT_EQ(Focused(), w->ThreeDee);
}

TEST_F(GraphsAllTest, FundsGraphShowsGainsThePieAnd3DBarsOfWhatIsOnScreen) {
    Funds();
    const QPointer<GraphsAll> w = Open();
    EXPECT_EQ(w->GraphKind(), GraphKind::FundGains);
    EXPECT_EQ(w->Graph1->Drawing().title, "Current Value ");
    // Sav2D is hidden for funds but still enabled, hence false followed by true.
    EXPECT_EQ(Read(w), (Buttons{true, true, false, true, true}));

    PressAccessKey(w, 'V');
    EXPECT_EQ(w->GraphKind(), GraphKind::FundValues);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Pie3D);
    EXPECT_EQ(w->Graph1->Drawing().values, (std::vector<double>{1000, 2001, 3002, 4003, 5003, 6004}));

    PressAccessKey(w, '3');
    EXPECT_EQ(w->GraphKind(), GraphKind::Funds3D);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Bar3D);
    EXPECT_EQ(w->Graph1->Drawing().title, "Distribution");
    // The 3D bars reuse the points on screen, here the pie's 1000. Pressed from the gains graph,
    // the first bar would be 14.9.
    EXPECT_EQ(w->Graph1->Drawing().values.front(), 1000);
    EXPECT_EQ(Read(w), (Buttons{true, true, false, true, false}));
    // Sav2D is hidden for funds, so the focus moves to Pie2d instead.
    EXPECT_EQ(Focused(), w->Pie2d);

    PressAccessKey(w, 'G');
    EXPECT_EQ(w->GraphKind(), GraphKind::FundGains);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Bar2D);
    EXPECT_EQ(Read(w), (Buttons{true, true, false, true, true}));
}

TEST_F(GraphsAllTest, ExitShowsTheWindowThatOpenedTheGraph) {
    const std::pair<Integer, const char*> cases[] = {{GraphSourceCode::FundTable, "FundTable"},
                                                     {GraphSourceCode::RetirePercentage, "RetireCalc"},
                                                     {GraphSourceCode::RetireFixed, "RetireCalc"},
                                                     {GraphSourceCode::Mortgage, "MortgageCalc"},
                                                     {GraphSourceCode::Plan401K, "Plan401KCalc"}};
    for (const auto& [source, opener] : cases) {
        state.GraphSource = source;
        // No rows means no points to read, so the rounds can do without filling any table.
        state.RowCount = 0;
        const QPointer<GraphsAll> w = Open();
        ASSERT_NE(w, nullptr);
        PressAccessKey(w, 'X');
        // Exit must destroy the window and not merely hide it; the next round opens a new one.
        EXPECT_TRUE(w.isNull()) << opener;
        EXPECT_EQ(frame->Find("GraphsAll"), nullptr) << opener;
        ASSERT_NE(frame->Current(), nullptr) << opener;
        EXPECT_EQ(frame->Current()->objectName().toStdString(), opener);
    }
}

TEST_F(GraphsAllTest, ClosingTheProgramWindowActsAsTheExitButton) {
    Mortgage();
    Open();
    frame->close();
    Settle();
    EXPECT_EQ(frame->Find("GraphsAll"), nullptr);
    // A current page must remain: the close request leads back to the opener and does not end the
    // program.
    ASSERT_NE(frame->Current(), nullptr);
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MortgageCalc");
}

TEST_F(GraphsAllTest, PrintingAsksTwiceAndPrintsOnePageInTheChosenStyle) {
    Mortgage();
    const QPointer<GraphsAll> w = Open();

    // Only one answer is queued, as a No here must end the printout before the colour question.
    seams.ExpectMessage("Printer", "Continue with Printout.", MessageAnswer::No);
    PressAccessKey(w, 'T');
    EXPECT_TRUE(seams.picturesPrinted.empty());
    // 0 alone does not mean a grey screen. Nothing was printed here and the colours stay, while
    // after the black and white printout below the value is also 0 and the screen is grey.
    EXPECT_EQ(w->PrintInColor(), 0);
    EXPECT_TRUE(HasColour(w->Graph1->grab().toImage()));

    seams.ExpectMessage("Printer", "Continue with Printout.", MessageAnswer::Yes);
    // Queued in the order in which the questions appear: first whether to print, then whether in
    // colour.
    seams.ExpectMessage("Printer", "Print in Color.", MessageAnswer::Yes);
    PressAccessKey(w, 'T');
    ASSERT_EQ(seams.picturesPrinted.size(), 1u);
    EXPECT_TRUE(HasColour(seams.picturesPrinted[0]));
    EXPECT_EQ(w->PrintInColor(), 1);
    EXPECT_EQ(seams.messages[1].buttons, MessageButtons::YesNo);

    // In black and white from the 3D drawing: the page and, afterwards, the screen are grey.
    PressAccessKey(w, '3');
    seams.ExpectMessage("Printer", "Continue with Printout.", MessageAnswer::Yes);
    seams.ExpectMessage("Printer", "Print in Color.", MessageAnswer::No);
    PressAccessKey(w, 'T');
    ASSERT_EQ(seams.picturesPrinted.size(), 2u);
    EXPECT_FALSE(HasColour(seams.picturesPrinted[1]));
    EXPECT_EQ(w->PrintInColor(), 0);
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly3D);
    EXPECT_EQ(w->Graph1->Drawing().chart, ChartType::Bar3D);
    EXPECT_FALSE(HasColour(w->Graph1->grab().toImage()));
}

TEST_F(GraphsAllTest, SaveImageWritesAPngAndReportsAFailure) {
    Mortgage();
    const QPointer<GraphsAll> w = Open();
    QAction* save = w->Graph1->findChild<QAction*>("SaveImage");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text().toStdString(), "Save Image...");
    EXPECT_EQ(w->Graph1->contextMenuPolicy(), Qt::ActionsContextMenu);

    QTemporaryDir dir;
    // The name has no extension on purpose; the file is expected below as balances.png.
    seams.AnswerSaveFile(dir.filePath("balances"));
    save->trigger();
    // value(0) gives an empty string for an empty list, so a missing filter fails the comparison
    // instead of stopping the test run.
    EXPECT_EQ(seams.fileFilters.value(0).toStdString(), "PNG Image (*.png)");
    QImage written(dir.filePath("balances.png"), "PNG");
    ASSERT_FALSE(written.isNull());
    // Twice the 631 x 393 of the control in each direction.
    EXPECT_EQ(written.size(), QSize(1262, 786));
    EXPECT_TRUE(HasColour(written));

    // The folder does not exist, so the write fails. The message must name the path with the
    // separators of the platform.
    const QString missing = dir.filePath("no such folder/balances.png");
    seams.ExpectMessage("Graphs", "The image could not be saved to " + QDir::toNativeSeparators(missing) + ".");
    seams.AnswerSaveFile(missing);
    save->trigger();

    // A cancelled dialog writes nothing and says nothing.
    seams.AnswerSaveFile(QString());
    save->trigger();
    // The one file is the balances.png of the first save: neither the failed nor the cancelled
    // attempt left anything behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Ctrl+S saves the picture too, and the dialog starts in the user's pictures folder.
TEST_F(GraphsAllTest, CtrlSOffersToSaveTheImageInThePicturesFolder) {
    Mortgage();
    GraphsAll* w = Open();
    // An empty name stands for a cancelled dialog, so the test sees the proposed name without
    // writing into the user's real folder.
    seams.AnswerSaveFile(QString());
    QTest::keyClick(w->Graph1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(seams.proposedNames.size(), 1);
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A desktop without a pictures folder offers the home folder.
    if (pictures.isEmpty() || !QDir(pictures).exists()) {
        pictures = QDir::homePath();
    }
    EXPECT_EQ(seams.proposedNames[0], QDir(pictures).filePath(QStringLiteral("Graph.png")));
}

TEST_F(GraphsAllTest, ResultsThatCannotBeReadGiveAnEmptyGraphWithANote) {
    Mortgage();
    state.SummaryTable.Release();
    const QPointer<GraphsAll> w = Open();
    EXPECT_EQ(w->Graph1->Drawing().note, UnreadableGraphNote);
    EXPECT_TRUE(w->Graph1->Drawing().values.empty());
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly);
    PressAccessKey(w, '3');
    EXPECT_EQ(w->GraphKind(), GraphKind::Yearly3D);
    // The 3D drawing is made from the one on screen, so the note has to survive the switch along
    // with the empty values.
    EXPECT_EQ(w->Graph1->Drawing().note, UnreadableGraphNote);
}

} // namespace
} // namespace purselane::testing
