// The investment manager as a user goes through it: the main menu's button, a file opened, the records of all
// funds, back to the menu, today's prices, the value of every fund, back to the menu and out.
#include "fund_test_support.h"

#include "app/ui/grid.h"
#include "funds/ui/fund_choose.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_table.h"

#include <QModelIndex>
#include <QPushButton>

namespace purselane::testing {
namespace {

void ClickCell(Grid* grid, int row, int col) {
    const QModelIndex index = grid->model()->index(row - 1, col);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    LetEventsRun();
}

TEST_F(FundsTest, FromTheMainMenuThroughTheRecordsAndTodaysValueAndBack) {
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    ASSERT_EQ(state.RecordCount, 22);

    // Display Data, All Records: the records of every fund in one table.
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        QTest::mouseClick(choose->AllRec, Qt::LeftButton);
    });
    AccessKey('D');
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(state.SelectedFund, 31);
    EXPECT_EQ(table->TGrid->Rows(), 33);
    EXPECT_FALSE(table->TGrid->CellText(1, 0).isEmpty());
    Press(table->TExit);
    ASSERT_EQ(frame->Current(), menu.data());

    // Compute Current Value: a price for each fund, then the value table.
    AccessKey('C');
    const QPointer<FundCurrValue> prices = qobject_cast<FundCurrValue*>(frame->Current());
    ASSERT_NE(prices, nullptr);
    ClickCell(prices->CPGrid, 1, 1);
    for (int fund = 0; fund < 4; ++fund) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    Press(Child<QPushButton>(prices, "CurValOK"));
    table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Current Value of all Funds");
    EXPECT_EQ(table->TGrid->CellText(7, 0).toStdString(), "Total:");
    EXPECT_EQ(table->TGrid->CellText(7, 4).toStdString(), "$24,315.00");
    Press(table->TExit);
    ASSERT_EQ(frame->Current(), menu.data());

    // Nothing was changed, so leaving asks nothing and empties the tables.
    Press(menu->FExit);
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");
    EXPECT_EQ(state.RecordCount, 0);
}

} // namespace
} // namespace purselane::testing
