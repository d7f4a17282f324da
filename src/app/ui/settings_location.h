#pragma once

#include <QString>

namespace purselane {

// "Personal.psl" in programFolder when that folder can be written, otherwise in configFolder.
QString SettingsPathIn(const QString& programFolder, const QString& configFolder);
// The settings file of this run: the program's folder (the current folder after start-up) when it can be
// written, otherwise the user's configuration folder for the program. Read and written at the same place.
QString SettingsFilePath();
// Creates the folder of the settings file when it does not exist yet; false when that fails.
bool MakeSettingsFolder(const QString& settingsPath);

} // namespace purselane
