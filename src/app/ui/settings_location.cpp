/*
 * Works out where the program's settings and its own data folders lie, choosing between candidates
 * by what exists on disk at the moment of the call. MakeSettingsFolder alone changes the disk.
 */
#include "app/ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace purselane {

namespace {
const QString SettingsFileName = QStringLiteral("Personal.psl");
}

// The configuration folder's path includes the application's name, so the name must be set before
// this is called.
QString SettingsFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(SettingsFileName);
}

QString StartingSettingsPath() { return QDir(QCoreApplication::applicationDirPath()).filePath(SettingsFileName); }

QString SettingsReadPath(const QString& userPath, const QString& startingPath) {
    if (QFileInfo(userPath).exists() || startingPath.isEmpty() || !QFileInfo(startingPath).isFile()) {
        return userPath;
    }
    return startingPath;
}

// mkpath creates missing parents too, and succeeds when the folder is already there.
bool MakeSettingsFolder(const QString& settingsPath) {
    return QDir().mkpath(QFileInfo(settingsPath).absolutePath());
}

} // namespace purselane

namespace purselane {

QString ProgramDataFolderIn(const QString& programFolder, const QString& name) {
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    // With "../share/purselane" as the macro, "/usr/bin" and "docs" give
    // "/usr/share/purselane/docs".
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PURSELANE_DATA_FROM_BIN "/") + name));
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString ProgramDataFolder(const QString& name) {
    return ProgramDataFolderIn(QCoreApplication::applicationDirPath(), name);
}

} // namespace purselane
