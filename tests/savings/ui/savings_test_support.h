#pragma once

#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "savings/ui/savings_calc.h"
#include "support/ui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace purselane::testing {

// The savings window as the user reaches it: the main menu's access key opens it in the real frame.
class SavingsTest : public UiTest {
protected:
    // Mode 1 presses Alt+S ("Planning your &Savings"), 2 Alt+V ("Sa&vings Comparisons").
    QPointer<SavingsCalc> Open(int mode) {
        frame->Show(QStringLiteral("MenuMain"));
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        AccessKey(mode == 2 ? Qt::Key_V : Qt::Key_S);
        return qobject_cast<SavingsCalc*>(frame->Current());
    }

    // Clicks into a field and types, as the user does.
    static void Type(EntryField* field, const QString& keys) {
        QTest::mouseClick(field->Editor(), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Alt + the access key, sent to the control with the focus: the button takes the focus and is shown
    // pressed for a moment, then acts (it may be deleted by then, with the window it was on).
    static void AccessKey(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : QApplication::activeWindow(), key, Qt::AltModifier);
        const QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        EXPECT_TRUE(QTest::qWaitFor([&pressed] { return pressed == nullptr || !pressed->isDown(); }));
        Settle();
    }
    // Expects a dialog by name; the steps run with the dialog active and must close it.
    void OnDialog(const char* name, std::function<void(QDialog&)> steps) {
        seams.ExpectDialog(QString::fromLatin1(name), [steps = std::move(steps)](QDialog& dialog) {
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
            Settle();
        });
    }
    // After a dialog closed, the program's window is active again as it is on the desktop.
    void BackToFrame() {
        if (QApplication::activeWindow() != frame.get()) {
            QApplication::setActiveWindow(frame.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
    }
    // The header-line dialog answered with a typed header and "&OK".
    void AnswerHeader(const QString& header) {
        OnDialog("PrinterHeaderInput", [header](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), header);
            QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("Acept")), Qt::LeftButton);
        });
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const EntryField* field) { return field->Text().toStdString(); }
    static std::string Cell(const Grid* grid, int row, int col) { return grid->CellText(row, col).toStdString(); }
    static std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
};

} // namespace purselane::testing
