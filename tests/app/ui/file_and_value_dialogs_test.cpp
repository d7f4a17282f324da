#include "app/core/file_dialogs.h"
#include "app/core/window_names.h"
#include "app/ui/desktop_seams.h"
#include "app/ui/documents_folder.h"
#include "app/ui/file_dir.h"
#include "app/ui/ui_style.h"
#include "app/ui/value_input_dialog.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace purselane::testing {
namespace {

using FileDialogTest = UiTest;

TEST_F(FileDialogTest, RunFileDialogAsksWithTheModesFilterAndAnswersThroughTheState) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Funds.FND"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // An open leaves the name of the file in memory: the caller names the new one once it has read it.
    state.Mode = FundMode::Open;
    state.CurrentFileName = "Earlier.FND";
    seams.AnswerOpenFile(existing);
    RunFileDialog(*context);
    EXPECT_EQ(state.CurrentFilePath, S(existing));
    EXPECT_EQ(state.CurrentFileName, "Earlier.FND");
    EXPECT_EQ(state.Mode, FundMode::Open);

    state.Mode = NetWorthMode::Save;
    seams.AnswerSaveFile(dir.filePath(QStringLiteral("New.nwt")));
    RunFileDialog(*context);
    EXPECT_EQ(state.CurrentFileName, "");

    state.Mode = NetWorthMode::Open;
    state.CurrentFileName = "Home.nwt";
    seams.AnswerOpenFile(QString());
    RunFileDialog(*context);
    EXPECT_EQ(state.Mode, FileDialogMode::Cancelled);
    EXPECT_EQ(state.CurrentFilePath, "");

    EXPECT_EQ(seams.fileFilters.join('|').toStdString(),
              "Investment Manager Database (*.fnd *.FND)|Net Worth Database (*.nwt *.NWT)|"
              "Net Worth Database (*.nwt *.NWT)");
    EXPECT_EQ(seams.proposedNames.join('|').toStdString(), "Earlier.FND|Earlier.FND|Home.nwt");
}

// The real dialog: the one filter, the name offered, the suffix added to a name typed without one, and the
// folder it starts in.
TEST(DesktopFileDialog, SavesWithTheSuffixAndOpensInTheSamplesFolder) {
    QTemporaryDir samples;
    QTemporaryDir elsewhere;
    QFile sample(QDir(samples.path()).filePath(QStringLiteral("DtaSampl.FND")));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.close();
    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString(), samples.path());
    QStringList filters;
    QString startFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        startFolder = dialog->directory().absolutePath();
        dialog->setDirectory(elsewhere.path());
        dialog->selectFile(QStringLiteral("Home"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString saved = seams.SaveFileName(QStringLiteral("Net Worth Database (*.nwt *.NWT)"), QString());
    EXPECT_EQ(saved, QDir(elsewhere.path()).filePath(QStringLiteral("Home.nwt")));
    EXPECT_EQ(filters.join('|').toStdString(), "Net Worth Database (*.nwt *.NWT)");
    EXPECT_NE(startFolder, QDir(samples.path()).absolutePath()); // saving starts in the documents folder

    // Opening starts in the folder of the last file of that kind; a first open in the samples folder.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(seams.OpenFileName(QStringLiteral("Net Worth Database (*.nwt *.NWT)"), QStringLiteral("Home.nwt")),
              QString());
    EXPECT_EQ(startFolder, QDir(elsewhere.path()).absolutePath());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    seams.OpenFileName(QStringLiteral("Investment Manager Database (*.fnd *.FND)"), QString());
    EXPECT_EQ(startFolder, QDir(samples.path()).absolutePath());
    // A kind the samples folder holds none of opens first in the documents folder.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    seams.OpenFileName(QStringLiteral("Purselane scenario (*.purselane)"), QString());
    EXPECT_EQ(startFolder, QDir(DocumentsFolder()).absolutePath());
    EXPECT_EQ(DefaultSuffixOf(QStringLiteral("Investment Manager Database (*.fnd *.FND)")).toStdString(), "fnd");
}

