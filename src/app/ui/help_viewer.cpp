/*
 * Shows Markdown help documents in a window of their own, with links to follow and a find bar.
 * ShowHelpDocument creates the viewer, turns the requested name into a file name, loads that file
 * through OpenFile and brings the window to the front. OpenFile names the headings after the text
 * is in place, because FollowLink scrolls to those names. Typing, Enter, the buttons and F3 all
 * lead to Find, which hands its outcome to ShowFound. The browser's text cursor is the search's
 * memory: it holds the last match, and the next search starts from it.
 */
#include "app/ui/help_viewer.h"

#include "app/ui/ui_style.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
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
    // Only a top-level heading matches: "## Printing" has a second # where the blank is expected.
    // With no such line the fallback, the file's name, becomes the window title.
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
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
    // Other characters are dropped and a hyphen is never doubled, so "Save & open" becomes
    // "save-open": the blank after the & finds a hyphen already at the end.
    for (const QChar ch : heading.trimmed().toLower()) {
        if (ch.isLetterOrNumber()) {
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
        // Levels 1 and 2 start a new section and keep their plain anchor. Under "Mortgages and
        // loans" at level 2, "Printing" at level 3 becomes "mortgages-and-loans-printing". Two
        // equal headings within one section get the same anchor.
        QString anchor = HeadingAnchor(block.text());
        if (level <= 2) {
            section = anchor;
        } else if (!section.isEmpty()) {
            anchor = section + QLatin1Char('-') + anchor;
        }
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({anchor});
        // Merging adds the anchor to the heading's characters and leaves their size and weight as
        // the Markdown import set them.
        cursor.mergeCharFormat(format);
    }
}

} // namespace

