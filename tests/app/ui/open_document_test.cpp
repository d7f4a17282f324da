/*
 * Hands files to OpenDocument while the menu or another window is in front, and checks the front
 * window, its contents or the message shown, and the files noted as used. The fixture holds the
 * program's document kinds and a temporary directory where samples are copied under the names a
 * test needs. A message must be announced to seams before the call that raises it; frame, state
 * and seams are read afterwards. FileArgument, which finds the file on a command line, is checked
 * without a window.
 */
#include "app/ui/documents.h"

#include "app/ui/menu_main.h"
#include "app/ui/startup.h"
#include "documents.h"
#include "funds/ui/fund_menu.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/ui/net_worth_calc.h"
#include "support/window_test.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace purselane::testing {
namespace {

const QString NetSample = QStringLiteral(PURSELANE_BINARY_DIR "/samples/NetSampl.NWT");
const QString FundSample = QStringLiteral(PURSELANE_BINARY_DIR "/samples/DtaSampl.FND");
// The fund menu's text expected further down has no final full stop, so it is spelled out there
// and can't share this constant.
const QString LoadingError = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString NetQuestion =
    QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?.");

// The program just started, its menu in front, and a file named on its command line (or handed over by a
// later start).
class OpenDocumentTest : public WindowTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without the menu
    // or the directory.
    void SetUp() override {
        ASSERT_NE(frame->Show(QStringLiteral("MenuMain")), nullptr);
        ASSERT_TRUE(dir.isValid());
    }
    void Open(const QString& path) { OpenDocument(*context, *frame, kinds, path); }
    // QFile::copy refuses to overwrite, so a test can use each name only once. The check is an
    // EXPECT because ASSERT needs a function returning void.
    QString Copy(const QString& from, const QString& name) const {
        const QString to = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(from, to)) << name.toStdString();
        return to;
    }
    QString FrontWindow() const { return frame->Current() != nullptr ? frame->Current()->objectName() : QString(); }

    DocumentKinds kinds = ProgramDocuments();
    QTemporaryDir dir;
};

// A statement opens in the net worth window as its Open File would open it, the menu behind, and is the
// most recent statement for the file dialogs; the window's exit goes back to the menu.
TEST_F(OpenDocumentTest, AStatementOpensInTheNetWorthWindowWithTheMenuBehind) {
    // The case of the extension must not matter, and the name is kept as written.
    for (const char* name : {"Home.nwt", "HOME.NWT"}) {
        SCOPED_TRACE(name);
        const QString path = Copy(NetSample, QLatin1String(name));
        Open(path);
        // The QPointer turns null when the window is destroyed, which the wait after NExit relies
        // on.
        const QPointer<NetWorthCalc> w = qobject_cast<NetWorthCalc*>(frame->Current());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(frame->windowTitle().toStdString(), "Net Worth Statement");
        EXPECT_EQ(state.CurrentFileName, name);
        EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 1, 0), "House");
        EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid2")), 1, 0), "Mortgage");
        EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 11, 1), "$384,150.50");
        EXPECT_EQ(Text(w->Net), "$204,834.65");
        EXPECT_TRUE(w->NetInfo->isHidden());
        EXPECT_EQ(seams.filesUsed, QStringList{QStringLiteral("nwt ") + path});
        // The check above compares the whole list, so the first pass's entry must go before the
        // second pass.
        seams.filesUsed.clear();
        ASSERT_NE(frame->Find(QStringLiteral("MenuMain")), nullptr) << "the menu is kept behind";
        Press(w->NExit);
        // The window may outlive the press, so this runs the event loop until it is destroyed or
        // the time runs out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
        EXPECT_EQ(FrontWindow().toStdString(), "MenuMain");
    }
}

// The counts in InfoBox, 4 funds and 22 records, show that the sample was really read and not just
// that the window opened.
TEST_F(OpenDocumentTest, AFundFileOpensInTheInvestmentManagerMenu) {
    const QString path = Copy(FundSample, QStringLiteral("Savings.fnd"));
    Open(path);
    const QPointer<FundMenu> menu = qobject_cast<FundMenu*>(frame->Current());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Text(menu->InfoBox), " Savings.fnd    Funds = 4    Records = 22 ");
    EXPECT_EQ(seams.filesUsed, QStringList{QStringLiteral("fnd ") + path});
    Press(menu->FExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }));
    EXPECT_EQ(FrontWindow().toStdString(), "MenuMain");
}

// A missing or damaged file: the window opens empty and says what its own Open File says.
TEST_F(OpenDocumentTest, AFileThatCannotBeReadLeavesTheWindowEmptyWithItsOwnMessage) {
    // The name ends in .fnd, so the fund window is chosen and the failure comes from the contents.
    QFile damaged(dir.filePath(QStringLiteral("Damaged.fnd")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is no fund file\r\n");
    damaged.close();
    seams.ExpectMessage(QStringLiteral("Loading Error"), LoadingError);
    Open(dir.filePath(QStringLiteral("Missing.nwt")));
    const QPointer<NetWorthCalc> w = qobject_cast<NetWorthCalc*>(frame->Current());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 1, 0), "");
    EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 3, 0), "Total Assets");
    EXPECT_EQ(state.CurrentFileName, "");
    Press(w->NExit);
    // The net worth window must be gone before the next file, since a window of another kind in
    // front can make OpenDocument refuse, as the mortgage case below shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));

    seams.ExpectMessage(QStringLiteral("Load File"),
                        QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
    Open(damaged.fileName());
    const QPointer<FundMenu> menu = qobject_cast<FundMenu*>(frame->Current());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 0    Records = 0 ");
    EXPECT_TRUE(seams.filesUsed.isEmpty());
    Press(menu->FExit);
}