// A table's save asks before it replaces a file through the message seam, so its dialog does not ask as well;
// the record keepers' dialogs still ask.
TEST(DesktopFileDialog, OnlyATablesSaveLeavesTheReplaceQuestionToTheCaller) {
    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString());
    const struct {
        const char* filter;
        bool dialogAsks;
    } cases[] = {{"CSV File (*.csv *.CSV)", false}, {"Net Worth Database (*.nwt *.NWT)", true}};
    for (const auto& c : cases) {
        bool asks = !c.dialogAsks;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        seams.SaveFileName(QString::fromLatin1(c.filter), QString());
        EXPECT_EQ(asks, c.dialogAsks) << c.filter;
    }
}

// The value dialog's controls, by the form's names.
struct ValueDialog {
    QLabel* prompt;
    QLineEdit* value;
    QPushButton* cancel;
    QPushButton* ok;
};

ValueDialog Controls(QDialog& dialog) {
    EXPECT_NE(qobject_cast<ValueInputDialog*>(&dialog), nullptr);
    ValueDialog d{dialog.findChild<QLabel*>("Label1"), dialog.findChild<QLineEdit*>("CurVal"),
                  dialog.findChild<QPushButton*>("NoAccept"), dialog.findChild<QPushButton*>("Accept")};
    EXPECT_TRUE(d.prompt && d.value && d.cancel && d.ok);
    return d;
}

// The real dialog offers the last five files of its kind that still exist: their folders as its recent places
// (the last entry is listed first), the files in its "Recent files" list, where choosing one selects it. A
// file chosen becomes the most recent, for the next run too.
TEST(DesktopFileDialog, OffersTheLastFiveFilesOfItsKind) {
    QTemporaryDir dir;
    const auto make = [&](const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        return path;
    };
    const QString recentPath = dir.filePath(QStringLiteral("config/Recent.txt"));
    // The settings beside the list are never touched.
    const QString settings = make(QStringLiteral("config/Personal.psl"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"DM\",2,\"Home Office\"\r\n");
    }
    const QString netWorth = QStringLiteral("Net Worth Database (*.nwt *.NWT)");
    {
        QWidget frame;
        DesktopSeams earlier(&frame, QString(), QString(), recentPath);
        for (const char* name : {"a/1.nwt", "a/2.nwt", "b/3.NWT", "a/4.nwt", "b/Gone.nwt", "a/5.nwt", "b/6.nwt"}) {
            earlier.FileUsed(QStringLiteral("nwt"), make(QLatin1String(name)));
        }
        earlier.FileUsed(QStringLiteral("fnd"), make(QStringLiteral("f/Savings.fnd")));
    }
    QFile::remove(dir.filePath(QStringLiteral("b/Gone.nwt")));

    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString(), QString(), recentPath);
    QStringList history;
    QStringList offered;
    QString startFolder;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        history = dialog->history();
        startFolder = dialog->directory().absolutePath();
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("RecentFiles"));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            offered << list->itemText(i);
        }
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("RecentFilesLabel"))->text().toStdString(),
                  "&Recent files:");
        // The second file of the list, chosen with the keyboard, is the one the dialog opens.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString chosen = seams.OpenFileName(netWorth, QString());
    const QString a = QDir(dir.filePath(QStringLiteral("a"))).absolutePath();
    const QString b = QDir(dir.filePath(QStringLiteral("b"))).absolutePath();
    EXPECT_EQ(chosen, QDir(a).filePath(QStringLiteral("5.nwt")));
    EXPECT_EQ(history, (QStringList{a, b}));
    // Five files were used since 2.nwt; one of them is gone, and is not offered.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("6.nwt   (%1)").arg(b), QStringLiteral("5.nwt   (%1)").arg(a),
                                    QStringLiteral("4.nwt   (%1)").arg(a), QStringLiteral("3.NWT   (%1)").arg(b)}));
    // Before any dialog of the kind this run, it starts where the most recent file is.
    EXPECT_EQ(startFolder, b);

    // The file chosen is now the most recent; the save dialog offers the list too, and the fund dialogs their own.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("RecentFiles"));
        ASSERT_NE(list, nullptr);
        offered.clear();
        for (int i = 0; i < list->count(); ++i) {
            offered << list->itemText(i);
        }
        dialog->reject();
    });
    EXPECT_EQ(seams.SaveFileName(netWorth, QString()), QString());
    EXPECT_EQ(offered.first(), QStringLiteral("5.nwt   (%1)").arg(a));
    EXPECT_EQ(offered.size(), 4);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("RecentFiles"));
        ASSERT_NE(list, nullptr);
        offered = QStringList{list->itemText(0)};
        EXPECT_EQ(list->count(), 1);
        dialog->reject();
    });
    seams.OpenFileName(QStringLiteral("Investment Manager Database (*.fnd *.FND)"), QString());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Savings.fnd   (%1)").arg(QDir(dir.filePath("f")).absolutePath())});

    QFile kept(settings);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), "\"DM\",2,\"Home Office\"\r\n");
    QFile file(recentPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("# Purselane recent files\n"
                             "nwt %1/5.nwt\nfnd %3/Savings.fnd\nnwt %2/6.nwt\nnwt %2/Gone.nwt\nnwt %1/4.nwt\n"
                             "nwt %2/3.NWT\n")
                  .arg(a, b, QDir(dir.filePath("f")).absolutePath()));
}