// Names are compared without regard to case, so "PSLUSE.HLP" also gives how-to-use.md. An unknown
// name gives an empty string, for which OpenFile shows its not-found text.
QString HelpDocumentFile(const QString& document) {
    if (document.compare(QLatin1String("Psluse.hlp"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("how-to-use.md");
    }
    if (document.compare(QLatin1String("psldata.grs"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("building-wealth.md");
    }
    return {};
}

HelpViewer::HelpViewer(const QString& docsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), docsFolder_(docsFolder), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing the window destroys the viewer, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName(QStringLiteral("HelpText"));
    // Links are followed here, so that a link to the other document opens it as Markdown too.
    browser_->setOpenLinks(false);
    browser_->setFont(SansFont(11, false));
    browser_->document()->setDocumentMargin(16);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    // Must come before the layout is filled, since it creates the findBar_ added there.
    MakeFindBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser_);
    layout->addWidget(findBar_);
    // Present maximizes the window; this is the size it takes when restored.
    resize(800, 600);
    // A separate window of its own, closed from the keyboard as any document window is; Escape first closes
    // the find bar.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_Escape), &HelpViewer::CloseFindBarOrViewer);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &HelpViewer::OpenFindBar);
    shortcut(QKeySequence(Qt::Key_F3), [this] { Find(false); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { Find(true); });
}

void HelpViewer::MakeFindBar() {
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("FindBar"));
    auto* label = new QLabel(QStringLiteral("&Find:"), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName(QStringLiteral("FindText"));
    findText_->setClearButtonEnabled(true);
    label->setBuddy(findText_);
    findNext_ = new QPushButton(QStringLiteral("&Next"), findBar_);
    findNext_->setObjectName(QStringLiteral("FindNext"));
    findPrevious_ = new QPushButton(QStringLiteral("&Previous"), findBar_);
    findPrevious_->setObjectName(QStringLiteral("FindPrevious"));
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("FindStatus"));
    findStatus_->setTextFormat(Qt::PlainText);
    for (QPushButton* button : {findNext_, findPrevious_}) {
        button->setAutoDefault(false);
        // A click on a button leaves the focus in the text box, so the reader can go on typing;
        // Tab still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
    }
    auto* row = new QHBoxLayout(findBar_);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(label);
    row->addWidget(findText_, 1);
    row->addWidget(findNext_);
    row->addWidget(findPrevious_);
    row->addWidget(findStatus_, 1);
    findBar_->hide();

    // Searching again from the start of the current match lets it grow with the typing: with
    // "mort" found in "mortgage", adding a "g" stays on that word instead of moving to the next.
    connect(findText_, &QLineEdit::textEdited, this, [this] { Find(false, true); });
    findText_->installEventFilter(this);
    connect(findNext_, &QPushButton::clicked, this, [this] { Find(false); });
    connect(findPrevious_, &QPushButton::clicked, this, [this] { Find(true); });
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findText_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Find(key->modifiers().testFlag(Qt::ShiftModifier));
            // The key ends here and does not reach the line edit. Enter searches forwards,
            // Shift+Enter backwards.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::OpenFindBar() {
    findBar_->show();
    findText_->setFocus(Qt::ShortcutFocusReason);
    findText_->selectAll();
}

void HelpViewer::CloseFindBarOrViewer() {
    if (findBar_->isVisible()) {
        findBar_->hide();
        browser_->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    close();
}

// Looks for the box's text from the current match on, and once more from the far end if nothing is
// left in that direction. If both searches fail, the text cursor stays where it was.
void HelpViewer::Find(bool backwards, bool fromStartOfFound) {
    const QString text = findText_->text();
    // F3 with nothing to look for opens the bar to type it in.
    if (text.isEmpty()) {
        OpenFindBar();
        // Passing found as true clears an earlier "Not found" and the box's red colour.
        ShowFound(true, false, backwards);
        return;
    }
    // F3 also works after Escape has hidden the bar, as the text is kept; the bar returns to show
    // the outcome.
    findBar_->show();
    QTextDocument* document = browser_->document();
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor from = browser_->textCursor();
    if (fromStartOfFound) {
        // A search starts behind a selection, or before it when going backwards. With a match at
        // 10 to 14, the next search would start at 14; setting the position drops the selection
        // and starts at 10.
        from.setPosition(from.selectionStart());
    }
    QTextCursor found = document->find(text, from, flags);
    bool wrapped = false;
    if (found.isNull()) {
        // On from the other end of the document.
        QTextCursor end(document);
        end.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        found = document->find(text, end, flags);
        // The second search covers the whole document, the current match included, so a sole match
        // is found again and reported as continued.
        wrapped = !found.isNull();
    }
    if (!found.isNull()) {
        browser_->setTextCursor(found);
        browser_->ensureCursorVisible();
    }
    ShowFound(!found.isNull(), wrapped, backwards);
}

void HelpViewer::ShowFound(bool found, bool wrapped, bool backwards) {
    // The place found is marked also while the box, not the text, has the focus.
    QList<QTextEdit::ExtraSelection> marks;
    if (found && browser_->textCursor().hasSelection()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = browser_->textCursor();
        mark.format.setBackground(QColor(255, 230, 0));
        mark.format.setForeground(Qt::black);
        marks << mark;
    }
    // The list replaces the former one, so an empty list removes the old mark.
    browser_->setExtraSelections(marks);
    if (found) {
        // An empty palette drops the red set below and returns the box to its inherited colours.
        findText_->setPalette(QPalette());
        findStatus_->setText(!wrapped    ? QString()
                             : backwards ? QStringLiteral("Continued from the bottom")
                                         : QStringLiteral("Continued from the top"));
    } else {
        QPalette palette = findText_->palette();
        palette.setColor(QPalette::Base, QColor(255, 190, 190));
        findText_->setPalette(palette);
        findStatus_->setText(QStringLiteral("Not found"));
    }
}

void HelpViewer::OpenFile(const QString& fileName) {
    // Set before the file is opened; FollowLink compares links with it to recognise the document
    // already shown.
    currentFile_ = fileName;
    const QString path = QDir(docsFolder_).filePath(fileName);
    QFile file(path);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setWindowTitle(QStringLiteral("Purselane Help"));
        // Both values go in with a single arg call, so a "%2" inside the file name would not be
        // replaced by the folder.
        browser_->setPlainText(QStringLiteral("The help document \"%1\" could not be found.\n\nIt should be in the "
                                              "folder \"%2\", beside the program.")
                                   .arg(fileName.isEmpty() ? QStringLiteral("(none)") : fileName,
                                        QDir::toNativeSeparators(QFileInfo(docsFolder_).absoluteFilePath())));
        return;
    }
    const QString markdown = QString::fromUtf8(file.readAll());
    setWindowTitle(DocumentTitle(markdown, fileName));
    browser_->setMarkdown(markdown);
    // setMarkdown builds new content without these anchors, so they are named again after each
    // load.
    NameHeadings(browser_->document());
    browser_->verticalScrollBar()->setValue(0);
}

void HelpViewer::Present() {
    showMaximized();
    raise();
    activateWindow();
    browser_->setFocus();
}

// A link with a path leads to a document, one with only a fragment, such as "#printing", to a
// heading in this one. Links with a scheme, such as web addresses, match neither branch and do
// nothing.
void HelpViewer::FollowLink(const QUrl& link) {
    if (link.isRelative() && !link.path().isEmpty()) {
        // Only the last part of the path counts, since OpenFile looks in docsFolder_:
        // "../docs/building-wealth.md" gives "building-wealth.md".
        const QString fileName = QFileInfo(link.path()).fileName();
        if (fileName == currentFile_) {
            browser_->verticalScrollBar()->setValue(0);
        } else if (isSignalConnected(QMetaMethod::fromSignal(&HelpViewer::DocumentLinked))) {
            // With a listener connected, the link is left to it and this window keeps its
            // document; otherwise the document is replaced here.
            emit DocumentLinked(fileName);
        } else {
            OpenFile(fileName);
        }
    } else if (link.isRelative() && link.hasFragment()) {
        browser_->scrollToAnchor(link.fragment());
    }
}

// Returns at once without waiting for the reader. The viewer has no parent and deletes itself on
// closing, so the caller must not delete it afterwards; a caller that keeps the pointer has to
// watch for its destruction.
HelpViewer* ShowHelpDocument(const QString& docsFolder, const QString& document) {
    auto* viewer = new HelpViewer(docsFolder);
    viewer->OpenFile(HelpDocumentFile(document));
    viewer->Present();
    return viewer;
}

} // namespace purselane
