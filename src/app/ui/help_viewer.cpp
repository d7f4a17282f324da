/*
 * Shows Markdown help documents in a window of their own. ShowHelpDocument turns the requested
 * name into a file name, loads it and brings the window to the front. OpenFile also gives the
 * headings anchors, which FollowLink needs for links within the document. currentFile_ tells
 * FollowLink whether a link leads to the document already shown or to another one.
 */
#include "app/ui/help_viewer.h"

#include "app/ui/ui_style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMetaMethod>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace purselane {

namespace {

// The title of a Markdown document: its first heading.
QString DocumentTitle(const QString& markdown, const QString& fallback) {
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        // The blank after "#" matters: "## Printing" does not match, so deeper headings are passed
        // over. Without a match the caller's fallback is used.
        if (line.startsWith(QLatin1String("# "))) {
            return line.mid(2).trimmed();
        }
    }
    return fallback;
}

// The anchor of a heading, as the contents link to it: "Where your settings are kept" is
// "where-your-settings-are-kept".
QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar ch : heading.trimmed().toLower()) {
        if (ch.isLetterOrNumber()) {
            // Runs of blanks and hyphens give one hyphen, and other signs vanish: "Mortgages &
            // Loans" becomes "mortgages-loans".
            anchor += ch;
        } else if ((ch == QLatin1Char(' ') || ch == QLatin1Char('-')) && !anchor.endsWith(QLatin1Char('-'))) {
            anchor += QLatin1Char('-');
        }
    }
    return anchor;
}

// Markdown gives headings no names; each gets the anchor its contents entry links to. A section's own
// headings carry the section's name first ("mortgages-and-loans-printing"), as several sections have one
// of the same title.
void NameHeadings(QTextDocument* document) {
    QString section;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0 || block.text().isEmpty()) {
            continue;
        }
        QString anchor = HeadingAnchor(block.text());
        // Headings of level 1 and 2 open a section. Deeper ones get that section's name alone in
        // front, not the names of headings in between.
        if (level <= 2) {
            section = anchor;
        } else if (!section.isEmpty()) {
            anchor = section + QLatin1Char('-') + anchor;
        }
        QTextCursor cursor(block);
        // The heading's text must be selected for the format to reach its characters; merging adds
        // the anchor and leaves font and size as they are.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchor});
        cursor.mergeCharFormat(format);
    }
}

} // namespace

QString HelpDocumentFile(const QString& document) {
    if (document.compare(QLatin1String("Psluse.hlp"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("how-to-use.md");
    }
    if (document.compare(QLatin1String("psldata.grs"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("building-wealth.md");
    }
    // An empty name for an unknown document makes OpenFile show its "could not be found" text.
    return {};
}

HelpViewer::HelpViewer(const QString& docsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), docsFolder_(docsFolder), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing deletes the window, so a pointer from ShowHelpDocument is valid only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Links are followed here, so that a link to the other document opens it as Markdown too.
    browser_->setOpenLinks(false);
    browser_->setFont(SansFont(11, false));
    browser_->document()->setDocumentMargin(16);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(800, 600);
    // A separate window of its own, closed from the keyboard as any document window is.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* close = new QShortcut(keys, this);
        close->setContext(Qt::WindowShortcut);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpViewer::OpenFile(const QString& fileName) {
    // Set before the file is opened, so it names the requested document even when loading fails.
    currentFile_ = fileName;
    const QString path = QDir(docsFolder_).filePath(fileName);
    QFile file(path);
    // The empty name needs its own test, since joined to the folder it would name the folder
    // itself.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setWindowTitle(QStringLiteral("Purselane Help"));
        browser_->setPlainText(QStringLiteral("The help document \"%1\" could not be found.\n\nIt should be in the "
                                              "folder \"%2\", beside the program.")
                                   .arg(fileName.isEmpty() ? QStringLiteral("(none)") : fileName,
                                        QDir::toNativeSeparators(QFileInfo(docsFolder_).absoluteFilePath())));
        return;
    }
    const QString markdown = QString::fromUtf8(file.readAll());
    setWindowTitle(DocumentTitle(markdown, fileName));
    browser_->setMarkdown(markdown);
    // Has to follow every setMarkdown, which replaces the document's content and with it the
    // anchors.
    NameHeadings(browser_->document());
    browser_->verticalScrollBar()->setValue(0);
}

void HelpViewer::Present() {
    showMaximized();
    raise();
    activateWindow();
    browser_->setFocus();
}

// A relative link with a path leads to a document, one with only a fragment to a heading of this
// document; an absolute link does nothing.
void HelpViewer::FollowLink(const QUrl& link) {
    if (link.isRelative() && !link.path().isEmpty()) {
        // Only the last part of the path counts, as OpenFile looks names up in the docs folder:
        // "docs/how-to-use.md" gives "how-to-use.md".
        const QString fileName = QFileInfo(link.path()).fileName();
        if (fileName == currentFile_) {
            // The document is already loaded, so going back to its top is enough.
            browser_->verticalScrollBar()->setValue(0);
        } else if (isSignalConnected(QMetaMethod::fromSignal(&HelpViewer::DocumentLinked))) {
            // If something listens to the signal, it decides how the other document is shown; with
            // no listener this window loads it itself.
            emit DocumentLinked(fileName);
        } else {
            OpenFile(fileName);
        }
    } else if (link.isRelative() && link.hasFragment()) {
        browser_->scrollToAnchor(link.fragment());
    }
}

HelpViewer* ShowHelpDocument(const QString& docsFolder, const QString& document) {
    auto* viewer = new HelpViewer(docsFolder);
    // Loaded before Present, so the window first appears with its title and text in place.
    viewer->OpenFile(HelpDocumentFile(document));
    viewer->Present();
    return viewer;
}

} // namespace purselane
