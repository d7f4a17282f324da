#pragma once

#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "mortgage/ui/mortgage_calc.h"
#include "support/press.h"
#include "support/window_test.h"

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
class MortgageTest : public WindowTest {
protected:
    // The mortgage variant Alt+M ("&Mortgages") opens, the loan variant Alt+P ("&Payment on a Loan"). The page is
    // guarded: its exit unloads it.
    QPointer<MortgageCalc> Open(int loanKind = LoanKindCode::Mortgage) {
        return OpenFromMenu<MortgageCalc>(loanKind == LoanKindCode::Loan ? Qt::Key_P : Qt::Key_M);
    }

    // Clicks into a field or list and types, as the user does (a list as well as a field).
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
};

} // namespace purselane::testing
