#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace purselane {

// Where the program puts and first looks for what the user keeps (a printout saved as PDF, a scenario): the
// user's documents folder, or the home folder when there is none. Inline: the printing library uses it too.
inline QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace purselane
