#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace purselane {

// The path of fileName in folder, or, when a file of that name is there, the first free "name (2).png",
// "name (3).png", ...: an offered name never points at a file the user already has. Inline, as the print
// library that also offers such names is loaded on its own and links nothing of the program.
inline QString UnusedPath(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString path = dir.filePath(fileName);
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName();
    const QString ending = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ending));
    }
    return path;
}

} // namespace purselane
