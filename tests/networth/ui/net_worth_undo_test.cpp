#include "app/ui/quick_help_box.h"
#include "net_worth_test_support.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

QString SamplePath() {
    return QStringLiteral(PURSELANE_BINARY_DIR "/samples/NetSampl.NWT");
}

class NetUndoTest : public NetWorthTest {
protected:
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, in a grid, as the user presses them.
    static void Undo(Grid* grid) { Key(grid, Qt::Key_Z, Qt::ControlModifier); }
    static void Redo(Grid* grid, bool withY = true) {
        if (withY) {
            Key(grid, Qt::Key_Y, Qt::ControlModifier);
        } else {
            Key(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
    }
};

// Every step of the window, each taken back and brought back: a cell typed and left, the tidy-up of Calculate,
// Insert blank line and Delete on a cell. After each the grids, the Net label and "Changes made, Calculate"
// show what they showed after the step before.
TEST_F(NetUndoTest, UndoAndRedoEachKindOfStep) {
    QPointer<NetWorthCalc> w = Open();
    Grid* assets = AssetsGrid(w);
    TypeInto(assets, 1, 0, QStringLiteral("House\rCar"));
    TypeInto(assets, 1, 1, QStringLiteral("200000\r15000"));
    Press(w->NCalc);
    ASSERT_EQ(Text(w->Net), "$215,000.00");
    ASSERT_EQ(Row(assets, 5), (std::vector<std::string>{"Total Assets", "$215,000.00"}));

    // The tidy-up taken back: the lines as typed, the totals of before, and the call to Calculate.
    assets->setFocus();
    Undo(assets);
    EXPECT_EQ(Row(assets, 1), (std::vector<std::string>{"House", "200,000.00"}));
    EXPECT_EQ(Row(assets, 2), (std::vector<std::string>{"Car", "15,000.00"}));
    EXPECT_EQ(Row(assets, 3), (std::vector<std::string>{"Total Assets", "$0.00"}));
    EXPECT_EQ(Row(assets, 5), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Text(w->Net), "$.00");
    EXPECT_FALSE(w->NetInfo->isHidden());
    // Then each cell typed, the last one first.
    const std::vector<std::vector<std::string>> before = {
        {"House", "200,000.00", "Car", ""}, {"House", "", "Car", ""}, {"House", "", "", ""}, {"", "", "", ""}};
    for (const std::vector<std::string>& cells : before) {
        Undo(assets);
        EXPECT_EQ(
            (std::vector<std::string>{Cell(assets, 1, 0), Cell(assets, 1, 1), Cell(assets, 2, 0), Cell(assets, 2, 1)}),
            cells);
    }
    EXPECT_TRUE(w->NetInfo->isHidden());
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_EQ(seams.beeps, 0);
    Undo(assets);
    EXPECT_EQ(seams.beeps, 1) << "nothing left to take back";

    // Brought back, with either key, up to the calculated statement.
    for (int step = 0; step < 5; ++step) {
        Redo(assets, step % 2 == 0);
    }
    EXPECT_EQ(Row(assets, 5), (std::vector<std::string>{"Total Assets", "$215,000.00"}));
    EXPECT_EQ(Text(w->Net), "$215,000.00");
    EXPECT_TRUE(w->NetInfo->isHidden());
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    Redo(assets);
    EXPECT_EQ(seams.beeps, 2) << "nothing left to bring back";

    // Insert blank line.
    ClickCell(assets, 2, 0);
    OnValueDialog([](ValueDialog& d) {
        QTest::keyClicks(d.value, QStringLiteral("2"));
        QTest::mouseClick(d.ok, Qt::LeftButton);
    });
    Press(w->InsertAss);
    ASSERT_EQ(Cell(assets, 2, 0), "BlankLine");
    assets->setFocus();
    Undo(assets);
    EXPECT_EQ(Row(assets, 2), (std::vector<std::string>{"Car", "15,000.00"}));
    EXPECT_EQ(Row(assets, 5), (std::vector<std::string>{"Total Assets", "$215,000.00"}));
    Redo(assets, false);
    EXPECT_EQ(Cell(assets, 2, 0), "BlankLine");
    EXPECT_EQ(Row(assets, 3), (std::vector<std::string>{"Car", "15,000.00"}));

    // Delete on a cell: taken back, the house and the tidy statement again.
    ClickCell(assets, 1, 0);
    Key(assets, Qt::Key_Delete);
    ASSERT_EQ(Cell(assets, 1, 0), "");
    ASSERT_FALSE(w->NetInfo->isHidden());
    Undo(assets);
    EXPECT_EQ(Cell(assets, 1, 0), "House");
    EXPECT_TRUE(w->NetInfo->isHidden());
    Redo(assets);
    EXPECT_EQ(Cell(assets, 1, 0), "");
    EXPECT_FALSE(w->NetInfo->isHidden());
    EXPECT_EQ(seams.beeps, 2);
}

// A key pressed while a cell is being typed in: what was typed is committed first, as a step of its own, and
// the next key after the undo starts a new text.
TEST_F(NetUndoTest, UndoWhileTypingTakesBackTheCellTyped) {
    QPointer<NetWorthCalc> w = Open();
    Grid* liabilities = LiabilitiesGrid(w);
    TypeInto(liabilities, 1, 0, QStringLiteral("Mortgage"));
    TypeInto(liabilities, 1, 1, QStringLiteral("1200"));
    Undo(liabilities);
    EXPECT_EQ(Row(liabilities, 1), (std::vector<std::string>{"Mortgage", ""}));
    EXPECT_EQ(state.LiabilityLines(1, 1), CellValue{});
    Redo(liabilities);
    EXPECT_EQ(Row(liabilities, 1), (std::vector<std::string>{"Mortgage", "1,200.00"}));
    QTest::keyClicks(liabilities, QStringLiteral("95"));
    Settle();
    EXPECT_EQ(Cell(liabilities, 1, 1), "95.00");
    Undo(liabilities);
    EXPECT_EQ(Cell(liabilities, 1, 1), "1,200.00");
    EXPECT_EQ(state.LiabilityLines(1, 1), CellValue{1200.0});
}

// Undoing back to the file opened, or to the file saved, leaves nothing unsaved: leaving asks nothing.
TEST_F(NetUndoTest, UndoingBackToTheFileClearsTheChangedFlag) {
    QTemporaryDir dir;
    QPointer<NetWorthCalc> w = Open();
    seams.AnswerOpenFile(SamplePath());
    Press(w->Loadnet);
    Grid* assets = AssetsGrid(w);
    TypeInto(assets, 9, 0, QStringLiteral("Boat"));
    TypeInto(assets, 9, 1, QStringLiteral("300"));
    Press(w->NCalc);
    ASSERT_EQ(state.NetWorthChanged, Flag::On);
    assets->setFocus();
    for (int step = 0; step < 3; ++step) {
        Undo(assets);
    }
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_EQ(Cell(assets, 11, 1), "$384,150.50");
    Redo(assets);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);

    // Saved with the boat: that is the file now; a change taken back is nothing to save.
    Redo(assets);
    Redo(assets);
    seams.AnswerSaveFile(dir.filePath(QStringLiteral("Boat.nwt")));
    Press(w->SaveNet);
    ASSERT_EQ(state.NetWorthChanged, Flag::Off);
    TypeInto(assets, 1, 0, QStringLiteral("Home"));
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    Undo(assets);
    EXPECT_EQ(Cell(assets, 1, 0), "House");
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    // Before the save: memory differs from the file again.
    Undo(assets);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    Redo(assets);
    Press(w->NExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); })) << "the question was asked for nothing";
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");

    // Open again: a new history, nothing to take back.
    w = Open();
    AssetsGrid(w)->setFocus();
    Undo(AssetsGrid(w));
    EXPECT_EQ(seams.beeps, 1);
}

