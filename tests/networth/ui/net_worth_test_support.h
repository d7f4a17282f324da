#pragma once

#include "app/core/printed_lines.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "app/ui/value_input_dialog.h"
#include "networth/ui/net_worth_calc.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace purselane::testing {

// The net worth window as the user reaches it: Alt+N on the main menu opens it in the real frame.
class NetWorthTest : public WindowTest {
protected:
    QPointer<NetWorthCalc> Open() { return OpenFromMenu<NetWorthCalc>(Qt::Key_N); }
    // The two grids the window keeps to itself, by the form's names.
    static Grid* AssetsGrid(const NetWorthCalc* w) { return Child<Grid>(w, "NGrid1"); }
    static Grid* LiabilitiesGrid(const NetWorthCalc* w) { return Child<Grid>(w, "NGrid2"); }

    // Clicks a cell (row 1 is the first row under the header) as the user does.
    static void ClickCell(Grid* grid, int row, int col) {
        const QModelIndex index = grid->model()->index(row - 1, col);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        Settle();
    }
    // Clicks a cell and types into it; "\r" is Enter.
    static void TypeInto(Grid* grid, int row, int col, const QString& keys) {
        ClickCell(grid, row, col);
        QTest::keyClicks(grid, keys);
        Settle();
    }
    // A key in the given control, and what it started run.
    static void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
        Settle();
    }

    // The value dialog's controls, by the form's names.
    struct ValueDialog {
        QDialog& dialog;
        QLabel* prompt;      // Label1
        QLineEdit* value;    // CurVal
        QPushButton* cancel; // NoAccept
        QPushButton* ok;     // Accept
    };
    // Expects the value dialog; the steps type and click on it.
    void OnValueDialog(std::function<void(ValueDialog&)> steps) {
        seams.ExpectDialog(QStringLiteral("FundCurValInput"), [steps = std::move(steps)](QDialog& dialog) {
            ASSERT_NE(qobject_cast<ValueInputDialog*>(&dialog), nullptr);
            ValueDialog d{dialog, Child<QLabel>(&dialog, "Label1"), Child<QLineEdit>(&dialog, "CurVal"),
                          Child<QPushButton>(&dialog, "NoAccept"), Child<QPushButton>(&dialog, "Accept")};
            ASSERT_TRUE(d.prompt && d.value && d.cancel && d.ok);
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(d);
            Settle();
        });
    }

    // The House, Car, Sub Total, Savings, Sub Total statement with the one liability Mortgage, typed with real keys
    // (Enter moves down a column).
    void TypeExample(NetWorthCalc* w) {
        TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("House\rCar\rSub Total\rSavings\rSub Total"));
        TypeInto(AssetsGrid(w), 1, 1, QStringLiteral("200000\r15000\r\r5000.5"));
        TypeInto(LiabilitiesGrid(w), 1, 0, QStringLiteral("Mortgage"));
        TypeInto(LiabilitiesGrid(w), 1, 1, QStringLiteral("120000"));
    }
};

} // namespace purselane::testing
