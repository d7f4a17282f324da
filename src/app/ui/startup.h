#pragma once

#include "app/ui/documents.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace purselane {

struct AppContext;
class Bakgnd;
class MenuMain;
class WindowHost;

// Registers the program's windows with the frame; given by the program, which knows them all.
using WindowRegistration = std::function<void(WindowHost& host)>;

// Start-up once the program's folder is the current folder: reads the user's settings file at settingsPath
// (or, while the user has none, the starting values at startingPath), shows the background, sets
// FirstPaymentDate to today and shows the main menu in front, with the name label shown or hidden as the
// settings say. The menu saves the settings to settingsPath.
MenuMain* StartUp(AppContext& context, Bakgnd& frame, const QString& settingsPath,
                  const QString& startingPath = QString());

// The file named among the program's arguments (those Qt left, the program's own name first), made a full
// path from the current folder; an empty text when none is named. Other options are Qt's and are skipped;
// after "--" every argument is a file. Nothing, and the reason in error, when more than one file is named.
std::optional<QString> FileArgument(const QStringList& arguments, QString* error = nullptr);

// The whole program: the application, the start-up, the event loop. A second start while the program runs
// for the user hands its file (or only the wish to see the window) to the running copy and ends. A file named
// on the command line opens in the window of its kind (OpenDocument). With quitWhenShown the run ends as soon
// as the menu has been painted, which is what the start-up benchmark measures; it looks for no running copy.
int RunProgram(int argc, char** argv, const WindowRegistration& registerWindows, bool quitWhenShown,
               const DocumentRegistration& registerDocuments = {});

} // namespace purselane
