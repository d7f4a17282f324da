#pragma once

#include <QString>

#include <functional>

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

// The whole program: the application, the start-up, the event loop. With quitWhenShown the run ends as
// soon as the menu has been painted, which is what the start-up benchmark measures.
int RunProgram(int argc, char** argv, const WindowRegistration& registerWindows, bool quitWhenShown);

} // namespace purselane
