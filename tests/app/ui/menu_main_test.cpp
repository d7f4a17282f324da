/*
 * Drives the main menu through simulated presses and checks where each button leads: a window, a
 * help document, a message box, the settings dialog or the end of the program. Every test brings
 * the menu up with ShowMenu and then reads the outcome from the inherited frame, state and seams.
 * Whatever the menu is to find, such as registered windows or a user name, is put in place before
 * ShowMenu. Expected messages and dialogs are announced to seams before the press that brings them
 * up.
 */
#include "app/ui/menu_main.h"

#include "app/ui/ui_style.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QDialog>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace purselane::testing {
namespace {

// A stand-in for a window another part of the program provides, to see the menu open it.
class StubWindow : public Page {
public:
    using Page::Page;
    // Does nothing, so the stub stays up until the test unloads it through the frame.
    void ExitRequested() override {}
};

class MenuMainTest : public UiTest {
protected:
    // Shows the menu in the frame and points its settings at a file in the fixture's temporary
    // folder, before a test can press anything. The QPointer turns null if the menu is destroyed,
    // so a stale menu shows up in comparisons.
    QPointer<MenuMain> ShowMenu() {
        QPointer<MenuMain> menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
        menu->SetSettingsPath(folder.filePath(QStringLiteral("Personal.psl")));
        // Access keys reach only the active window.
        frame->activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        Settle();
        return menu;
    }
    // Finds a button by object name, not caption; the result is null if there is none. The test
    // over Buttons checks each name for that, so the other tests use the result directly.
    QPushButton* Button(MenuMain* menu, const char* name) {
        return menu->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed afterwards.
    QTemporaryDir folder;
};

// The & in a caption marks the access key: "Persona&lize Settings" answers to L, which a test
// below presses.
struct ButtonCase {
    const char* name;
    const char* caption;
    const char* window; // nullptr: the button opens no main window
};

// No access key appears twice; Qt treats a shared one as ambiguous and would not press the button.
// Two windows serve two buttons each, so registering SavingsCalc concerns both Savings and
// SavingComp.
const ButtonCase Buttons[] = {
    {"Savings", "Planning your &Savings", "SavingsCalc"},
    {"Plan401K", "Planning your &401(k)", "Plan401KCalc"},
    {"Retirement", "Planning your &Retirement", "RetireCalc"},
    {"SavingComp", "Sa&vings Comparisons", "SavingsCalc"},
    {"HowMuch", "Amount of &Capital Required", "CapitalReqdCalc"},
    {"LoanPmt", "&Payment on a Loan", "MortgageCalc"},
    {"Canadian", "&Mortgages", "MortgageCalc"},
    {"Manager", "&Investment Manager", "FundMenu"},
    {"NetWorth", "&Net Worth", "NetWorthCalc"},
    {"Compound", "&Find Annual Compound Growth", "FindCompoundCalc"},
    {"Getrich", "How to &Get Rich and Stay Rich", nullptr},
    {"HowTo", "&How to Use the Program", nullptr},
    {"About", "&About...", nullptr},
    {"InitCurrFont", "Persona&lize Settings", nullptr},
    {"ExitPurselane", "E&xit Purselane", nullptr},
};

TEST_F(MenuMainTest, OffersOnlyTheWindowsThatExist) {
    const QPointer<MenuMain> menu = ShowMenu();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Purselane Win95");
    EXPECT_EQ(menu->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString(), "Purselane Win95");
    for (const auto& b : Buttons) {
        QPushButton* button = Button(menu, b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text().toStdString(), b.caption);
        // About has no window and must be enabled regardless; Savings must be enabled exactly when
        // SavingsCalc is registered.
        const bool offered = b.window == nullptr || frame->IsRegistered(QString::fromLatin1(b.window));
        EXPECT_EQ(button->isEnabled(), offered) << b.name;
    }
}

// What a press must leave in state.Mode and state.LoanKind, and the window it must open.
struct OpenCase {
    const char* button;
    const char* window;
    int mode;
    int loanKind;
};

TEST_F(MenuMainTest, SetsTheVariablesThenHidesAndOpensTheWindow) {
    const OpenCase cases[] = {
        {"Savings", "SavingsCalc", SavingsMode::Single, 0},
        {"SavingComp", "SavingsCalc", SavingsMode::Comparison, 0},
        {"LoanPmt", "MortgageCalc", NeutralMode, LoanKindCode::Loan},
        {"Canadian", "MortgageCalc", NeutralMode, LoanKindCode::Mortgage},
        {"Plan401K", "Plan401KCalc", NeutralMode, 0},
        {"Manager", "FundMenu", NeutralMode, 0},
        {"Compound", "FindCompoundCalc", NeutralMode, 0},
    };
    for (const auto& c : cases) {
        // Done before the menu is shown, as a button without a registered window is disabled.
        // SavingsCalc and MortgageCalc occur twice in cases and are registered twice, with the
        // same factory.
        frame->Register(QString::fromLatin1(c.window),
                        [](AppContext&, QWidget* parent) -> Page* { return new StubWindow(parent); });
    }
    const QPointer<MenuMain> menu = ShowMenu();
    for (const auto& c : cases) {
        // Without this reset, the LoanKind left by Canadian would still be Mortgage when Plan401K
        // expects 0.
        state.Mode = NeutralMode;
        state.LoanKind = 0; // no variant chosen yet
        QPushButton* button = Button(menu, c.button);
        ASSERT_TRUE(button->isEnabled()) << c.button;
        Press(button);
        EXPECT_EQ(state.Mode, c.mode) << c.button;
        EXPECT_EQ(state.LoanKind, c.loanKind) << c.button;
        ASSERT_NE(frame->Current(), nullptr);
        EXPECT_EQ(frame->Current()->objectName().toStdString(), c.window);
        EXPECT_FALSE(menu->isVisible());
        // The window returns to the menu by unloading itself; the menu was only hidden.
        frame->Unload(QString::fromLatin1(c.window));
        // Must be the same menu object, as the next round looks up its button in it.
        EXPECT_EQ(frame->Show(QStringLiteral("MenuMain")), menu);
    }
}

TEST_F(MenuMainTest, AboutBoxShowsTheVersion) {
    const QPointer<MenuMain> menu = ShowMenu();
    const QString text = QString(17, ' ') + "Purselane Win95 v2.17\r\n" + QString(7, ' ') + QString(35, '_');
    seams.ExpectMessage(QStringLiteral(" Purselane Win95"), text);
    PressAccessKey(menu, 'A');
    // Fatal, because the next lines index the first message.
    ASSERT_EQ(seams.messages.size(), 1U);
    EXPECT_EQ(seams.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(seams.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(frame->Current(), menu) << "the menu stays on screen";
}

TEST_F(MenuMainTest, HelpButtonsAskForTheirDocuments) {
    const QPointer<MenuMain> menu = ShowMenu();
    Press(Button(menu, "Getrich"));
    Press(Button(menu, "HowTo"));
    // The list also fixes the order: one entry per press.
    EXPECT_EQ(seams.helpShown, QStringList({"psldata.grs", "Psluse.hlp"}));
    EXPECT_EQ(frame->Current(), menu);
}

TEST_F(MenuMainTest, ExitEndsTheProgram) {
    const QPointer<MenuMain> menu = ShowMenu();
    Press(Button(menu, "ExitPurselane"));
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MenuMainTest, ClosingTheWindowFromTheDesktopEndsTheProgram) {
    ShowMenu();
    frame->close();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MenuMainTest, NameLabelFollowsTheSettingsDialog) {
    const QPointer<MenuMain> menu = ShowMenu();
    QLabel* name = menu->MyName;
    // isVisibleTo asks whether the label would show if the menu did, so the answer doesn't depend
    // on the menu being on screen.
    EXPECT_FALSE(name->isVisibleTo(menu)) << "no name at start";

    // The handler runs during the press below and captures locals by reference.
    seams.ExpectDialog(QStringLiteral("ChangeFnt"), [&](QDialog& dialog) {
        EXPECT_FALSE(menu->isVisible()) << "the menu hides while the dialog is up";
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("InMyName"));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("Home Office"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(dialog.findChild<QPushButton*>(QStringLiteral("ExitFonts")), Qt::Key_Return);
    });
    Press(menu->InitCurrFont);
    EXPECT_EQ(frame->Current(), menu) << "the menu shows itself again";
    EXPECT_EQ(state.UserName, "Home Office");
    ASSERT_TRUE(name->isVisibleTo(menu));
    EXPECT_EQ(name->text().toStdString(), "Home Office");
    // Only the width follows the name; the position is fixed, given in twips and converted to
    // pixels.
    EXPECT_EQ(name->width(), name->sizeHint().width()) << "fitted to the name";
    EXPECT_EQ(name->x(), Twips(4725));
    EXPECT_EQ(name->y(), Twips(6030));

    seams.ExpectDialog(QStringLiteral("ChangeFnt"), [&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("InMyName"));
        QTest::mouseClick(field, Qt::LeftButton);
        // The field is emptied without Return, so the edit is still open when the dialog is left.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Alt+X presses the exit button, which commits the name being edited first.
        PressAccessKey(&dialog, 'X');
    });
    PressAccessKey(menu, 'L');
    EXPECT_EQ(state.UserName, "");
    EXPECT_FALSE(name->isVisibleTo(menu));
}

TEST_F(MenuMainTest, ALongNameStaysInsideTheWindow) {
    // Wide letters make the name too long for the window, so the label must shorten it.
    state.UserName = std::string(97, 'W');
    const QPointer<MenuMain> menu = ShowMenu();
    menu->ShowUserName(true);
    EXPECT_LE(menu->MyName->geometry().right(), menu->width());
    EXPECT_GE(menu->MyName->x(), 0);
    // U+2026 is the ellipsis that ends a shortened name; the tooltip still holds the whole one.
    EXPECT_TRUE(menu->MyName->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(menu->MyName->toolTip().toStdString(), state.UserName);
}

} // namespace
} // namespace purselane::testing
