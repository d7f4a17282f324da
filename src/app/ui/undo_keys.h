#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace purselane {

// The undo and redo keys of a record keeper's page: Ctrl+Z takes back the last change, Ctrl+Shift+Z and
// Ctrl+Y bring it back. They belong to the page wherever its focus is, also in a text box, whose own undo of
// its typing would otherwise take them; a dialog over the page keeps its keys to itself. Made once the
// page's controls are built.
class UndoKeys : public QObject {
    Q_OBJECT
public:
    UndoKeys(QWidget* page, std::function<void()> undo, std::function<void()> redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace purselane
