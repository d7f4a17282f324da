#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace purselane {

// The Markdown file in the docs folder that holds a help document the menu asks for by name ("Psluse.hlp",
// "psldata.grs"); an empty text for a name the program does not ship.
QString HelpDocumentFile(const QString& document);

// The help viewer: a separate top-level window showing one of the help documents, with links between the
// documents. It lives on its own; nobody waits for it. A link to the other document is handed on through
// DocumentLinked, so that each document keeps a viewer of its own.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(const QString& docsFolder, QWidget* parent = nullptr);

    // Shows a document of the docs folder by its file name ("how-to-use.md"), or a clear text saying it is
    // missing.
    void OpenFile(const QString& fileName);
    // Shows the window maximised, in front and focused.
    void Present();
    QTextBrowser* Browser() const { return browser_; }
    const QString& CurrentFile() const { return currentFile_; }

signals:
    // A link to another document was followed; with nothing connected the viewer shows it itself.
    void DocumentLinked(const QString& fileName);

private:
    void FollowLink(const QUrl& link);

    QString docsFolder_;
    QString currentFile_;
    QTextBrowser* browser_;
};

// Opens the document the menu asks for in a new viewer window, maximised and focused.
HelpViewer* ShowHelpDocument(const QString& docsFolder, const QString& document);

} // namespace purselane
