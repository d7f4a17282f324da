/*
 * Builds a small calculator on the shared page class and checks what that class itself does: the
 * bar and fields made from data, the help view, running steps, printing, graphing and leaving. The
 * fixture registers the page and shows it, the tests press its buttons by object name, and the
 * page's hooks note in a log, a counter and a saved value when they ran and what they saw.
 * Messages and dialogs are announced to the seams before the press that raises them. Shared state
 * carries the results between the page and the tests: a row count, a grid cell, and the help and
 * typing flags.
 */
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/window_names.h"
#include "app/ui/calculator_page.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/wrong_entry.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// A calculator with another window's prefix, names and fields, on the kit alone: its hooks only record.
class KitCalc : public CalculatorPage {
public:
    // The three input slots are allocated before the fields that use them are made, and LeaveState
    // releases them. FinishLoad comes last, once fields, grid and buttons exist.
    KitCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup(), parent) {
        context.state.InputValues.Allocate(3);
        const std::array<EntryPlace, 3> inputs{{
            {"InLumpInv", {135, 1230, 1680, 300}},
            {"InRate", {120, 1950, 1680, 315}},
            {"InTerm", {135, 2730, 1680, 315}},
        }};
        MakeInputs(inputs);
        // The second number of a column is added to the grid's default width, as the test of the
        // bar and fields shows for the 900 of "  Value".
        MakeGridAndButtons(
            {.rows = 5, .headerHeightTwips = 400, .columns = {{"Year", 100, CellAlign::Centre}, {"  Value", 900}}});
        FinishLoad();
    }

    // Static because the constructor passes its result to the base class, before any member of
    // KitCalc exists.
    static CalculatorSetup Setup() {
        return {.window = WindowName::CapitalReqdCalc,
                .prefix = "C",
                .firstField = "InLumpInv",
                .noPrintData = "No data to print.",
                .graphSource = GraphSourceCode::CapitalRequired,
                .gridPlace = {1935, 780, 7530, 5115},
                .barName = "Label7",
                .barPlace = {1935, 5940, 7525, 420},
                .buttons = {{{2025, 6000, 1485, 330},
                             {3660, 6000, 1245, 330},
                             {5070, 6000, 1440, 330},
                             {6660, 6000, 1395, 330},
                             {8220, 6000, 1155, 330}}}};
    }

    // Makes MakeReport throw, to follow a report that fails after its header was accepted.
    bool failReport = false;
    int cleared = 0;
    // Copy of slot 3 as LeaveState found it; the slot itself is released by the time a test looks.
    Currency termAtLeave;
    // What Calculate's steps give and what they saw when they ran.
    std::vector<std::vector<CalculatorMessage>> stepMessages{{}};
    // Entries end in "|", so one string comparison checks both what ran and in which order.
    std::string log;

protected:
    // Turns each list in stepMessages into a step that returns it. There must be one or two lists:
    // one goes to the single-step form of RunCalculation, two to the form taking a pair, and the
    // steps are indexed unchecked. The default is one step without messages.
    void Calculate() override {
        std::vector<CalculationStep> steps;
        for (std::size_t i = 0; i < stepMessages.size(); ++i) {
            // The index is captured by value, since the step runs after this loop has ended.
            steps.push_back([this, i] {
                log += "step " + std::to_string(i + 1) + (QApplication::overrideCursor() != nullptr ? " waiting" : "") +
                       (context_.state.HelpShown == Flag::Off ? " help off" : "") + "|";
                // Traces of a result: cell text "42" and a row count of 3, which later show
                // whether a reset has taken place.
                CalcGrid()->SetCellText(1, 1, QStringLiteral("42"));
                context_.state.RowCount = 3;
                return stepMessages[i];
            });
        }
        if (steps.size() == 1) {
            RunCalculation(steps[0]);
        } else {
            RunCalculation({steps[0], steps[1]});
        }
    }
    QString QuickHelpText() const override { return QStringLiteral("How to use it.\r\n"); }
    PrintJob MakeReport() override {
        // The failure is raised only when the report is built, so the header dialog has already
        // been answered.
        if (failReport) {
            throw RuntimeFailure("Overflow");
        }
        return PrintJob{{PrintPage{}}};
    }
    // The term must be copied before Release, which gives up the slot it is read from.
    void LeaveState() override {
        termAtLeave = context_.state.InputValues(3);
        context_.state.InputValues.Release();
        context_.state.RowCount = 0;
    }
    // Clears nothing itself, so an emptied grid or a zero row count after a reset is the base
    // class's work.
    void ClearResults() override {
        ++cleared;
        log += "reset|";
    }
    Scenario InputsScenario() const override { return {"capital", {}}; }
    void ApplyScenario(const Scenario&) override { log += "scenario|"; }
};