// A file handed over while its window is in front with unsaved work: the window's own question first.
TEST_F(OpenDocumentTest, UnsavedWorkIsAskedAboutAsOpenFileAsks) {
    const QPointer<NetWorthCalc> w = OpenFromMenu<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    w->findChild<Grid*>(QStringLiteral("NGrid1"))->setFocus();
    // The click makes the first cell current so that the typed keys land in it. Row 0 of the model
    // is row 1 for Cell, which is where "Boat" is read back below.
    QTest::mouseClick(w->findChild<Grid*>(QStringLiteral("NGrid1"))->viewport(), Qt::LeftButton, {},
                      w->findChild<Grid*>(QStringLiteral("NGrid1"))
                          ->visualRect(w->findChild<Grid*>(QStringLiteral("NGrid1"))->model()->index(0, 0))
                          .center());
    QTest::keyClicks(w->findChild<Grid*>(QStringLiteral("NGrid1")), QStringLiteral("Boat"));
    Press(w->NCalc);
    const QString path = Copy(NetSample, QStringLiteral("Home.nwt"));

    // Yes means going back to save, so the file is not opened: "Boat" stays and no file is noted
    // as used.
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), NetQuestion, MessageAnswer::Yes);
    Open(path);
    EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 1, 0), "Boat");
    EXPECT_TRUE(seams.filesUsed.isEmpty());

    // No gives up the unsaved work, and the file is loaded into the same window instead of a
    // second one.
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), NetQuestion, MessageAnswer::No);
    Open(path);
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(Cell(w->findChild<Grid*>(QStringLiteral("NGrid1")), 1, 0), "House");
    EXPECT_EQ(state.CurrentFileName, "Home.nwt");
}

// Nothing is opened behind the user's back: a file of no kind, another window in front, a dialog open.
TEST_F(OpenDocumentTest, WhatCannotBeOpenedNowIsSaidAndNothingChanges) {
    // Plan.txt is never created, yet the message is about its kind: the name is judged before the
    // file is looked for.
    seams.ExpectMessage(QStringLiteral("Load File"),
                        QStringLiteral("Cannot open Plan.txt: Purselane opens net worth statements (.nwt), "
                                       "investment manager files (.fnd) and calculator scenarios (.purselane)."));
    Open(dir.filePath(QStringLiteral("Plan.txt")));
    EXPECT_EQ(FrontWindow().toStdString(), "MenuMain");

    const QPointer<MortgageCalc> mortgage = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(mortgage, nullptr);
    seams.ExpectMessage(QStringLiteral("Load File"), QStringLiteral("To open Home.nwt, first leave the window "
                                                                    "\"Mortgage Tables\", then open the file again."));
    Open(Copy(NetSample, QStringLiteral("Home.nwt")));
    EXPECT_EQ(frame->Current(), mortgage.data());
    Press(mortgage->ExitButton());

    QDialog dialog(frame.get());
    dialog.setObjectName(QStringLiteral("SomeDialog"));
    // Qt applies a new modality only while the window is hidden, so this comes before show().
    // Unlike exec(), show() returns at once and lets the test go on.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    seams.ExpectMessage(QStringLiteral("Load File"), QStringLiteral("To open Savings.fnd, first close the dialog that "
                                                                    "is open, then open the file again."));
    Open(Copy(FundSample, QStringLiteral("Savings.fnd")));
    dialog.close();
    EXPECT_EQ(FrontWindow().toStdString(), "MenuMain");
    EXPECT_TRUE(seams.filesUsed.isEmpty());
}

TEST(FileArgument, TheOneFileNamedAsAFullPath) {
    const QString here = QDir::currentPath();
    // The result has three forms: an empty string when no file is named, a full path for one file,
    // and nullopt for an error. A relative name is resolved against the current directory,
    // "--unknown" is passed over, and after "--" even "-odd.nwt" counts as a file.
    const struct {
        QStringList arguments;
        std::optional<QString> file;
    } cases[] = {
        {{"purselane"}, QString()},
        {{"purselane", "/data/Home.nwt"}, QStringLiteral("/data/Home.nwt")},
        {{"purselane", "Home.nwt"}, here + QStringLiteral("/Home.nwt")},
        {{"purselane", "--unknown", "Home.nwt"}, here + QStringLiteral("/Home.nwt")},
        {{"purselane", "--", "-odd.nwt"}, here + QStringLiteral("/-odd.nwt")},
        {{"purselane", "a.nwt", "b.fnd"}, std::nullopt},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(FileArgument(c.arguments, &error), c.file) << c.arguments.join(' ').toStdString();
        // An error text comes exactly with nullopt; starting without a file is no error.
        EXPECT_EQ(error.isEmpty(), c.file.has_value()) << error.toStdString();
    }
    QString error;
    // The program's own name is not counted, so these three arguments give 2 files.
    FileArgument({"purselane", "a.nwt", "b.fnd"}, &error);
    EXPECT_EQ(error.toStdString(), "one file at a time, not 2");
}

} // namespace
} // namespace purselane::testing
