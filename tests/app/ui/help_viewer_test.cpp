/*
 * Checks the window that shows the program's help as Markdown files from a folder. A help name is
 * mapped to a file, the viewer loads it into a text browser, and the browser's anchorClicked
 * signal leads either to another file or to a section of the same one. The tests emit that signal
 * themselves in place of a mouse click.
 */
#include "app/ui/help_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace purselane {
namespace {

TEST(HelpViewer, ShowsTheShippedDocumentsAndFollowsLinksBetweenThem) {
    EXPECT_EQ(HelpDocumentFile(QStringLiteral("Psluse.hlp")).toStdString(), "how-to-use.md");
    EXPECT_EQ(HelpDocumentFile(QStringLiteral("psldata.grs")).toStdString(), "building-wealth.md");

    // The caller holds the returned window here, and the unique_ptr deletes it when the test ends.
    std::unique_ptr<HelpViewer> viewer(
        ShowHelpDocument(QStringLiteral(PURSELANE_SOURCE_DIR "/docs"), QStringLiteral("Psluse.hlp")));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isMaximized());
    EXPECT_EQ(viewer->windowTitle().toStdString(), "How to Use the Program");
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("Personalize")));

    // The signal is emitted directly, and the new file and title can be checked on the next lines
    // without waiting.
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("building-wealth.md")));
    EXPECT_EQ(viewer->CurrentFile().toStdString(), "building-wealth.md");
    EXPECT_EQ(viewer->windowTitle().toStdString(), "How to Get Rich and Stay Rich");
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("emergency fund")));
}

TEST(HelpViewer, SaysSoWhenADocumentIsMissing) {
    // The folder has no files in it, so the load must fail; the message then appears as the page's
    // own text.
    QTemporaryDir empty;
    HelpViewer viewer(empty.path());
    viewer.OpenFile(QStringLiteral("how-to-use.md"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().startsWith(
        QStringLiteral("The help document \"how-to-use.md\" could not be found.")));
}

// The contents entries lead to their sections, and the viewer closes from the keyboard like any document.
TEST(HelpViewer, ContentsLinksScrollToTheirSectionAndEscapeCloses) {
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("how-to-use.md")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A subsection of an earlier section has the same title; the contents lead to the section itself.
    QByteArray markdown = "# How to Use the Program\n\n## Contents\n\n- [Where your settings are kept](#where-your-"
                          "settings-are-kept)\n\n## The main menu\n\n### Where your settings are kept\n\n";
    // The filler pushes the last section far below a window 400 pixels high, so reaching it takes
    // real scrolling.
    for (int i = 0; i < 200; ++i) {
        markdown += "A line of text about the menu.\n\n";
    }
    markdown += "## Where your settings are kept\n\nIn the configuration folder.\n";
    file.write(markdown);
    file.close();

    // The viewer deletes itself once closed, so the test only watches it: QPointer turns null when
    // the object is gone.
    QPointer<HelpViewer> viewer = new HelpViewer(folder.path());
    viewer->OpenFile(QStringLiteral("how-to-use.md"));
    viewer->resize(600, 400);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    QScrollBar* scroll = viewer->Browser()->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("#where-your-settings-are-kept")));
    // The wanted section is the last and too short to fill the window, so the view stops at the
    // very end. The subsection of the same title would stop near the top.
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_GT(scroll->value(), 0);

    QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
    // The deletion may come only after events are processed, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.isNull(); }));

    QPointer<HelpViewer> second = new HelpViewer(folder.path());
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    QTest::keyClick(second->Browser(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
}

} // namespace
} // namespace purselane
