/*
 * Checks what the shared calculator page does by itself: building the button bar and fields from a
 * layout, switching the Quick Help, refusing to print or graph without results, and committing a
 * typed value on exit. A small derived page supplies the data and the hooks that record what the
 * base calls; the fixture shows it in the frame and clicks its real buttons by object name.
 * Calculate leaves a cell and a RowCount behind, and later steps read both to tell whether the
 * results survived. Expected messages and dialogs are queued on seams before the click that raises
 * them.
 */
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/window_names.h"
#include "app/ui/calculator_page.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>

namespace purselane::testing {
namespace {

// A calculator with another window's prefix, names and fields, on the kit alone: its hooks only record.
class KitCalc : public CalculatorPage {
public:
    // Layout and Messages are static because they are evaluated before the base is built, when
    // this object has no members yet. Three slots are allocated to match the three inputs; the
    // typed term is later read back from slot 3.
    KitCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Layout(), parent, Messages()) {
        context.state.InputValues.Allocate(3);
        const std::array<EntryPlace, 3> inputs{{
            {"InLumpInv", {135, 1230, 1680, 300}},
            {"InRate", {120, 1950, 1680, 315}},
            {"InTerm", {135, 2730, 1680, 315}},
        }};
        MakeInputs(inputs);
        MakeGridAndButtons();
        // Sized after MakeGridAndButtons, since the grid is one of the things that call builds.
        CalcGrid()->SetCols(2);
        CalcGrid()->SetRows(5);
    }

    static CalculatorLayout Layout() {
        CalculatorLayout layout;
        layout.window = WindowName::CapitalReqdCalc;
        layout.gridName = "CGrid";
        layout.helpBoxName = "CTextBox";
        layout.firstField = "InLumpInv";
        layout.gridPlace = {1935, 780, 7530, 5115};
        layout.barName = "Label7";
        // The buttons fit inside the bar: it runs from 1935 to 9460 across and from 5940 to 6360
        // down, and the last button ends at 8220 + 1155 = 9375 across and 6330 down.
        layout.barPlace = {1935, 5940, 7525, 420};
        layout.exit = {"CExit", QStringLiteral("E&xit to Menu"), {2025, 6000, 1485, 330}};
        layout.printer = {"CPrinter", QStringLiteral("To &Printer"), {3660, 6000, 1245, 330}};
        layout.graphs = {"CGraphs", QStringLiteral("&Show Graph"), {5070, 6000, 1440, 330}};
        layout.help = {"CHelp", QStringLiteral("Quick &Help"), {6660, 6000, 1395, 330}};
        layout.calculate = {"CCalc", QStringLiteral("&Calculate"), {8220, 6000, 1155, 330}};
        layout.graphSource = GraphSourceCode::CapitalRequired;
        return layout;
    }
    static CalculatorMessages Messages() {
        CalculatorMessages messages;
        messages.noPrintData = QStringLiteral("No data to print.");
        return messages;
    }

