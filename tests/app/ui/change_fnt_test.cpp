/*
 * Works the settings dialog with clicks, keys and pastes, then compares the shared state, the name
 * on the menu and the exact bytes written. RunDialog registers the steps and presses the menu's
 * button; the steps act on the open dialog, and the checks after it see what leaving has stored.
 * The settings line holds the currency symbol, the number of the printer font and the user's name,
 * with both texts in double quotes and CR LF at the end. The cent rule is kept apart, in
 * Rounding.txt in the same folder.
 */
#include "app/ui/change_fnt.h"

#include "app/ui/menu_main.h"
#include "app/ui/ui_style.h"
#include "support/ordinary_user.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

namespace purselane::testing {
namespace {

// The settings dialog opened from the menu, writing its file into a temporary folder.
class ChangeFntTest : public UiTest {
protected:
    // The path is redirected before a dialog can open, so leaving one writes into the temporary
    // folder. The window is made active because the tests depend on keyboard focus.
    void SetUp() override {
        menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
        menu->SetSettingsPath(SettingsPath());
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Personal.psl")); }
    // A missing or unreadable file gives "(no file)", which cannot be mistaken for an empty one.
    QByteArray SettingsBytes() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // Opens the dialog from the menu and runs steps on it; the steps end by leaving it.
    void RunDialog(const std::function<void(ChangeFnt&)>& steps) {
        // Must come before the press below, which opens the dialog. The lambda captures by
        // reference, which holds because the press happens before RunDialog returns.
        seams.ExpectDialog(QStringLiteral("ChangeFnt"), [&](QDialog& dialog) {
            auto* changeFnt = qobject_cast<ChangeFnt*>(&dialog);
            ASSERT_NE(changeFnt, nullptr);
            // Focus moves and typed keys need the dialog, not the menu's window, to be the active
            // one.
            QApplication::setActiveWindow(changeFnt);
            ASSERT_TRUE(QTest::qWaitForWindowActive(changeFnt));
            steps(*changeFnt);
            // A failed ASSERT inside steps returns from steps alone, so the dialog may still be
            // open here.
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        Press(menu->InitCurrFont);
    }
    // The usual way out; one test leaves with Enter on the same button and one by closing the
    // dialog.
    static void Leave(ChangeFnt& dialog) { QTest::mouseClick(dialog.ExitFonts, Qt::LeftButton); }

    // New for each test and deleted with it, so no test finds a settings file left by another.
    QTemporaryDir folder;
    QPointer<MenuMain> menu;
};

TEST_F(ChangeFntTest, OpensWithTheCurrentSettings) {
    // Set in the shared state, not in a file: that is where the dialog takes what it shows.
    state.PrinterFontChoice = FontChoice::Courier11;
    state.CurrencySymbol = "kr";
    state.UserName = "Home";
    RunDialog([&](ChangeFnt& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Personalize");
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.size(), QSize(Twips(3750), Twips(4875)));
        // Placed by its inside, as the program's window is.
        EXPECT_EQ(dialog.geometry().topLeft(), QPoint(Twips(2880), Twips(1215)));
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("PtrFt2"))->isChecked());
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("PtrFt1"))->text().toStdString(),
                  "Courier New 10 point font");
        EXPECT_EQ(dialog.Label2->text().toStdString(), "  Change Currency Symbol.");
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "kr");
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Home");
        Leave(dialog);
    });
    // Leaving without a change still writes the line; the 2 stands for Courier11.
    EXPECT_EQ(SettingsBytes().toStdString(), "\"kr\",2,\"Home\"\r\n");
}

