#pragma once

#include <QString>

#include <system_error>

namespace purselane {

// The user's own settings file: "Personal.psl" in the user's configuration folder for the program. Every user
// of the machine has one of their own; it is the only settings file the program writes.
QString SettingsFilePath();
// "Personal.psl" beside the program: read only as the starting values for a user who has no file yet, and
// never written.
QString StartingSettingsPath();
// The file start-up reads: the user's own once it exists, otherwise the starting values beside the program
// when there are any, otherwise the user's own (which then gives the defaults).
QString SettingsReadPath(const QString& userPath, const QString& startingPath);
// Creates the folder of the settings file (or of a file beside it) when it does not exist yet; an empty
// error code when the folder is there.
std::error_code MakeSettingsFolder(const QString& settingsPath);

} // namespace purselane

namespace purselane {

// A folder of the program's own files ("docs", "samples"): beside the program in a build tree, or in the
// installed data folder (share/purselane beside bin/). The first that exists; the one beside the program
// when neither does.
QString ProgramDataFolder(const QString& name);
QString ProgramDataFolderIn(const QString& programFolder, const QString& name);

} // namespace purselane