// Stands in for the graph window: a page that only has its name.
class GraphStub : public Page {
public:
    using Page::Page;
    // Does nothing, so the graph test takes this page away with Unload.
    void ExitRequested() override {}
};

class CalculatorPageTest : public UiTest {
protected:
    // Both pages are registered before Show asks for one by name. The cast holds because the
    // factory registered under that name makes a KitCalc.
    CalculatorPageTest() {
        frame->Register(WindowName::CapitalReqdCalc,
                        [](AppContext& c, QWidget* parent) -> Page* { return new KitCalc(c, parent); });
        frame->Register(WindowName::GraphsAll,
                        [](AppContext&, QWidget* parent) -> Page* { return new GraphStub(parent); });
        page = static_cast<KitCalc*>(frame->Show(WindowName::CapitalReqdCalc));
    }
    // Gives null for an unknown name, and Press does not check for it.
    QPushButton* Button(const char* name) const { return page->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void Press(const char* name) {
        QTest::mouseClick(Button(name), Qt::LeftButton);
        Settle();
    }

    // Becomes null when the page is destroyed, which is how the exit tests see that it has gone.
    QPointer<KitCalc> page;
};

TEST_F(CalculatorPageTest, BuildsTheBarAndFieldsFromData) {
    ASSERT_NE(page, nullptr);
    // Setup gives just the prefix "C" and no captions, so the rest of each name and the caption
    // come from the base class.
    const std::pair<const char*, const char*> buttons[] = {{"CExit", "E&xit to Menu"},
                                                           {"CPrinter", "To &Printer"},
                                                           {"CGraphs", "&Show Graph"},
                                                           {"CHelp", "Quick &Help"},
                                                           {"CCalc", "&Calculate"}};
    for (const auto& [name, caption] : buttons) {
        ASSERT_NE(Button(name), nullptr) << name;
        EXPECT_EQ(Button(name)->text().toStdString(), caption);
    }
    // The grid as the set-up declares it, under the names the prefix gives.
    auto* grid = page->findChild<Grid*>(QStringLiteral("CGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid, page->CalcGrid());
    EXPECT_EQ((std::vector{grid->Cols(), grid->Rows(), grid->RowHeight(0), grid->ColWidth(1)}),
              (std::vector{2, 5, 400, Grid::DefaultColWidth + 900}));
    EXPECT_EQ(grid->CellText(0, 1).toStdString(), "  Value");
    EXPECT_NE(page->findChild<QuickHelpBox*>(QStringLiteral("CTextBox")), nullptr);
    // The field's slot, successor and limit are its rule's.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->Successor().toStdString(), "CCalc");
    EXPECT_EQ(term->Rule().limit, 50);
}

TEST_F(CalculatorPageTest, QuickHelpLiesOverTheResultsUntilItIsClosed) {
    // Calculating first puts a result under the help text, so that closing it has something to
    // wipe.
    Press("CCalc");
    Press("CHelp");
    EXPECT_EQ(Button("CHelp")->text().toStdString(), "Close &Help");
    EXPECT_FALSE(Button("CPrinter")->isEnabled());
    EXPECT_FALSE(Button("CGraphs")->isEnabled());
    EXPECT_TRUE(page->HelpBox()->isVisible());
    EXPECT_FALSE(page->CalcGrid()->isVisible());
    // The page supplies its text with CR LF; the box gives it back with a plain line feed.
    EXPECT_EQ(page->HelpBox()->Text().toStdString(), "How to use it.\n");
    EXPECT_EQ(state.HelpShown, Flag::On);

    // Typing under the help text leaves it, and the results under it, in place.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    QTest::mouseClick(term->Editor(), Qt::LeftButton);
    QTest::keyClicks(term->Editor(), QStringLiteral("9"));
    EXPECT_TRUE(page->HelpBox()->isVisible());
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(state.FieldDirty, Flag::On);

    // Taken as a base line, because earlier presses may already have run the reset.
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
    // The reset that closes the help leaves the fields clean: nothing is being typed.
    EXPECT_EQ(state.FieldDirty, Flag::Off);
}

TEST_F(CalculatorPageTest, GraphAndPrinterNeedResults) {
    // Nothing has been calculated yet. The graph button has a message of its own, while the
    // printer button shows the noPrintData text from Setup.
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    Press("CGraphs");
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print."));
    Press("CPrinter");
    EXPECT_EQ(frame->Current(), page);

    Press("CCalc");
    // The answer is set up before the press because the dialog opens while the press is being
    // handled.
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press("CPrinter");
    EXPECT_EQ(seams.printed.size(), 1U);

    page->failReport = true;
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press("CPrinter");
    // Still one: the failed report added nothing to the printed jobs.
    EXPECT_EQ(seams.printed.size(), 1U);

    Press("CGraphs");
    EXPECT_EQ(state.GraphSource, GraphSourceCode::CapitalRequired);
    ASSERT_NE(frame->Current(), nullptr);
    EXPECT_EQ(frame->Current(), frame->Find(WindowName::GraphsAll));
    EXPECT_EQ(frame->Find(WindowName::CapitalReqdCalc), page) << "hidden, not unloaded";
    frame->Unload(WindowName::GraphsAll);
    frame->Unload(WindowName::CapitalReqdCalc);
    Settle();
}

TEST_F(CalculatorPageTest, CalculateRunsItsStepsWithTheHourglassAndThenTheirMessages) {
    Press("CHelp");
    // Opening the help may have logged something; the comparison below starts from an empty log.
    page->log.clear();
    // Two lists make two steps, the first giving one message and the second two.
    page->stepMessages = {{{"Help", "first"}}, {{"Title", "second"}, {"Title", "third"}}};
    // Builds a callback that logs whether the hourglass is on while its message is up. The
    // expected "first|" without " waiting" means the cursor was restored for the message and set
    // again for step 2.
    const auto logged = [this](const char* at) {
        return [this, at] {
            page->log += std::string(at) + (QApplication::overrideCursor() != nullptr ? " waiting" : "") + "|";
        };
    };
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("first"), MessageAnswer::Ok, logged("first"));
    seams.ExpectMessage(QStringLiteral("Title"), QStringLiteral("second"), MessageAnswer::Ok, logged("second"));
    seams.ExpectMessage(QStringLiteral("Title"), QStringLiteral("third"), MessageAnswer::Ok, logged("third"));
    Press("CCalc");
    // The help text closes first: Calculate turns it off, and its reset closes the view.
    EXPECT_EQ(page->log, "reset|step 1 waiting help off|first|step 2 waiting help off|second|third|");
    EXPECT_EQ(Button("CHelp")->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(page->CalcGrid()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CalculatorPageTest, ExitLeavesTheFieldsClean) {
    auto* term = page->Field("InTerm");
    QTest::mouseClick(term->Editor(), Qt::LeftButton);
    QTest::keyClicks(term->Editor(), QStringLiteral("7"));
    // Without this, a flag that was never turned on would pass the check after the exit.
    ASSERT_EQ(state.FieldDirty, Flag::On);
    Press("CExit");
    EXPECT_EQ(state.FieldDirty, Flag::Off);
    EXPECT_EQ(page, nullptr);
}

TEST_F(CalculatorPageTest, ClosingTheProgramsWindowCommitsTheTypedValueThenExits) {
    // The program's window may be inactive when the desktop closes it: the value typed is still taken.
    auto* term = page->findChild<EntryField*>(QStringLiteral("InTerm"));
    QTest::mouseClick(term->Editor(), Qt::LeftButton);
    QTest::keyClicks(term->Editor(), QStringLiteral("12"));
    // Called directly while the editor still has the focus, so no change of focus has committed
    // the 12.
    page->ExitRequested();
    // Read before Settle: the commit and LeaveState both happen inside the call, in that order,
    // while the page itself is destroyed later.
    EXPECT_EQ(page->termAtLeave, Currency::FromWhole(12));
    Settle();
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(frame->Current(), frame->Find(WindowName::MenuMain));
}

// A wrong entry is what the user typed; a logic error is the program's own and is never dressed as one.
TEST_F(CalculatorPageTest, TheGuardShowsAWrongEntryAndNothingElse) {
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    EXPECT_FALSE(GuardWrongEntry(seams, [] { throw RuntimeFailure("Overflow"); }));
    bool ran = false;
    EXPECT_TRUE(GuardWrongEntry(seams, [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    // The exception passes through the guard unshown, which is why one message in all is expected
    // below.
    EXPECT_THROW(GuardWrongEntry(seams, [] { throw std::logic_error("Grid cell out of range"); }), std::logic_error);
    EXPECT_EQ(seams.messages.size(), 1U);
}

} // namespace
} // namespace purselane::testing
