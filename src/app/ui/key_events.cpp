#include "app/ui/key_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace purselane {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsTypingKey(const QKeyEvent* event) {
    // Delete types no text on every platform (character 127 on some): it is matched by its key.
    if (event->matches(QKeySequence::Paste) || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        return true;
    }
    const QString text = event->text();
    // Every printable character, Backspace (8) and Delete (127) change the text.
    return !text.isEmpty() && (text.at(0) >= QLatin1Char(' ') || text.at(0) == QLatin1Char('\b'));
}

bool IsLeavingFocus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace purselane
