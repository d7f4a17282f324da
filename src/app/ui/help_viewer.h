#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace purselane {

// The Markdown file in the docs folder that holds a help document the menu asks for by name ("Psluse.hlp",
// "psldata.grs"); an empty text for a name the program does not ship.
QString HelpDocumentFile(const QString& document);

// The help viewer: a separate top-level window showing one of the help documents, with links between the
// documents. It lives on its own; nobody waits for it. A link to the other document is handed on through
// DocumentLinked, so that each document keeps a viewer of its own.
//
// Ctrl+F opens a find bar under the text: a box whose text is looked for as it is typed (in either letter
// case, from the top again after the end), with buttons for the next and the previous place; Enter and F3
// find the next, Shift+Enter and Shift+F3 the previous. A text that is nowhere in the document turns the box
// red and says "Not found". Escape closes the bar and gives the text the focus again; without the bar it
// closes the viewer.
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
    QWidget* FindBar() const { return findBar_; }
    QLineEdit* FindText() const { return findText_; }
    QLabel* FindStatus() const { return findStatus_; }

signals:
    // A link to another document was followed; with nothing connected the viewer shows it itself.
    void DocumentLinked(const QString& fileName);

protected:
    // Enter in the find box finds the next place, Shift+Enter the previous.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowLink(const QUrl& link);
    void MakeFindBar();
    void OpenFindBar();
    void CloseFindBarOrViewer();
    // Looks for the find box's text from the place found last (typing: from its start, so that the place
    // grows as the text does), forwards or backwards, and shows what it found.
    void Find(bool backwards, bool fromStartOfFound = false);
    void ShowFound(bool found, bool wrapped, bool backwards);

    QString docsFolder_;
    QString currentFile_;
    QTextBrowser* browser_;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QPushButton* findNext_ = nullptr;
    QPushButton* findPrevious_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

// Opens the document the menu asks for in a new viewer window, maximised and focused.
HelpViewer* ShowHelpDocument(const QString& docsFolder, const QString& document);

} // namespace purselane
