#include "app/core/file_dialogs.h"
#include "app/core/window_names.h"
#include "app/ui/desktop_seams.h"
#include "app/ui/file_dir.h"
#include "app/ui/ui_style.h"
#include "app/ui/value_input_dialog.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QDir>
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
    EXPECT_EQ(DefaultSuffixOf(QStringLiteral("Investment Manager Database (*.fnd *.FND)")).toStdString(), "fnd");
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
