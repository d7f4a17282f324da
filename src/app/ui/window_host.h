#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace purselane {

struct AppContext;

// A main window of the program: a page shown inside the one top-level window, one page at a time.
// Its constructor is its load handling.
class Page : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Closing the program's window from the desktop goes through the same questions as the page's own exit
    // button; the main menu ends the program. Every page says what its close does.
    virtual void ExitRequested() = 0;
};

// The window protocol: show creates a page on first use and brings it to the front, hide keeps it,
// unload deletes it so that the next show starts afresh.
class WindowHost {
public:
    using Factory = std::function<Page*(AppContext& context, QWidget* parent)>;

    virtual ~WindowHost() = default;
    virtual void Register(const QString& name, Factory factory) = 0;
    // Whether a window of this name can be shown: the main menu offers only the windows that exist.
    virtual bool IsRegistered(const QString& name) const = 0;
    virtual Page* Show(const QString& name) = 0;
    virtual void Hide(const QString& name) = 0;
    virtual void Unload(const QString& name) = 0;
    // The page if it is loaded, else nullptr.
    virtual Page* Find(const QString& name) const = 0;
    // The program's top-level window, parent of modal dialogs.
    virtual QWidget* Frame() = 0;
    // Ends the program at once.
    virtual void Quit() = 0;
};

// How SwitchWindow leaves the window it comes from.
enum class LeaveAs {
    Hide,   // kept with its contents, shown again later (the menu, a calculator opening the graph window)
    Unload, // deleted: its next show starts afresh (a window closing)
};

// Leaves `from` and shows `to`. When `to` cannot be shown (it is not part of the program), a hidden `from`
// comes back, an unloaded one gives way to the main menu, so the frame never stands empty.
Page* SwitchWindow(WindowHost& host, const QString& from, const QString& to, LeaveAs leave = LeaveAs::Hide);

} // namespace purselane
