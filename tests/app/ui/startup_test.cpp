#include "app/ui/startup.h"

#include "app/ui/menu_main.h"
#include "app/ui/settings_location.h"
#include "support/ui_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace purselane::testing {
namespace {

// Start-up on a fresh state (every number 0, every text empty) with the settings file in a temporary folder.
class StartUpTest : public UiTest {
protected:
    StartUpTest() {
        state.CurrencySymbol.clear();
        state.LinesPerPage = 0;
        state.FirstPaymentDate = 0;
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Personal.psl")); }
    void WriteSettingsBytes(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(StartUpTest, WithoutASettingsFileTheMenuShowsNoName) {
    const QPointer<MenuMain> menu = StartUp(*context, *frame, SettingsPath());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->Current(), menu);
    EXPECT_FALSE(menu->MyName->isVisibleTo(menu));
    EXPECT_EQ(state.CurrencySymbol, "$");
    EXPECT_EQ(state.LinesPerPage, 53);
    EXPECT_EQ(state.FirstPaymentDate, seams.today);
    EXPECT_EQ(menu->SettingsPath(), SettingsPath());
}

TEST_F(StartUpTest, TheProgramWindowShowsTheProgramIcon) {
    StartUp(*context, *frame, SettingsPath());
    const QImage icon = frame->windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    // The gold coin in the middle, not an empty or a generic picture.
    EXPECT_EQ(icon.pixelColor(16, 6), QColor(255, 204, 0));
}

TEST_F(StartUpTest, ANameInTheFileShowsOnTheMenu) {
    WriteSettingsBytes("\"DM\",2,\"Home Office\"\r\n");
    const QPointer<MenuMain> menu = StartUp(*context, *frame, SettingsPath());
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
    EXPECT_EQ(menu->MyName->text().toStdString(), "Home Office");
    EXPECT_EQ(state.CurrencySymbol, "DM");
    EXPECT_EQ(state.PrinterFontChoice, FontChoice::Courier11);
}

TEST_F(StartUpTest, ADamagedFileKeepsTheSymbolAndHidesTheName) {
    WriteSettingsBytes("\"DM\",x,\"Home Office\"\r\n");
    const QPointer<MenuMain> menu = StartUp(*context, *frame, SettingsPath());
    EXPECT_FALSE(menu->MyName->isVisibleTo(menu));
    EXPECT_EQ(state.CurrencySymbol, "DM");
    EXPECT_EQ(state.PrinterFontChoice, FontChoice::Standard);
    EXPECT_EQ(state.UserName, "");
    EXPECT_EQ(state.LinesPerPage, 53);
}

// The file is Windows-1252, as the record files are.
TEST_F(StartUpTest, TheFileIsReadInWindows1252) {
    WriteSettingsBytes("\"\xA3\",1,\"M\xFC"
                       "ller\"\r\n");
    const QPointer<MenuMain> menu = StartUp(*context, *frame, SettingsPath());
    EXPECT_TRUE(menu->MyName->isVisibleTo(menu));
    EXPECT_EQ(menu->MyName->text().toStdString(), "Müller");
    EXPECT_EQ(state.CurrencySymbol, "£");
}

// A FIFO nobody writes to in the settings file's place: an ordinary open would wait for ever; the program
// starts at once with the defaults.
TEST_F(StartUpTest, AFifoInTheSettingsPlaceGivesTheDefaults) {
    ASSERT_EQ(::mkfifo(SettingsPath().toLocal8Bit().constData(), 0644), 0);
    const QPointer<MenuMain> menu = StartUp(*context, *frame, SettingsPath());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->MyName->isVisibleTo(menu));
    EXPECT_EQ(state.CurrencySymbol, "$");
    EXPECT_EQ(state.LinesPerPage, 53);
}

// Each user reads and writes a file of their own; one beside the program only gives a new user their
// starting values and is never written.
TEST_F(StartUpTest, EachUserHasTheirOwnSettingsAndTheProgramFolderOnlySeedsThem) {
    QTemporaryDir programFolder;
    const QString starting = QDir(programFolder.path()).filePath(QStringLiteral("Personal.psl"));
    {
        QFile file(starting);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"DM\",2,\"Shared\"\r\n");
    }
    // A first user without a file starts from the values beside the program.
    MenuMain* menu = StartUp(*context, *frame, SettingsPath(), starting);
    EXPECT_EQ(state.UserName, "Shared");
    EXPECT_EQ(menu->SettingsPath(), SettingsPath());
    // Once a user has a file, theirs is read, not the one beside the program.
    WriteSettingsBytes("\"$\",0,\"Anna\"\r\n");
    EXPECT_EQ(SettingsReadPath(SettingsPath(), starting), SettingsPath());
    // A second user, with a configuration folder of their own, still starts from the shared values.
    QTemporaryDir secondUser;
    const QString second = QDir(secondUser.path()).filePath(QStringLiteral("Personal.psl"));
    EXPECT_EQ(SettingsReadPath(second, starting), starting);
    EXPECT_EQ(SettingsReadPath(second, QString()), second);
}

TEST_F(StartUpTest, TheSettingsFolderIsMadeWhenTheFileIsFirstSaved) {
    const QString config = folder.filePath(QStringLiteral("config/Purselane"));
    EXPECT_EQ(MakeSettingsFolder(QDir(config).filePath(QStringLiteral("Personal.psl"))), std::error_code());
    EXPECT_TRUE(QFileInfo(config).isDir());
}

// The cent rule is read from its file beside the user's settings: on only when the file says so.
TEST_F(StartUpTest, TheCentRuleComesFromItsOwnFile) {
    const struct {
        const char* bytes; // nullptr: no file
        Integer rule;
    } cases[] = {
        {"# Purselane rounding\ncents=on\n", Flag::On},
        {"# Purselane rounding\ncents=off\n", Flag::Off},
        {"cents=on\ncents=on\n", Flag::Off},
        {"\x89PNG\r\n", Flag::Off},
        {nullptr, Flag::Off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes != nullptr ? c.bytes : "no file");
        const QString path = folder.filePath(QStringLiteral("Rounding.txt"));
        QFile::remove(path);
        if (c.bytes != nullptr) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        state.CentRounding = c.rule == Flag::On ? Flag::Off : Flag::On;
        ASSERT_NE(StartUp(*context, *frame, SettingsPath()), nullptr);
        EXPECT_EQ(state.CentRounding, c.rule);
        frame->Unload(QStringLiteral("MenuMain"));
    }
}

} // namespace
} // namespace purselane::testing
