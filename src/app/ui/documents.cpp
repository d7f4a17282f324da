/*
 * Takes a path through a chain of checks to the window that can read it. The suffix selects a kind
 * from the caller's list, then an open dialog and the page in front can each stop the attempt with
 * a message. A kind opens either through the page in front or through its own named window, which
 * is reached from the main menu.
 */
#include "app/ui/documents.h"

#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

namespace purselane {

namespace {

const QString Title = QStringLiteral("Load File");

// The result points into kinds, so the list must outlive it unchanged. The first match wins, and
// only the text after the last dot counts: "a.b.NWT" matches "nwt".
const DocumentKind* KindOf(const DocumentKinds& kinds, const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const DocumentKind& kind : kinds) {
        if (suffix.compare(kind.suffix, Qt::CaseInsensitive) == 0) {
            return &kind;
        }
    }
    return nullptr;
}

// Three descriptions a, b and c give "a, b and c"; fewer than two skip takeLast, which needs a
// non-empty list.
QString KindsText(const DocumentKinds& kinds) {
    QStringList descriptions;
    for (const DocumentKind& kind : kinds) {
        descriptions << kind.description;
    }
    if (descriptions.size() < 2) {
        return descriptions.join(QString());
    }
    const QString last = descriptions.takeLast();
    return descriptions.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

void OpenDocument(AppContext& context, Bakgnd& frame, const DocumentKinds& kinds, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const DocumentKind* kind = KindOf(kinds, path);
    if (kind == nullptr) {
        context.seams.Message(QStringLiteral("Cannot open %1: Purselane opens %2.").arg(name, KindsText(kinds)), Title);
        return;
    }
    // A dialog is answered first: what it was opened for must not change under it.
    if (QApplication::activeModalWidget() != nullptr) {
        context.seams.Message(
            QStringLiteral("To open %1, first close the dialog that is open, then open the file again.").arg(name),
            Title);
        return;
    }
    Page* front = frame.Current();
    if (kind->openFromFront) {
        if (front == nullptr || !kind->openFromFront(context, *front, path)) {
            const QString caption = front != nullptr ? front->windowTitle() : QString();
            context.seams.Message(QStringLiteral("To open %1, first leave the window \"%2\", then open the file again.")
                                      .arg(name, caption),
                                  Title);
        }
        return;
    }
    const QString window = QString::fromLatin1(kind->window);
    // Any other page stays in front and is left to the name check below.
    if (front == nullptr || front->objectName() == QLatin1String(WindowName::MenuMain)) {
        front = SwitchWindow(context.host, QString::fromLatin1(WindowName::MenuMain), window);
    }
    // Also catches a switch that did not bring up the wanted window.
    if (front == nullptr || front->objectName() != window) {
        const QString caption = front != nullptr ? front->windowTitle() : QString();
        context.seams.Message(
            QStringLiteral("To open %1, first leave the window \"%2\", then open the file again.").arg(name, caption),
            Title);
        return;
    }
    if (kind->open(*front, path)) {
        // The registered suffix is passed, not the path's own, so "A.NWT" and "a.nwt" count as one
        // kind.
        context.seams.FileUsed(kind->suffix, QFileInfo(path).absoluteFilePath());
    }
}

} // namespace purselane
