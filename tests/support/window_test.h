#pragma once

#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace purselane::testing {

// Whether a text box shows its whole text, as it is painted: the point at the left end of its inside lies
// before the first character and the point at the right end after the last (a text scrolled in the box has
// lost its first characters at the left end).
bool ShowsWholeText(QLineEdit* box);
// Whether a label shows its whole text: the text is no wider than the label's inside in the font it is shown
// in, and its ink keeps clear of the inside's edges, where a cut text runs into them.
bool ShowsWholeText(QLabel* label);

// A calculator window as the user reaches it and works it: the main menu's access key opens it in the real
// frame, fields are clicked into and typed, buttons pressed with the mouse or Alt + their access key.
class WindowTest : public UiTest {
protected:
    // The main menu shown and active, then Alt + the access key of its button; returns the window the frame then
    // shows, guarded (null when it is not of class W).
    template <class W> QPointer<W> OpenFromMenu(Qt::Key accessKey) {
        PressOnMenu(accessKey);
        EXPECT_TRUE(QTest::qWaitFor([this] { return qobject_cast<W*>(frame->Current()) != nullptr; }))
            << "Alt+" << static_cast<char>(accessKey) << " on the main menu opened no "
            << W::staticMetaObject.className();
        Settle();
        return qobject_cast<W*>(frame->Current());
    }

    // Clicks into a field and types, as the user does.
    static void Type(EntryField* field, const QString& keys);
    // A key in the control with the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types into the control with the focus, as the user does, and lets what the keys started run.
    static void Keys(const QString& keys);
    // Alt + the access key in the control with the focus: the button takes the focus and acts when it comes up.
    // A dialog it opened has closed when this returns, and the program's window is active again.
    void AccessKey(char key);
    void AccessKey(Qt::Key key) { AccessKey(static_cast<char>(key)); }
    // A click; a dialog it opened has closed when it returns, and the program's window is active again.
    void Press(QAbstractButton* button);
    // After a dialog closed, the program's window is made active again as it is on the desktop; a dialog still
    // open stays active.
    void Reactivate();

    // Expects a dialog by name; the steps run with the dialog active and must close it.
    void OnDialog(const char* name, std::function<void(QDialog&)> steps);
    // Expects the header-line dialog: the header typed into it, then "&OK".
    void AnswerHeader(const QString& header);

    // A control of a window found by its object name, as the layouts name it (a failure when there is none).
    template <class T> static T* Child(const QWidget* window, const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << "no control " << name;
        return child;
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const EntryField* field) { return field->Text().toStdString(); }
    static std::string Cell(const Grid* grid, int row, int col) { return grid->CellText(row, col).toStdString(); }
    // Every cell of a grid row, from the first column to the last.
    static std::vector<std::string> Row(const Grid* grid, int row);

private:
    void PressOnMenu(Qt::Key accessKey);
};

} // namespace purselane::testing