using ValueDialogTest = UiTest;

TEST_F(ValueDialogTest, PricePromptTakesDecimalsOnlyAndAnswersOkOrCancel) {
    seams.ExpectDialog(QStringLiteral("FundCurValInput"), [](QDialog& dialog) {
        const ValueDialog d = Controls(dialog);
        ASSERT_NE(d.ok, nullptr);
        EXPECT_EQ(d.prompt->text().toStdString(), "   Current Price per         Share");
        EXPECT_EQ(d.cancel->text().toStdString(), "&Cancel");
        EXPECT_EQ(d.ok->text().toStdString(), "&OK");
        QTest::keyClicks(d.value, QStringLiteral("1a2.5-"));
        EXPECT_EQ(d.value->text().toStdString(), "12.5");
        QTest::keyClick(d.value, Qt::Key_Backspace);
        // A pasted text with a letter is refused as a whole.
        d.value->insert(QStringLiteral("7x"));
        EXPECT_EQ(d.value->text().toStdString(), "12.");
        QTest::mouseClick(d.ok, Qt::LeftButton);
    });
    EXPECT_EQ(AskValue(*context, Q(PricePrompt)), QStringLiteral("12."));
    EXPECT_EQ(seams.beeps, 2);

    seams.ExpectDialog(QStringLiteral("FundCurValInput"), [](QDialog& dialog) {
        const ValueDialog d = Controls(dialog);
        ASSERT_NE(d.value, nullptr);
        EXPECT_EQ(d.value->text().toStdString(), "");
        QTest::keyClicks(d.value, QStringLiteral("3"));
        QTest::keyClick(d.value, Qt::Key_Escape);
    });
    EXPECT_EQ(AskValue(*context, Q(PricePrompt)), std::nullopt);

    // OK with nothing typed is the same as a cancel.
    seams.ExpectDialog(QStringLiteral("FundCurValInput"), [](QDialog& dialog) {
        const ValueDialog d = Controls(dialog);
        ASSERT_NE(d.ok, nullptr);
        QTest::mouseClick(d.ok, Qt::LeftButton);
    });
    EXPECT_EQ(AskValue(*context, Q(PricePrompt)), std::nullopt);
}

// In a comma locale the price is typed or pasted with the user's decimal comma and answered with a point.
TEST_F(ValueDialogTest, APriceTakesTheDecimalCommaOfACommaLocale) {
    seams.decimalSeparator = ',';
    for (const char* pasted : {"", "1.234,5"}) {
        seams.ExpectDialog(QStringLiteral("FundCurValInput"), [pasted](QDialog& dialog) {
            const ValueDialog d = Controls(dialog);
            ASSERT_NE(d.value, nullptr);
            if (*pasted == 0) {
                QTest::keyClicks(d.value, QStringLiteral("20,5"));
            } else {
                d.value->insert(QString::fromLatin1(pasted));
            }
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        EXPECT_EQ(AskValue(*context, Q(PricePrompt)), QString::fromLatin1(*pasted == 0 ? "20.5" : "1234.5"));
    }
    EXPECT_EQ(seams.beeps, 0);
}

} // namespace
} // namespace purselane::testing