    // Makes MakeReport throw, so that one page can show both a good print and a failed one.
    bool failReport = false;
    // Counts the base's calls of ClearResults; the help test compares it with an earlier reading,
    // not with a fixed number.
    int cleared = 0;
    // Slot 3 as it stood when the page was left, kept here because the array itself is released at
    // that point.
    Currency termAtLeave;

protected:
    void Calculate() override {
        // The reset has to come first: it blanks the grid and sets RowCount to 0, so run last it
        // would wipe the cell and the count of 3 set here.
        Reset();
        CalcGrid()->SetCellText(1, 1, QStringLiteral("42"));
        context_.state.RowCount = 3;
    }
    QString QuickHelpText() const override { return QStringLiteral("How to use it.\r\n"); }
    PrintJob MakeReport() override {
        if (failReport) {
            // The base is expected to turn this into a message; the test fails if it gets any
            // further.
            throw RuntimeFailure("Overflow");
        }
        return PrintJob{{PrintPage{}}};
    }
    void LeaveState() override {
        // Copied before Release, after which the slot can no longer be read.
        termAtLeave = context_.state.InputValues(3);
        context_.state.InputValues.Release();
        context_.state.RowCount = 0;
    }
    void ClearResults() override { ++cleared; }
};

// Stands in for the graph window: a page that only has its name.
class GraphStub : public Page {
public:
    using Page::Page;
    void ExitRequested() override {}
};

class CalculatorPageTest : public UiTest {
protected:
    CalculatorPageTest() {
        // Both pages are registered before Show, which builds the page through its factory. The
        // cast below holds because this factory returns a KitCalc.
        frame->Register(WindowName::CapitalReqdCalc,
                        [](AppContext& c, QWidget* parent) -> Page* { return new KitCalc(c, parent); });
        frame->Register(WindowName::GraphsAll,
                        [](AppContext&, QWidget* parent) -> Page* { return new GraphStub(parent); });
        page = static_cast<KitCalc*>(frame->Show(WindowName::CapitalReqdCalc));
    }
    // Null when the page has no button of this name, so Press needs one of the names given in
    // Layout.
    QPushButton* Button(const char* name) const { return page->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void Press(const char* name) {
        QTest::mouseClick(Button(name), Qt::LeftButton);
        Settle();
    }

    // Turns null when the page is deleted, which the exit test uses to prove the unload.
    QPointer<KitCalc> page;
};

TEST_F(CalculatorPageTest, BuildsTheBarAndFieldsFromData) {
    ASSERT_NE(page, nullptr);
    const std::pair<const char*, const char*> buttons[] = {{"CExit", "E&xit to Menu"},
                                                           {"CPrinter", "To &Printer"},
                                                           {"CGraphs", "&Show Graph"},
                                                           {"CHelp", "Quick &Help"},
                                                           {"CCalc", "&Calculate"}};
    for (const auto& [name, caption] : buttons) {
        ASSERT_NE(Button(name), nullptr) << name;
        // QPushButton keeps the ampersand in its text, so the caption is compared with the
        // mnemonic mark in it.
        EXPECT_EQ(Button(name)->text().toStdString(), caption);
    }
    EXPECT_NE(page->findChild<Grid*>(QStringLiteral("CGrid")), nullptr);
    EXPECT_NE(page->findChild<QuickHelpBox*>(QStringLiteral("CTextBox")), nullptr);
    // The field's slot, successor and limit are its rule's.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->Successor().toStdString(), "CCalc");
    EXPECT_EQ(term->Rule().limit, 50);
}

TEST_F(CalculatorPageTest, QuickHelpLiesOverTheResultsUntilItIsClosed) {
    // Results are made first so that hidden ones can be told from cleared ones: RowCount stays 3
    // under the help and drops to 0 when it closes.
    Press("CCalc");
    Press("CHelp");
    EXPECT_EQ(Button("CHelp")->text().toStdString(), "Close &Help");
    EXPECT_FALSE(Button("CPrinter")->isEnabled());
    EXPECT_FALSE(Button("CGraphs")->isEnabled());
    EXPECT_TRUE(page->HelpBox()->isVisible());
    EXPECT_FALSE(page->CalcGrid()->isVisible());
    EXPECT_EQ(page->HelpBox()->Text().toStdString(), "How to use it.\n");
    EXPECT_EQ(state.HelpShown, Flag::On);

    // Typing under the help text leaves it, and the results under it, in place.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    QTest::mouseClick(term->Editor(), Qt::LeftButton);
    QTest::keyClicks(term->Editor(), QStringLiteral("9"));
    EXPECT_TRUE(page->HelpBox()->isVisible());
    EXPECT_EQ(state.RowCount, 3);

    // The Calculate press has already run a reset, so the count is taken afresh before the closing
    // click.
    const int cleared = page->cleared;
    Press("CHelp");
    EXPECT_EQ(page->cleared, cleared + 1) << "closing the help runs the reset";
    EXPECT_EQ(Button("CHelp")->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(Button("CPrinter")->isEnabled());
    EXPECT_TRUE(page->CalcGrid()->isVisible());
    EXPECT_FALSE(page->HelpBox()->isVisible());
    EXPECT_EQ(page->CalcGrid()->CellText(1, 1).toStdString(), "");
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.HelpShown, Flag::Off);
}

TEST_F(CalculatorPageTest, GraphAndPrinterNeedResults) {
    // Nothing has been calculated yet, so both buttons answer with a message and the page stays
    // current.
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    Press("CGraphs");
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print."));
    Press("CPrinter");
    EXPECT_EQ(frame->Current(), page);

    Press("CCalc");
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press("CPrinter");
    EXPECT_EQ(seams.printed.size(), 1U);

    // The header dialog still comes up before the report is made, so both it and the error message
    // are expected, and the number printed stays at 1.
    page->failReport = true;
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press("CPrinter");
    EXPECT_EQ(seams.printed.size(), 1U);

    // The failed print must leave the results usable, or this press would end in the advisory
    // message as the first one did.
    Press("CGraphs");
    EXPECT_EQ(state.GraphSource, GraphSourceCode::CapitalRequired);
    ASSERT_NE(frame->Current(), nullptr);
    EXPECT_EQ(frame->Current(), frame->Find(WindowName::GraphsAll));
    EXPECT_EQ(frame->Find(WindowName::CapitalReqdCalc), page) << "hidden, not unloaded";
    frame->Unload(WindowName::GraphsAll);
    frame->Unload(WindowName::CapitalReqdCalc);
    Settle();
}

TEST_F(CalculatorPageTest, ClosingTheProgramsWindowCommitsTheTypedValueThenExits) {
    // The program's window may be inactive when the desktop closes it: the value typed is still taken.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    QTest::mouseClick(term->Editor(), Qt::LeftButton);
    QTest::keyClicks(term->Editor(), QStringLiteral("12"));
    // Called directly, because a click on the exit button would move the focus and commit the
    // value that way. Here InTerm still has the focus, so the page itself must store the 12 before
    // LeaveState reads slot 3.
    page->ExitRequested();
    // Read before Settle, because the page is gone once the event loop has run.
    EXPECT_EQ(page->termAtLeave, Currency::FromWhole(12));
    Settle();
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(frame->Current(), frame->Find(WindowName::MenuMain));
}

} // namespace
} // namespace purselane::testing
