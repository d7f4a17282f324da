#include "app/ui/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace purselane {

namespace {
const QString SettingsFileName = QStringLiteral("Personal.psl");
}

QString SettingsPathIn(const QString& programFolder, const QString& configFolder) {
    const QFileInfo folder(programFolder);
    const QString chosen = folder.isDir() && folder.isWritable() ? programFolder : configFolder;
    return QDir(chosen).filePath(SettingsFileName);
}

QString SettingsFilePath() {
    return SettingsPathIn(QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool MakeSettingsFolder(const QString& settingsPath) {
    return QDir().mkpath(QFileInfo(settingsPath).absolutePath());
}

} // namespace purselane
