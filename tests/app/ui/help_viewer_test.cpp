#include "app/ui/help_viewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace purselane {
namespace {

TEST(HelpViewer, ShowsTheShippedDocumentsAndFollowsLinksBetweenThem) {
    EXPECT_EQ(HelpDocumentFile(QStringLiteral("Psluse.hlp")).toStdString(), "how-to-use.md");
    EXPECT_EQ(HelpDocumentFile(QStringLiteral("psldata.grs")).toStdString(), "building-wealth.md");

    std::unique_ptr<HelpViewer> viewer(
        ShowHelpDocument(QStringLiteral(PURSELANE_SOURCE_DIR "/docs"), QStringLiteral("Psluse.hlp")));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->isMaximized());
    EXPECT_EQ(viewer->windowTitle().toStdString(), "How to Use the Program");
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("Personalize")));

    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("building-wealth.md")));
    EXPECT_EQ(viewer->CurrentFile().toStdString(), "building-wealth.md");
    EXPECT_EQ(viewer->windowTitle().toStdString(), "How to Get Rich and Stay Rich");
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("emergency fund")));
}

TEST(HelpViewer, SaysSoWhenADocumentIsMissing) {
    QTemporaryDir empty;
    HelpViewer viewer(empty.path());
    viewer.OpenFile(QStringLiteral("how-to-use.md"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().startsWith(
        QStringLiteral("The help document \"how-to-use.md\" could not be found.")));
}

} // namespace
} // namespace purselane