TEST_F(ChangeFntTest, LeavingWritesTheSettingsLine) {
    RunDialog([&](ChangeFnt& dialog) {
        // The button's index, the font choice and the number in the file agree: button 2 sets
        // Courier11 and is written as 2.
        QTest::mouseClick(dialog.PtrFt[2], Qt::LeftButton);
        EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier11) << "at once";
        QTest::mouseClick(dialog.InCurrency, Qt::LeftButton);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "") << "a click empties the symbol";
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("DM"));
        // Enter walks through the dialog: from the symbol to the name, from there to the exit
        // button, and on that button it leaves.
        QTest::keyClick(dialog.InCurrency, Qt::Key_Return);
        EXPECT_TRUE(dialog.InMyName->hasFocus());
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Home Office"));
        QTest::keyClick(dialog.InMyName, Qt::Key_Return);
        EXPECT_TRUE(dialog.ExitFonts->hasFocus());
        QTest::keyClick(dialog.ExitFonts, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(SettingsBytes().toStdString(), "\"DM\",2,\"Home Office\"\r\n");
    EXPECT_EQ(state.CurrencySymbol, "DM");
    EXPECT_EQ(state.UserName, "Home Office");
    EXPECT_EQ(menu->MyName->text().toStdString(), "Home Office");
    // Asks whether the label would show with the menu, whatever the state of the windows around
    // it.
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

TEST_F(ChangeFntTest, ASingleCharacterSymbolShowsRightJustifiedAndIsStoredWithoutTheBlank) {
    RunDialog([&](ChangeFnt& dialog) {
        // Focus is given without a click, because a click would empty the symbol before the first
        // key could.
        dialog.InCurrency->setFocus();
        // The first key empties the field.
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("E"));
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "E");
        EXPECT_EQ(state.FieldDirty, Flag::On);
        // Tab commits the field. The blank put in front is for display alone: the field shows " E"
        // while the state and the file get "E".
        QTest::keyClick(dialog.InCurrency, Qt::Key_Tab);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), " E");
        EXPECT_EQ(state.FieldDirty, Flag::Off);
        Leave(dialog);
    });
    EXPECT_EQ(state.CurrencySymbol, "E");
    EXPECT_EQ(SettingsBytes().toStdString(), "\"E\",0,\"\"\r\n");
}

// Delete, like Backspace and every character, is a key that changes the text: as the first key it replaces the
// symbol shown, as it does in every other field of the program.
TEST_F(ChangeFntTest, DeleteAsTheFirstKeyEmptiesTheSymbol) {
    RunDialog([&](ChangeFnt& dialog) {
        dialog.InCurrency->setFocus();
        // Delete removes what is to the right of the cursor, so from the front it has something to
        // act on.
        dialog.InCurrency->setCursorPosition(0);
        QTest::keyClick(dialog.InCurrency, Qt::Key_Delete);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "");
        EXPECT_EQ(state.FieldDirty, Flag::On);
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("E"));
        Leave(dialog);
    });
    EXPECT_EQ(state.CurrencySymbol, "E");
}

// An empty symbol is a valid choice and is not replaced by the "$" that the settings start with.
TEST_F(ChangeFntTest, AnEmptiedSymbolIsKeptEmpty) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InCurrency, Qt::LeftButton);
        Leave(dialog);
    });
    EXPECT_EQ(state.CurrencySymbol, "");
    EXPECT_EQ(SettingsBytes().toStdString(), "\"\",0,\"\"\r\n");
}

// A paste keeps what the field takes by key and drops the double quote, as typing does; the field's length then
// holds for the result.
TEST_F(ChangeFntTest, DropsTheDoubleQuoteByKeyAndOnPaste) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
        // The settings line encloses the name in double quotes, so a quote within the name would
        // look like its end.
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Jo \"Jo\""));
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo");
        QApplication::clipboard()->setText(QStringLiteral(" \"Smith\""));
        QTest::keyClick(dialog.InMyName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo Smith");
        // A paste of nothing but a quote leaves the text as it was.
        QApplication::clipboard()->setText(QStringLiteral("\""));
        QTest::keyClick(dialog.InMyName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo Smith");

        QTest::mouseClick(dialog.InCurrency, Qt::LeftButton);
        QTest::keyClick(dialog.InCurrency, Qt::Key_QuoteDbl, Qt::ShiftModifier);
        // Three characters are pasted into a field that holds two. The quote goes first and "ab"
        // fits; cutting to two characters first would have left just "a".
        QApplication::clipboard()->setText(QStringLiteral("a\"b"));
        QTest::keyClick(dialog.InCurrency, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "ab");
        // The field is full with "ab", so the "c" is refused and replaces nothing.
        QApplication::clipboard()->setText(QStringLiteral("c"));
        QTest::keyClick(dialog.InCurrency, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "ab");
        // Backspace leaves "a" and one free place. The paste loses its quote, becomes "cd", and
        // only the "c" fits, giving "ac".
        QTest::keyClick(dialog.InCurrency, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("\"cd"));
        QTest::keyClick(dialog.InCurrency, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "ac");
        Leave(dialog);
    });
    EXPECT_EQ(SettingsBytes().toStdString(), "\"ac\",0,\"Jo Jo Smith\"\r\n");
}

