/*
 * Drives the fund menu through its access keys and checks the info box, the shared state and the
 * files on disk after each step. The expected messages and the answers for the file dialogs are
 * queued in seams before the key that brings them up, so the order of these lines is part of each
 * test. The tests that work with records load the sample, and sorting it is their way to turn
 * FileChanged on without altering the data. From there they follow the flag through saving,
 * opening and leaving, where it decides whether the user is asked about unsaved work.
 */
#include "fund_test_support.h"

#include "app/core/window_names.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_file.h"
#include "funds/ui/fund_choose.h"
#include "support/special_files.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace purselane::testing {
namespace {

// EXPECT_TRUE is used because the ASSERT macros need a function returning void. A file that cannot
// be opened fails the test here and gives an empty array.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Starts with a space because the file name is put straight in front of it, as in "KEEP.FND"
// followed by " file in memory will be erased."
const QString ChangedQuestion =
    QStringLiteral(" file in memory will be erased. Do you want to go back and Save Current File to Disk?.");

TEST_F(FundsTest, MainMenuOpensTheMenuWithItsInformationAndQuickHelp) {
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Fund Management Menu");
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 0    Records = 0 ");
    EXPECT_EQ(Text(Child<QLabel>(menu, "Label1")), "   Information");
    // Row 31 of the summary names stands for all funds together, with its name in column 0 and its
    // number as text in column 1. The same 31 becomes SelectedFund when All Records is chosen.
    EXPECT_EQ(state.SummaryNames(0, 31), "All Records");
    EXPECT_EQ(state.SummaryNames(1, 31), "31");
    // The records table and the current value are part of the program: their buttons are offered.
    EXPECT_TRUE(menu->Display->isEnabled());
    EXPECT_TRUE(menu->CompCurr->isEnabled());

    seams.ExpectMessage(QStringLiteral("Help"),
                        QStringLiteral("To use all the commands you must have a file in memory. Go to\r\n\r\n'Add and "
                                       "Edit Records' to start new file or 'Open a File from Disk'.\r\n\r\n'Import "
                                       "Transactions' adds the records of a broker's or bank's CSV file.\r\n\r\nOpen "
                                       "the Dtasampl .Fnd file to use and learn all the features.\r\n\r\nBe sure to "
                                       "read 'How to Use the Program' for full details."));
    AccessKey('H');
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No Records to Save"));
    AccessKey('S');

    // Leaving destroys the page, which turns the QPointer null, and frees the work table.
    AccessKey('X');
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");
    EXPECT_FALSE(state.WorkTable.IsAllocated());
}

TEST_F(FundsTest, SampleOpensSortsAndSavesBackIdentical) {
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    EXPECT_EQ(seams.fileFilters.value(0).toStdString(), "Investment Manager Database (*.fnd *.FND)");
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");
    EXPECT_EQ(state.FileChanged, Flag::Off);
    EXPECT_EQ(frame->Current(), menu.data());

    // Sorting turns the flag on even when it moves nothing: the sample is already in order, as the
    // identical bytes after the save below show.
    AccessKey('R');
    EXPECT_EQ(state.FileChanged, Flag::On);
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("COPY.FND"));
    seams.AnswerSaveFile(copy);
    AccessKey('S');
    // The save is the second file dialog of this test, after the one that opened the sample, hence
    // index 1. The proposed name is that of the file in memory.
    EXPECT_EQ(seams.proposedNames.value(1).toStdString(), "DtaSampl.FND");
    EXPECT_EQ(Bytes(copy), Bytes(SamplePath));
    EXPECT_EQ(state.FileChanged, Flag::Off);
    EXPECT_EQ(Text(menu->InfoBox), " COPY.FND    Funds = 4    Records = 22 ");

