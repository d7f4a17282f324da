/*
 * Drives the real frame the way a user does, with input sent to whichever control has the focus.
 * Actions that may open a dialog end in Reactivate, so the next key finds the frame active. Dialog
 * answers are queued through the seams and must be set up before the press that opens the dialog.
 */
#include "support/window_test.h"

#include "support/press.h"

#include <QApplication>
#include <QLineEdit>

#include <utility>

namespace purselane::testing {

void WindowTest::Type(EntryField* field, const QString& keys) {
    QTest::mouseClick(field->Editor(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void WindowTest::AccessKey(char key) {
    PressAccessKey(QApplication::focusWidget(), key);
    Reactivate();
}

void WindowTest::Press(QAbstractButton* button) {
    // The namespace must be named: a plain Press would call this member again without end.
    testing::Press(button);
    Reactivate();
}

void WindowTest::Reactivate() {
    // Under a dialog still open (a key pressed in it), the dialog keeps the focus.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    if (frame->isVisible() && QApplication::activeWindow() != frame.get()) {
        QApplication::setActiveWindow(frame.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
}

void WindowTest::OnDialog(const char* name, std::function<void(QDialog&)> steps) {
    // The steps are moved into the handler because it runs later, after this call has returned. A
    // failed ASSERT leaves only the handler; RunModal then reports the dialog as left open and
    // rejects it.
    seams.ExpectDialog(QString::fromLatin1(name), [steps = std::move(steps)](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        steps(dialog);
        Settle();
    });
}

void WindowTest::AnswerHeader(const QString& header) {
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [header](QDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("InFName"));
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, header);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
}

std::vector<std::string> WindowTest::Row(const Grid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->Cols(); ++col) {
        cells.push_back(Cell(grid, row, col));
    }
    return cells;
}

// Returns void because ASSERT_NE needs that to leave the function; OpenFromMenu, which returns a
// window, could not use it directly.
void WindowTest::PressOnMenu(Qt::Key accessKey) {
    QWidget* menu = frame->Show(QStringLiteral("MenuMain"));
    ASSERT_NE(menu, nullptr) << "No main menu";
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QWidget* focused = QApplication::focusWidget();
    // Any widget of the window will do for an access key, so the menu itself serves when nothing
    // has the focus.
    PressAccessKey(focused != nullptr ? focused : menu, static_cast<char>(accessKey));
    Reactivate();
}

} // namespace purselane::testing
