#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace purselane {

struct AppContext;
class Bakgnd;
class Page;

// A kind of file the program opens when it is named on the command line (a double click in the file
// manager): its suffix, what it holds (for the message about a file of another kind), the window that
// opens it, and that window's own open of a given path, true when the file was read.
struct DocumentKind {
    QString suffix;      // "nwt", matched in either letter case
    QString description; // "net worth statements (.nwt)"
    const char* window = nullptr;
    std::function<bool(Page& window, const QString& path)> open;
    // For a kind whose file names its own window (a scenario), in place of window and open: opens the file
    // from the page in front, false (and nothing done) when that page cannot take it.
    std::function<bool(AppContext& context, Page& front, const QString& path)> openFromFront;
};
using DocumentKinds = std::vector<DocumentKind>;
// Given by the program, which knows its windows.
using DocumentRegistration = std::function<DocumentKinds()>;

// Opens the file at path in the window of its kind, as if that window had been opened from the main menu and
// its Open File had chosen the file: with the menu in front, the menu hides and the window opens on the file;
// with that window already in front, it opens the file there (asking first about unsaved work, as its Open
// File does). A file the window cannot read gives the window's own message. A file read is the most recent of
// its kind for the file dialogs. A kind whose file names its window (a scenario) is opened by the page in
// front, which says when it cannot. A file of no kind, another window in front or a dialog open gives a message
// titled "Load File" and opens nothing.
void OpenDocument(AppContext& context, Bakgnd& frame, const DocumentKinds& kinds, const QString& path);

} // namespace purselane
