#pragma once

#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "mortgage/ui/mortgage_calc.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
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

// The mortgage window as the user reaches it: the main menu's button opens it in the real frame.
class MortgageTest : public UiTest {
protected:
    // loanKind 1 presses "&Mortgages", 2 "&Payment on a Loan". The page is guarded: its exit unloads it.
    QPointer<MortgageCalc> Open(int loanKind = 1) {
        const QPointer<MenuMain> menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
        if (menu.isNull()) {
            ADD_FAILURE() << "No main menu";
            return nullptr;
        }
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        testing::Press(loanKind == 2 ? menu->LoanPmt : menu->Canadian);
        return qobject_cast<MortgageCalc*>(frame->Current());
    }

    // Clicks into a field or list and types, as the user does.
    static void Type(QWidget* control, const QString& keys) {
        Click(control);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    static void Click(QWidget* control) {
        auto* field = qobject_cast<EntryField*>(control);
        QTest::mouseClick(field != nullptr ? static_cast<QWidget*>(field->Editor()) : control, Qt::LeftButton);
    }
    // Moves the focus to a control as Tab does (a click on a fixed list would open it).
    static void Focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Alt + the access key in the focused control: the button takes the focus, then acts.
    static void AccessKey(char key) { PressAccessKey(QApplication::focusWidget(), key); }
    // A click; a dialog it opened has closed when it returns, and the program's window is active again as it
    // is on the desktop.
    void Press(QAbstractButton* button) {
        testing::Press(button);
        if (frame->isVisible() && QApplication::activeWindow() != frame.get()) {
            QApplication::setActiveWindow(frame.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
    }
    // Opens a list and clicks the item with this text.
    static void Pick(QComboBox* list, const QString& item) {
        list->showPopup();
        QAbstractItemView* view = list->view();
        const int row = list->findText(item);
        ASSERT_GE(row, 0) << item.toStdString();
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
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

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const EntryField* field) { return field->Text().toStdString(); }
    static std::string Cell(const Grid* grid, int row, int col) { return grid->CellText(row, col).toStdString(); }
};

} // namespace purselane::testing
