#include "app/ui/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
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

// Ctrl+F opens the find bar; the text is found as it is typed, Enter, F3 and Next find the following place,
// Shift+Enter, Shift+F3 and Previous the one before, from the other end after the last; a text that is
// nowhere turns the box red and says so. Escape closes the bar, then the viewer.
TEST(HelpViewer, TheFindBarFindsTextBothWaysAndSaysWhenItIsNotThere) {
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("how-to-use.md")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# How to Use the Program\n\nApple one.\n\nBanana.\n\nAn apple two.\n\nAPPLE three.\n");
    file.close();
    QPointer<HelpViewer> viewer = new HelpViewer(folder.path());
    viewer->OpenFile(QStringLiteral("how-to-use.md"));
    viewer->show();
    QApplication::setActiveWindow(viewer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* text = viewer->Browser();
    text->setFocus();
    // The line of the place found, with the place in brackets.
    const auto found = [&] {
        const QTextCursor cursor = text->textCursor();
        QString line = cursor.block().text();
        const int start = cursor.selectionStart() - cursor.block().position();
        line.insert(start + static_cast<int>(cursor.selectedText().size()), QLatin1Char(']'));
        line.insert(start, QLatin1Char('['));
        return line.toStdString();
    };
    const auto status = [&] { return viewer->FindStatus()->text().toStdString(); };
    const QColor normalBase = viewer->FindText()->palette().color(QPalette::Base);

    EXPECT_FALSE(viewer->FindBar()->isVisible());
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(viewer->FindBar()->isVisible());
    EXPECT_TRUE(viewer->FindText()->hasFocus());
    QTest::keyClicks(viewer->FindText(), QStringLiteral("apple"));
    EXPECT_EQ(found(), "[Apple] one.");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* found;
        const char* status;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, "An [apple] two.", ""},
        {Qt::Key_F3, Qt::NoModifier, "[APPLE] three.", ""},
        {Qt::Key_F3, Qt::NoModifier, "[Apple] one.", "Continued from the top"},
        {Qt::Key_F3, Qt::ShiftModifier, "[APPLE] three.", "Continued from the bottom"},
        {Qt::Key_Return, Qt::ShiftModifier, "An [apple] two.", ""},
    };
    for (const auto& step : steps) {
        QTest::keyClick(viewer->FindText(), step.key, step.modifiers);
        EXPECT_EQ(found(), step.found) << step.found;
        EXPECT_EQ(status(), step.status) << step.found;
    }
    QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("FindPrevious")), Qt::LeftButton);
    EXPECT_EQ(found(), "[Apple] one.");
    QTest::mouseClick(viewer->findChild<QPushButton*>(QStringLiteral("FindNext")), Qt::LeftButton);
    EXPECT_EQ(found(), "An [apple] two.");

    // Not there: the box turns red, the place found stays; typed back, the text is found where it was.
    QTest::keyClicks(viewer->FindText(), QStringLiteral("s"));
    EXPECT_EQ(status(), "Not found");
    EXPECT_EQ(viewer->FindText()->palette().color(QPalette::Base), QColor(255, 190, 190));
    EXPECT_EQ(found(), "An [apple] two.");
    QTest::keyClick(viewer->FindText(), Qt::Key_Backspace);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(viewer->FindText()->palette().color(QPalette::Base), normalBase);
    EXPECT_EQ(found(), "An [apple] two.");

    // Escape closes the bar and the text has the focus again; F3 finds on, the bar back.
    QTest::keyClick(viewer->FindText(), Qt::Key_Escape);
    EXPECT_FALSE(viewer->FindBar()->isVisible());
    EXPECT_TRUE(text->hasFocus());
    ASSERT_FALSE(viewer.isNull());
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_TRUE(viewer->FindBar()->isVisible());
    EXPECT_EQ(found(), "[APPLE] three.");
    QTest::keyClick(viewer->FindText(), Qt::Key_Escape);
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.isNull(); }));
}

} // namespace
} // namespace purselane
