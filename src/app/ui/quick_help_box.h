#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace purselane {

struct AppContext;

// The cyan Quick Help text of a calculator, lying over its grid: multi-line, read-only, plain text, long
// lines wrapped, a vertical scroll bar.
//
// Enter gives the focus to the window's first input field (named at construction). Every key that would
// type (letters, digits, blank, Backspace, Escape) is swallowed with a beep. Reading keys keep working: the
// arrows, Page Up, Page Down, Home and End scroll and move the cursor, with Shift they select, and Ctrl+C
// and Ctrl+A copy and select all; the mouse selects as usual.
class QuickHelpBox : public QPlainTextEdit {
    Q_OBJECT
public:
    QuickHelpBox(const QString& name, const QString& firstField, AppContext& context, QWidget* parent = nullptr);

    // Lines joined with a carriage return and line feed, shown as they stand.
    void SetText(const QString& text);
    QString Text() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString firstField_;
    AppContext& context_;
};

} // namespace purselane
