#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <functional>

namespace purselane {

struct AppContext;
struct FieldRule;

// A yellow drop-down list that offers a fixed choice and takes no typing (the mortgage window's compounding
// and payment frequency lists).
//
// - Enter moves the focus to the successor, the control of that object name in the same window.
// - A typed character (a key that writes text: letters, digits, blank, Backspace, Escape) is swallowed with
//   a beep and runs the window's reset; the choice stays as it was. Delete does nothing.
// - Picking an item runs the reset: with the mouse, or with the keys that move through the list (Up, Down,
//   Page Up, Page Down, Home, End) and the keys that open it (F4, Alt+Down). Tab moves on without a pick.
//
// The items are the texts as the window gives them, leading blanks included; currentText() gives them back.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    using Reset = std::function<void()>;

    // Named and chained as its rule says (a FieldControl::FixedChoice rule).
    ChoiceList(const FieldRule& rule, AppContext& context, Reset reset, QWidget* parent = nullptr);

    QString Successor() const { return successor_; }
    void SetSuccessor(const QString& name) { successor_ = name; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString successor_;
    AppContext& context_;
    Reset reset_;
};

} // namespace purselane
