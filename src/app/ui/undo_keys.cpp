#include "app/ui/undo_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

#include <array>

namespace purselane {

namespace {

const std::array<QKeySequence, 3> UndoRedoKeys{QKeySequence(Qt::CTRL | Qt::Key_Z),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                               QKeySequence(Qt::CTRL | Qt::Key_Y)};

bool IsUndoRedoKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const QKeySequence& key : UndoRedoKeys) {
        if (pressed == key) {
            return true;
        }
    }
    return false;
}

// The controls that take the undo keys for their own text unless told otherwise.
bool EditsText(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr;
}

} // namespace

UndoKeys::UndoKeys(QWidget* page, std::function<void()> undo, std::function<void()> redo) : QObject(page) {
    for (std::size_t i = 0; i < UndoRedoKeys.size(); ++i) {
        auto* shortcut = new QShortcut(UndoRedoKeys[i], page);
        // Only the page in front: a hidden page (the menu under the entry window) and a dialog over it never.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, i == 0 ? undo : redo);
    }
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (EditsText(child)) {
            child->installEventFilter(this);
        }
    }
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // Left unanswered, the override goes to the page's shortcuts instead of the box's own undo.
    if (event->type() == QEvent::ShortcutOverride && IsUndoRedoKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace purselane
