#pragma once

#include "app/ui/fund_cur_val_input.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "networth/ui/net_worth_calc.h"
#include "support/ui_test.h"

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
class NetWorthTest : public UiTest {
protected:
    QPointer<NetWorthCalc> Open() {
        auto* menu = qobject_cast<MenuMain*>(frame->Show(QStringLiteral("MenuMain")));
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        QTest::keyClick(menu, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<NetWorthCalc*>(frame->Current()) != nullptr; }));
        QPointer<NetWorthCalc> window = qobject_cast<NetWorthCalc*>(frame->Current());
        Settle();
        return window;
    }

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
    static void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
        Settle();
    }
    void Press(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
        if (frame->isVisible() && QApplication::activeWindow() != frame.get()) {
            QApplication::setActiveWindow(frame.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
    }

    // Expects the value dialog; the steps type and click on it.
    void OnValueDialog(std::function<void(FundCurValInput&)> steps) {
        seams.ExpectDialog(QStringLiteral("FundCurValInput"), [steps = std::move(steps)](QDialog& dialog) {
            auto* input = qobject_cast<FundCurValInput*>(&dialog);
            ASSERT_NE(input, nullptr);
            QApplication::setActiveWindow(input);
            ASSERT_TRUE(QTest::qWaitForWindowActive(input));
            steps(*input);
            Settle();
        });
    }
    // Expects the header-line dialog and continues the printout with this header.
    void OnHeaderDialog(const QString& header) {
        seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [header](QDialog& dialog) {
            auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("InFName"));
            ASSERT_NE(line, nullptr);
            QTest::keyClicks(line, header);
            QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("Acept")), Qt::LeftButton);
        });
    }

    // The House, Car, Sub Total, Savings, Sub Total statement with the one liability Mortgage, typed with real keys
    // (Enter moves down a column).
    void TypeExample(NetWorthCalc* w) {
        TypeInto(w->NGrid1, 1, 0, QStringLiteral("House\rCar\rSub Total\rSavings\rSub Total"));
        TypeInto(w->NGrid1, 1, 1, QStringLiteral("200000\r15000\r\r5000.5"));
        TypeInto(w->NGrid2, 1, 0, QStringLiteral("Mortgage"));
        TypeInto(w->NGrid2, 1, 1, QStringLiteral("120000"));
    }

    static std::string Cell(const Grid* grid, int row, int col) { return grid->CellText(row, col).toStdString(); }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
};

// One printed line from texts at columns (counted from 1), as a fixed-width printer places them.
inline std::string At(const std::vector<std::pair<int, std::string>>& runs) {
    std::string line;
    int width = 0;
    for (const auto& [column, text] : runs) {
        line.append(static_cast<std::size_t>(column - 1 - width), ' ');
        line += text;
        width = column - 1;
        for (char ch : text) {
            width += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
        }
    }
    return line;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace purselane::testing