    // Saving over a file keeps its previous version, named by the time of the save; saving the same bytes
    // again keeps no second copy of them.
    QTemporaryDir data;
    seams.keptVersions.folder = S(data.filePath(QStringLiteral("Purselane/backups")));
    const QString older = dir.filePath(QStringLiteral("OLDER.FND"));
    {
        // The inner block destroys the QFile, which flushes and closes it, before the save reads
        // and replaces the file.
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1,1,\"All Records\",\"31\"\r\n");
    }
    // The first save replaces different bytes, so the one-line file goes to the versions folder.
    // The second writes the sample's bytes over a copy that already holds them, so the folder must
    // end up with exactly one entry.
    seams.AnswerSaveFile(older);
    AccessKey('S');
    seams.AnswerSaveFile(copy);
    AccessKey('S');
    EXPECT_EQ(Bytes(older), Bytes(SamplePath));
    EXPECT_EQ(Bytes(copy), Bytes(SamplePath));
    const QDir versions(data.filePath(QStringLiteral("Purselane/backups")));
    EXPECT_EQ(versions.entryList(QDir::Files), QStringList({QStringLiteral("OLDER-2027-01-15-103000.FND")}));
    EXPECT_EQ(Bytes(versions.filePath(QStringLiteral("OLDER-2027-01-15-103000.FND"))),
              QByteArray("1,1,\"All Records\",\"31\"\r\n"));

    // Saved: leaving asks nothing and empties everything, so the next visit starts clean.
    AccessKey('X');
    EXPECT_EQ(state.RecordCount, 0);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.CurrentFileName, "");
    const QPointer<FundMenu> again = OpenMenu();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again->InfoBox), " Funds = 0    Records = 0 ");
}

TEST_F(FundsTest, AFailedSaveKeepsTheFlagAndTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("KEEP.FND"));
    // Works on a copy, since the test takes away the file's write permission.
    ASSERT_TRUE(QFile::copy(SamplePath, target));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AFOLDER.FND")));
    struct Case {
        QString path;
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing/NEW.FND")), "NEW.FND", "The folder does not exist."},
        {dir.filePath(QStringLiteral("AFOLDER.FND")), "AFOLDER.FND", "A folder has that name."},
        {target, "KEEP.FND", "The file is read-only."},
    };
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(target);
    ASSERT_TRUE(
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Turns FileChanged on, so that the loop can tell a failed save from a successful one, which
    // would turn it off.
    AccessKey('R');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.AnswerSaveFile(c.path);
        // The message names the file that was refused, such as NEW.FND, while CurrentFileName must
        // go on naming KEEP.FND, the file the records came from.
        seams.ExpectMessage(QStringLiteral("Saving Error"),
                            QString::fromLatin1(c.name) +
                                QStringLiteral(" Bad filename, must be in the form MYFILE.FND\r\n") +
                                QString::fromLatin1(c.reason));
        AccessKey('S');
        EXPECT_EQ(state.FileChanged, Flag::On);
        EXPECT_EQ(state.CurrentFileName, "KEEP.FND");
        // A failed save must also end the command: the mode is neutral again and no path is left
        // behind, so the next case starts from the same state.
        EXPECT_EQ(state.Mode, NeutralMode);
        EXPECT_EQ(state.CurrentFilePath, "");
    }
    // A cancelled save keeps it too.
    seams.AnswerSaveFile(QString());
    AccessKey('S');
    EXPECT_EQ(state.FileChanged, Flag::On);
    EXPECT_EQ(Bytes(target), Bytes(SamplePath));

    // So leaving still asks; Yes goes back to save.
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), QStringLiteral("KEEP.FND") + ChangedQuestion,
                        MessageAnswer::Yes);
    AccessKey('X');
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(state.RecordCount, 22);
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), QStringLiteral("KEEP.FND") + ChangedQuestion,
                        MessageAnswer::No);
    AccessKey('X');
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(state.RecordCount, 0);
    EXPECT_EQ(state.FileChanged, Flag::Off);
}

TEST_F(FundsTest, OpeningOverUnsavedWorkAsksAndAFailedOpenKeepsMemory) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("BAD.FND"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The last line is dated 30 February 2023, a day that does not exist. The file is there
        // and can be read, so the refusal comes from its content.
        file.write("1,1,\"All Records\",\"31\"\r\n\"Only\",\" 1\"\r\n2,10,1,0,0,10,\"B\",#2023-02-30#\r\n");
    }
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    AccessKey('R');

    // Yes keeps the work: no file dialog comes up.
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), QStringLiteral("DtaSampl.FND") + ChangedQuestion,
                        MessageAnswer::Yes);
    AccessKey('O');
    // Each file dialog adds its filter to this list, so a size still at 1 shows that only the
    // first open got as far as a dialog.
    EXPECT_EQ(seams.fileFilters.size(), 1);
    EXPECT_EQ(state.FileChanged, Flag::On);

    // No goes on; a damaged file is refused and what was in memory stays.
    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), QStringLiteral("DtaSampl.FND") + ChangedQuestion,
                        MessageAnswer::No);
    seams.ExpectMessage(QStringLiteral("Load File"),
                        QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
    OpenFile(damaged);
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");
    EXPECT_EQ(state.SummaryNames(0, 1), "Blue Chip Equity Fund");
    EXPECT_EQ(state.FileChanged, Flag::On);

    seams.ExpectMessage(QStringLiteral("Changed File in Memory"), QStringLiteral("DtaSampl.FND") + ChangedQuestion,
                        MessageAnswer::No);
    // The refused open left the flag on, so the question comes once more; only this successful
    // open turns it off.
    OpenFile(SamplePath);
    EXPECT_EQ(state.FileChanged, Flag::Off);
    EXPECT_EQ(state.RecordCount, 22);
}

