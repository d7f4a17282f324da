#include "app/ui/change_fnt.h"

#include "app/ui/menu_main.h"
#include "app/ui/ui_style.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace purselane::testing {
namespace {

// The settings dialog opened from the menu, writing its file into a temporary folder.
class ChangeFntTest : public UiTest {
protected:
    void SetUp() override {
        menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
        menu->SetSettingsPath(SettingsPath());
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Personal.psl")); }
    QByteArray SettingsBytes() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // Opens the dialog from the menu and runs steps on it; the steps end by leaving it.
    void RunDialog(const std::function<void(ChangeFnt&)>& steps) {
        seams.ExpectDialog(QStringLiteral("ChangeFnt"), [&](QDialog& dialog) {
            auto* changeFnt = qobject_cast<ChangeFnt*>(&dialog);
            ASSERT_NE(changeFnt, nullptr);
            QApplication::setActiveWindow(changeFnt);
            ASSERT_TRUE(QTest::qWaitForWindowActive(changeFnt));
            steps(*changeFnt);
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        Press(menu->InitCurrFont);
    }
    static void Leave(ChangeFnt& dialog) { QTest::mouseClick(dialog.ExitFonts, Qt::LeftButton); }

    QTemporaryDir folder;
    QPointer<MenuMain> menu;
};

TEST_F(ChangeFntTest, OpensWithTheCurrentSettings) {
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
    EXPECT_EQ(SettingsBytes().toStdString(), "\"kr\",2,\"Home\"\r\n");
}

TEST_F(ChangeFntTest, LeavingWritesTheSettingsLine) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.PtrFt[2], Qt::LeftButton);
        EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier11) << "at once";
        QTest::mouseClick(dialog.InCurrency, Qt::LeftButton);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "") << "a click empties the symbol";
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("DM"));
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
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

TEST_F(ChangeFntTest, ASingleCharacterSymbolShowsRightJustifiedAndIsStoredWithoutTheBlank) {
    RunDialog([&](ChangeFnt& dialog) {
        dialog.InCurrency->setFocus();
        // The first key empties the field.
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("E"));
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "E");
        EXPECT_EQ(state.FieldDirty, Flag::On);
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
        dialog.InCurrency->setCursorPosition(0);
        QTest::keyClick(dialog.InCurrency, Qt::Key_Delete);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "");
        EXPECT_EQ(state.FieldDirty, Flag::On);
        QTest::keyClicks(dialog.InCurrency, QStringLiteral("E"));
        Leave(dialog);
    });
    EXPECT_EQ(state.CurrencySymbol, "E");
}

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
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Jo \"Jo\""));
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo");
        QApplication::clipboard()->setText(QStringLiteral(" \"Smith\""));
        QTest::keyClick(dialog.InMyName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo Smith");
        QApplication::clipboard()->setText(QStringLiteral("\""));
        QTest::keyClick(dialog.InMyName, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InMyName->text().toStdString(), "Jo Jo Smith");

        QTest::mouseClick(dialog.InCurrency, Qt::LeftButton);
        QTest::keyClick(dialog.InCurrency, Qt::Key_QuoteDbl, Qt::ShiftModifier);
        QApplication::clipboard()->setText(QStringLiteral("a\"b"));
        QTest::keyClick(dialog.InCurrency, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "ab");
        QApplication::clipboard()->setText(QStringLiteral("c"));
        QTest::keyClick(dialog.InCurrency, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.InCurrency->text().toStdString(), "ab");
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
    EXPECT_EQ(state.UserName, "   ");
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

TEST_F(ChangeFntTest, EscapeDoesNotLeaveAndLosesNothing) {
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.InMyName, Qt::LeftButton);
        QTest::keyClicks(dialog.InMyName, QStringLiteral("Ann"));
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
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(state.UserName, "Ann");
    EXPECT_EQ(SettingsBytes().toStdString(), "\"$\",0,\"Ann\"\r\n");
    EXPECT_EQ(menu->MyName->text().toStdString(), "Ann");
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
}

TEST_F(ChangeFntTest, AFailedWriteIsSilentAndTheSettingsStillHold) {
    // A folder standing where the file's folder should be cannot be made.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    menu->SetSettingsPath(folder.filePath(QStringLiteral("blocked/Personal.psl")));
    RunDialog([&](ChangeFnt& dialog) {
        QTest::mouseClick(dialog.PtrFt[3], Qt::LeftButton);
        Leave(dialog);
    });
    EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier12);
    EXPECT_TRUE(seams.messages.empty());
}

} // namespace
} // namespace purselane::testing
