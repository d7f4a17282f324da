#pragma once

#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "savings/ui/savings_calc.h"
#include "support/press.h"
#include "support/window_test.h"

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
class SavingsTest : public WindowTest {
protected:
    // SavingsMode::Single presses Alt+S ("Planning your &Savings"), Comparison Alt+V ("Sa&vings Comparisons").
    QPointer<SavingsCalc> Open(int mode) {
        return OpenFromMenu<SavingsCalc>(mode == SavingsMode::Comparison ? Qt::Key_V : Qt::Key_S);
    }

    // The header-line dialog answered with a typed header and "&OK", typed with the dialog active.
    void AnswerHeader(const QString& header) {
        OnDialog("PrinterHeaderInput", [header](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), header);
            QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("Acept")), Qt::LeftButton);
        });
    }

    static std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
};

} // namespace purselane::testing