// The keys belong to the window: with Quick Help over the grids they beep, in a dialog they are the dialog's.
TEST_F(NetUndoTest, UndoWaitsWhileQuickHelpOrADialogIsOpen) {
    QPointer<NetWorthCalc> w = Open();
    Grid* assets = AssetsGrid(w);
    TypeInto(assets, 1, 0, QStringLiteral("House"));
    ClickCell(assets, 2, 0);
    Press(w->NHelp);
    ASSERT_TRUE(w->NTextBox->hasFocus());
    QTest::keyClick(w->NTextBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seams.beeps, 1);
    Press(w->NHelp);
    EXPECT_EQ(Cell(assets, 1, 0), "House");

    OnValueDialog([](ValueDialog& d) {
        QTest::keyClicks(d.value, QStringLiteral("1"));
        QTest::keyClick(d.value, Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(d.cancel, Qt::LeftButton);
    });
    Press(w->InsertAss);
    EXPECT_EQ(Cell(assets, 1, 0), "House");
    EXPECT_EQ(state.AssetLines(0, 1), CellValue{std::string("House")});
}

// At least a hundred steps are kept: 101 cells typed, then taken back to the first and brought back again.
TEST_F(NetUndoTest, AHistoryOfAHundredSteps) {
    QPointer<NetWorthCalc> w = Open();
    const auto column = [](const QString& prefix, int lines) {
        QStringList texts;
        for (int i = 1; i <= lines; ++i) {
            texts << prefix + QString::number(i);
        }
        return texts.join(QLatin1Char('\r'));
    };
    TypeInto(AssetsGrid(w), 1, 0, column(QStringLiteral("A"), 30));
    TypeInto(AssetsGrid(w), 1, 1, column(QString(), 30));
    TypeInto(LiabilitiesGrid(w), 1, 0, column(QStringLiteral("L"), 30));
    TypeInto(LiabilitiesGrid(w), 1, 1, column(QString(), 11));
    for (int step = 0; step < 100; ++step) {
        Undo(LiabilitiesGrid(w));
    }
    EXPECT_EQ(seams.beeps, 0);
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "A1");
    EXPECT_EQ(Cell(AssetsGrid(w), 2, 0), "");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 1, 0), "");
    Undo(LiabilitiesGrid(w));
    EXPECT_EQ(seams.beeps, 1) << "the state before the first cell is beyond the hundred steps";
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "A1");
    // The earliest state kept is not the empty window: leaving would lose the first line.
    EXPECT_EQ(state.NetWorthChanged, Flag::On);

    for (int step = 0; step < 100; ++step) {
        Redo(LiabilitiesGrid(w));
    }
    EXPECT_EQ(Row(AssetsGrid(w), 30), (std::vector<std::string>{"A30", "30.00"}));
    EXPECT_EQ(Row(LiabilitiesGrid(w), 11), (std::vector<std::string>{"L11", "11.00"}));
    EXPECT_EQ(Row(LiabilitiesGrid(w), 12), (std::vector<std::string>{"L12", ""}));
    Redo(LiabilitiesGrid(w));
    EXPECT_EQ(seams.beeps, 2);
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"),
                        QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?."),
                        MessageAnswer::No);
    Press(w->NExit);
}

} // namespace
} // namespace purselane::testing
