#include "app/ui/grid.h"
#include "mortgage/ui/mortgage_calc.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

const std::vector<std::string> TableItems{"Copy table", "Save table as CSV\u2026"};
const std::vector<std::string> CalculatorItems{"Copy table", "Save table as CSV\u2026", "-", "Save inputs\u2026",
                                               "Open inputs\u2026"};

class GridMenusTest : public WindowTest {
protected:
    // The items of the menu that is up, "-" for a line; the menu is closed again with Escape.
    std::vector<std::string> MenuItems() {
        std::vector<std::string> items;
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        // The menu comes up as the desktop shows it.
        Settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return items;
        }
        for (const QAction* action : menu->actions()) {
            if (action->isVisible()) {
                items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        // As the desktop does once a menu has closed (a dialog under it stays active).
        Reactivate();
        return items;
    }
    // The grid's menu as the keyboard opens it, once the user has clicked a cell (through the window's own key
    // handling of its grid).
    std::vector<std::string> KeyboardMenu(Grid* grid, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualRect(grid->model()->index(0, 0)).center());
        EXPECT_EQ(QApplication::focusWidget(), grid);
        Key(key, modifiers);
        return MenuItems();
    }
    // A right-click on the first cell, through the program's window as the desktop delivers it.
    std::vector<std::string> RightClickMenu(Grid* grid) {
        const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(frame->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          grid->viewport()->mapTo(frame.get(), cell));
        return MenuItems();
    }
};

// Every calculator's grid and both net worth grids offer the menu, by mouse and by keyboard, through whatever
// the window does with its grid's keys; the calculators add their inputs' commands.
TEST_F(GridMenusTest, EveryGridOffersItsMenu) {
    const struct {
        Qt::Key menuKey;
        const char* grid;
        std::vector<std::string> items;
    } cases[] = {
        {Qt::Key_S, "SGrid", CalculatorItems}, {Qt::Key_V, "SGrid", CalculatorItems},
        {Qt::Key_4, "KGrid", CalculatorItems}, {Qt::Key_R, "RGrid", CalculatorItems},
        {Qt::Key_C, "CGrid", CalculatorItems}, {Qt::Key_P, "MGrid", CalculatorItems},
        {Qt::Key_M, "MGrid", CalculatorItems}, {Qt::Key_F, "FGrid", CalculatorItems},
        {Qt::Key_N, "NGrid1", TableItems},     {Qt::Key_N, "NGrid2", TableItems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " of Alt+" + static_cast<char>(c.menuKey));
        const QPointer<Page> page = OpenFromMenu<Page>(c.menuKey);
        ASSERT_NE(page, nullptr);
        auto* grid = page->findChild<Grid*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(RightClickMenu(grid), c.items);
        EXPECT_EQ(KeyboardMenu(grid, Qt::Key_Menu, Qt::NoModifier), c.items);
        EXPECT_EQ(KeyboardMenu(grid, Qt::Key_F10, Qt::ShiftModifier), c.items);
        AccessKey('X');
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }));
    }
}

// The grid of the mortgage window's additional payments, a dialog over it.
TEST_F(GridMenusTest, TheAdditionalPaymentsGridOffersTheTablesMenu) {
    const QPointer<MortgageCalc> page = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(page, nullptr);
    OnDialog("MortPrePay", [this](QDialog& dialog) {
        auto* grid = dialog.findChild<Grid*>(QStringLiteral("PGrid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(KeyboardMenu(grid, Qt::Key_F10, Qt::ShiftModifier), TableItems);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("UsePrePay")), Qt::LeftButton);
    });
    Press(page->MAddPrePay);
}

} // namespace
} // namespace purselane::testing