TEST_F(ChangeFntTest, ANameOfBlanksShowsTheLabel) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
        QTest::keyClicks(dialog.InMyName, QStringLiteral("   "));
        Leave(dialog);
    });
    // The blanks are kept as typed, unlike the blank in front of a symbol, and a name of blanks
    // counts as a name for the menu's label.
    EXPECT_EQ(state.UserName, "   ");
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

TEST_F(ChangeFntTest, EscapeDoesNotLeaveAndLosesNothing) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Ann"));
        // Escape rejects a plain QDialog; here it must neither close the dialog nor undo the
        // typing.
        QTest::keyClick(dialog.InMyName, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Ann");
        Leave(dialog);
    });
    EXPECT_EQ(state.UserName, "Ann");
}

TEST_F(ChangeFntTest, ClosingFromTheDesktopKeepsTheNameBeingTyped) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Ann"));
        // The name field still has the focus, so closing itself has to commit "Ann" before the
        // line is written.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(state.UserName, "Ann");
    EXPECT_EQ(SettingsBytes().toStdString(), "\"$\",0,\"Ann\"\r\n");
    EXPECT_EQ(menu->MyName->text().toStdString(), "Ann");
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

// Settings that cannot be saved are reported once, with the reason, and still hold for the rest of the run;
// an old file stays as it was. Tried as an ordinary user, for whom permissions hold.
TEST_F(ChangeFntTest, SettingsThatCannotBeSavedAreReportedAndStillHold) {
    const QString base = folder.path();
    // A folder (no bytes) or a file at path, the ordinary user's, with these permissions.
    const auto prepare = [&](const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
        // A null array asks for a folder and an empty one for an empty file: QByteArray() makes
        // the folder itself, while "" makes its parent here and a file of no bytes below.
        QDir().mkpath(bytes.isNull() ? path : QFileInfo(path).absolutePath());
        if (!bytes.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Giving a file to another user takes root's rights. An ASSERT here ends the lambda alone;
        // the case that called it goes on.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), OrdinaryUid(), OrdinaryGid()), 0);
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
    };
    // Read and execute let the user enter and list the folder but create nothing in it.
    const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions readOnlyFile = QFile::ReadOwner | QFile::ReadOther;
    // The temporary folder is open to the ordinary user.
    ASSERT_EQ(::chown(QFile::encodeName(base).constData(), OrdinaryUid(), OrdinaryGid()), 0);
    // The base folder stays writable for its owner, so what stops the saving is what each case
    // prepares below it.
    ASSERT_TRUE(QFile::setPermissions(base, readOnlyFolder | QFile::WriteOwner));
    const struct {
        const char* what;
        // A function, so that each case's files are made when its turn comes in the loop.
        std::function<QString()> setUp; // the settings path
        const char* reason;
        const char* bytesAfter;
    } cases[] = {
        {"a read-only configuration folder without the program's folder",
         [&] {
             // The Purselane folder is missing and would have to be created inside config1, which
             // does not allow it.
             prepare(base + "/config1", QByteArray(), readOnlyFolder);
             return base + "/config1/Purselane/Personal.psl";
         },
         "Permission denied.", "(no file)"},
        {"the program's folder read-only, no file yet",
         [&] {
             // Here the folder exists, so creating the file in it is what fails.
             prepare(base + "/config2/Purselane", QByteArray(), readOnlyFolder);
             return base + "/config2/Purselane/Personal.psl";
         },
         "The folder is read-only.", "(no file)"},
        {"a read-only settings file",
         [&] {
             // The old line uses values the dialog does not hold, so an overwritten file would
             // show.
             prepare(base + "/config3/Personal.psl", "\"DM\",1,\"Old\"\r\n", readOnlyFile);
             return base + "/config3/Personal.psl";
         },
         "The file is read-only.", "\"DM\",1,\"Old\"\r\n"},
        {"a file where the folder should be",
         [&] {
             // config4 is an ordinary file, so nothing can exist at a path below it.
             prepare(base + "/config4", "", readOnlyFile);
             return base + "/config4/Personal.psl";
         },
         "The folder does not exist.", "(no file)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.setUp();
        menu->SetSettingsPath(path);
        // The previous case left Courier12 and "Ann" behind; without this the checks below could
        // pass on old values.
        state.PrinterFontChoice = FontChoice::Standard;
        state.UserName.clear();
        seams.ExpectMessage(QStringLiteral("Personal Settings"),
                            QStringLiteral("Settings could not be saved: %1").arg(QLatin1String(c.reason)));
        RunDialog([&](ChangeFnt& dialog) {
            QTest::mouseClick(dialog.PtrFt[3], Qt::LeftButton);
            QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
            QTest::keyClicks(dialog.InMyName, QStringLiteral("Ann"));
            // Declared just before leaving, so the files are prepared and later read back with the
            // test's own rights while the saving runs with the ordinary user's.
            const ActingAsOrdinaryUser ordinary;
            Leave(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(seams.messages.size(), 1u);
        // Emptied so that the next case again counts from zero.
        seams.messages.clear();
        // The settings hold for the session: the printer font, and the name on the menu.
        EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier12);
        EXPECT_EQ(menu->MyName->text().toStdString(), "Ann");
        EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
        QFile file(path);
        EXPECT_EQ((file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)")).toStdString(),
                  c.bytesAfter);
    }
}

// The cent rule's check box, off by default: its access key (one the dialog uses for nothing else) ticks it,
// and leaving writes it to its own file beside the settings, whose line stays as it was.
TEST_F(ChangeFntTest, TheCentRuleIsTickedByItsAccessKeyAndKeptInItsOwnFile) {
    state.UserName = "Home";
    const QString roundingPath = folder.filePath(QStringLiteral("Rounding.txt"));
    // Opens the file afresh at each call, so it can be compared after each of the two runs.
    const auto roundingBytes = [&] {
        QFile file(roundingPath);
        return (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)")).toStdString();
    };
    RunDialog([&](ChangeFnt& dialog) {
        EXPECT_EQ(dialog.CentRounding->text().toStdString(), "&Round to the cent each period, as a lender does");
        EXPECT_FALSE(dialog.CentRounding->isChecked());
        // Every access key of the dialog is its own.
        QString keys;
        // Collects the letter after the first "&" of each button, check box and radio button in
        // lower case: "&Round" adds an "r". The count below then finds a second button using that
        // letter.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                keys += button->text().at(amp + 1).toLower();
            }
        }
        EXPECT_EQ(keys.count(QLatin1Char('r')), 1) << keys.toStdString();
        // Between the name and the bottom bar, inside the dialog.
        const QRect box = dialog.CentRounding->geometry();
        EXPECT_TRUE(dialog.rect().contains(box));
        EXPECT_FALSE(box.intersects(dialog.Label3->geometry()));
        EXPECT_FALSE(box.intersects(dialog.Label1->geometry()));

        // Sent to the dialog itself, with no field addressed. The tick is polled for because Qt
        // may finish a press by access key on a timer.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(dialog.CentRounding->isChecked());
        EXPECT_EQ(state.CentRounding, Flag::On) << "at once";
        Leave(dialog);
    });
    EXPECT_EQ(roundingBytes(), "# Purselane rounding\ncents=on\n");
    // The rule adds no fourth value, so the settings line keeps its form.
    EXPECT_EQ(SettingsBytes().toStdString(), "\"$\",0,\"Home\"\r\n");

    // Opened again it shows the rule on; a click turns it off, and the file says so.
    RunDialog([&](ChangeFnt& dialog) {
        // The rule set in the first run is carried over by the shared state, and turning it off
        // writes "cents=off" rather than removing the file.
        EXPECT_TRUE(dialog.CentRounding->isChecked());
        QTest::mouseClick(dialog.CentRounding, Qt::LeftButton);
        EXPECT_EQ(state.CentRounding, Flag::Off);
        Leave(dialog);
    });
    EXPECT_EQ(roundingBytes(), "# Purselane rounding\ncents=off\n");
    EXPECT_EQ(SettingsBytes().toStdString(), "\"$\",0,\"Home\"\r\n");
}

// A preference that cannot be written is reported as the settings are, and holds for the run.
TEST_F(ChangeFntTest, ARuleThatCannotBeSavedIsReported) {
    // A folder with the file's name stops the writing even for root, whom permissions do not hold
    // back, so no change of user is needed here.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Rounding.txt")));
    seams.ExpectMessage(QStringLiteral("Personal Settings"),
                        QStringLiteral("Settings could not be saved: A folder has that name."));
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.CentRounding, Qt::LeftButton);
        Leave(dialog);
    });
    EXPECT_EQ(state.CentRounding, Flag::On);
    // The two files are written independently: the settings line is saved although the rule could
    // not be.
    EXPECT_EQ(SettingsBytes().toStdString(), "\"$\",0,\"\"\r\n");
}

} // namespace
} // namespace purselane::testing