// The real reader on what is no fund file: the load message at once (a FIFO nobody writes to would block an
// ordinary open), the file in memory and its name as they were.
TEST_F(FundsTest, OpeningWhatIsNoFileKeepsTheFileInMemory) {
    ScratchFolder scratch;
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    // The last file is one byte longer than FundFileLimit and is given the sample's valid bytes,
    // so that its size is the reason to refuse it.
    const std::string refused[] = {
        scratch.Fifo("FIFO.FND"),
        scratch.Folder("FOLDER.FND"),
        scratch.Sparse("HUGE.FND", FundFileLimit + 1, Bytes(SamplePath).toStdString()),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // No question about unsaved work is queued: nothing was sorted or edited, so FileChanged
        // is off and the load message is the only one.
        seams.ExpectMessage(QStringLiteral("Load File"),
                            QStringLiteral("File not found or wrong format. Check Filename and/or Directory"));
        OpenFile(QString::fromStdString(path));
        EXPECT_EQ(frame->Current(), menu.data());
        EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");
        EXPECT_EQ(state.SummaryNames(0, 1), "Blue Chip Equity Fund");
        EXPECT_EQ(state.CurrentFilePath, "");
    }
}

// Stands in for the records table, which the Display Data command opens after the fund choice.
class TablePage : public Page {
public:
    using Page::Page;
    // Does nothing, as the one test that shows this page ends on it.
    void ExitRequested() override {}
};

TEST_F(FundsTest, DisplayDataChoosesAFundFirst) {
    frame->Register(QString::fromLatin1(WindowName::FundTable),
                    [](AppContext&, QWidget* parent) -> Page* { return new TablePage(parent); });
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Display->isEnabled());
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No Records in Memory"));
    AccessKey('D');
    OpenFile(SamplePath);

    // Cancel: the menu stays.
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        // A failed ASSERT in here leaves only this function, not the test around it.
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->windowTitle().toStdString(), "Select Fund to Display");
        ASSERT_EQ(choose->Fund->count(), 4);
        EXPECT_EQ(choose->Fund->item(2)->text().toStdString(), "Growth, Income & Value Fund");
        EXPECT_EQ(choose->Fund->currentRow(), 0);
        PressAccessKey(choose->Fund, 'C');
    });
    AccessKey('D');
    // Zero means that no fund is selected, since funds count from 1.
    EXPECT_EQ(state.SelectedFund, 0);
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(frame->Current(), menu.data());

    // A fund chosen with Down and Enter opens the table, which then fills itself.
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        // The list starts on row 0, so one Down reaches row 1, and SelectedFund becomes row + 1 =
        // 2.
        QTest::keyClick(choose->Fund, Qt::Key_Down);
        QTest::keyClick(choose->Fund, Qt::Key_Return);
    });
    AccessKey('D');
    EXPECT_EQ(state.SelectedFund, 2);
    EXPECT_EQ(state.Mode, FundMode::TableFromDisplay);
    // TablePage has no Q_OBJECT macro, so qobject_cast cannot tell it from other pages and
    // dynamic_cast is needed.
    EXPECT_NE(dynamic_cast<TablePage*>(frame->Current()), nullptr);
}

TEST_F(FundsTest, AllRecordsChoiceAnswers31) {
    // With no rows the list stays empty, yet All Records must still answer 31, as the choice does
    // not depend on a selected line.
    state.RowCount = 0;
    FundChoose dialog(state, frame.get());
    dialog.show();
    EXPECT_EQ(dialog.Fund->count(), 0);
    Press(dialog.AllRec);
    EXPECT_EQ(state.SelectedFund, 31);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace purselane::testing
