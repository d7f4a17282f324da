/*
 * Works out the paths of the settings file and of the data folders, looking at the disk anew on
 * each call. Only MakeSettingsFolder changes the disk, so a returned path may name something that
 * does not exist.
 */
#include "app/ui/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace purselane {

namespace {
const QString SettingsFileName = QStringLiteral("Personal.psl");
}

QString SettingsFilePath() {
    // AppConfigLocation contains the application's name, so that name must be set before the first
    // call.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(SettingsFileName);
}

QString StartingSettingsPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(SettingsFileName);
}

QString SettingsReadPath(const QString& userPath, const QString& startingPath) {
    // Anything at userPath wins, even a folder, while startingPath must be a file.
    if (QFileInfo(userPath).exists() || startingPath.isEmpty() || !QFileInfo(startingPath).isFile()) {
        return userPath;
    }
    return startingPath;
}

std::error_code MakeSettingsFolder(const QString& settingsPath) {
    std::error_code error;
    // For "/a/b/Personal.psl" this makes "/a/b" and missing parents; an existing folder is no
    // error.
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(settingsPath).absolutePath()).toStdString(), error);
    // Something other than a folder has the folder's name: the folder is not there.
    if (error == std::errc::file_exists) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    return error;
}

} // namespace purselane

namespace purselane {

QString ProgramDataFolderIn(const QString& programFolder, const QString& name) {
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    // cleanPath resolves ".." by text alone, without following symbolic links.
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PURSELANE_DATA_FROM_BIN "/") + name));
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString ProgramDataFolder(const QString& name) {
    return ProgramDataFolderIn(QCoreApplication::applicationDirPath(), name);
}

} // namespace purselane
