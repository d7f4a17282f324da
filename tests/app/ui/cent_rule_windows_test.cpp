// The cent rule as a user turns it on: ticked in the settings dialog, it applies to every calculator window.
// Each window then prints what purselane-calc --cents prints for the same entries, and a grid copied into a
// spreadsheet adds up to its totals.

#include "app/ui/change_fnt.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "support/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

class CentRuleWindows : public WindowTest {
protected:
    // The menu's button opens the settings; Alt+R ticks the rule, and the dialog is left.
    void TurnOnTheCentRule() {
        QPointer<MenuMain> menu = ShowWindow<MenuMain>(QStringLiteral("MenuMain"));
        ASSERT_NE(menu, nullptr);
        menu->SetSettingsPath(folder.filePath(QStringLiteral("Personal.psl")));
        OnDialog("ChangeFnt", [](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
            QTRY_VERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("CentRounding"))->isChecked());
            QTest::mouseClick(qobject_cast<ChangeFnt*>(&dialog)->ExitFonts, Qt::LeftButton);
        });
        Press(menu->InitCurrFont);
        ASSERT_EQ(state.CentRounding, Flag::On);
    }

    // What purselane-calc writes for these arguments; a failure of the test when it does not run.
    static std::string Calc(const QStringList& args) {
        QProcess calc;
        calc.start(QStringLiteral(PURSELANE_BINARY_DIR "/purselane-calc"), args);
        EXPECT_TRUE(calc.waitForFinished(30000)) << calc.errorString().toStdString();
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        return calc.readAllStandardOutput().toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(CentRuleWindows, EveryWindowPrintsWhatTheCommandLinePrints) {
    TurnOnTheCentRule();
    const struct {
        const char* name;
        Qt::Key menuKey;
        std::function<void(QWidget&)> choose; // what the user picks before Calculate
        QStringList args;                     // the same entries on the command line
    } cases[] = {
        {"mortgage", Qt::Key_M, {}, {QStringLiteral("mortgage")}},
        {"mortgage, every payment",
         Qt::Key_M,
         [](QWidget& w) { QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton); },
         {QStringLiteral("mortgage"), QStringLiteral("--display"), QStringLiteral("all")}},
        {"loan", Qt::Key_P, {}, {QStringLiteral("mortgage"), QStringLiteral("--loan")}},
        {"savings plan", Qt::Key_S, {}, {QStringLiteral("savings")}},
        {"savings comparison",
         Qt::Key_V,
         {},
         {QStringLiteral("savings"), QStringLiteral("--compare"), QStringLiteral("--line"),
          QStringLiteral("0,1000,0,20,0,25")}},
        {"401(k)", Qt::Key_4, {}, {QStringLiteral("plan401k")}},
        {"retirement, percentage", Qt::Key_R, {}, {QStringLiteral("retirement")}},
        {"retirement, fixed amount",
         Qt::Key_R,
         [](QWidget& w) { QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("Option2")), Qt::LeftButton); },
         {QStringLiteral("retirement"), QStringLiteral("--choice"), QStringLiteral("fixed")}},
        {"capital required", Qt::Key_C, {}, {QStringLiteral("capital")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> w = OpenFromMenu<QWidget>(c.menuKey);
        ASSERT_NE(w, nullptr);
        if (c.choose) {
            c.choose(*w);
        }
        AccessKey(Qt::Key_C);
        AnswerHeader(QStringLiteral("Statement check"));
        const std::size_t printed = seams.printed.size();
        AccessKey(Qt::Key_P);
        ASSERT_EQ(seams.printed.size(), printed + 1);
        const std::string window = seams.printed.back().ToText();
        EXPECT_NE(window.find("Amounts rounded to the cent each period."), std::string::npos);
        EXPECT_EQ(window, Calc(c.args + QStringList{QStringLiteral("--cents"), QStringLiteral("--header"),
                                                    QStringLiteral("Statement check")}));
        AccessKey(Qt::Key_X);
    }
}

// The every-payment table copied with Ctrl+A, Ctrl+C: in the spreadsheet each payment's interest and principal
// make the payment (all but the last), and each column adds up to the total under it.
TEST_F(CentRuleWindows, ACopiedTableFootsInASpreadsheet) {
    TurnOnTheCentRule();
    QPointer<QWidget> w = OpenFromMenu<QWidget>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::LeftButton);
    AccessKey(Qt::Key_C);
    Grid* grid = w->findChild<Grid*>(QStringLiteral("MGrid"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QStringList records = QString::fromUtf8(data->data(QStringLiteral("text/csv"))).split(QStringLiteral("\r\n"));
    const auto cents = [](const QString& field) { return std::llround(field.toDouble() * 100); };
    // Payment No., Year, Interest, Principal, Balance, Cumulative Interest, Cumulative Principal.
    std::vector<QStringList> rows;
    QStringList totals;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList fields = records[i].split(QLatin1Char(','));
        if (fields.size() == 7 && fields[0] == QLatin1String("Total:")) {
            totals = fields;
        } else if (fields.size() == 7 && !fields[0].isEmpty()) {
            rows.push_back(fields);
        }
    }
    ASSERT_EQ(rows.size(), 300U);
    ASSERT_FALSE(totals.isEmpty());
    const long long payment = 91753;
    long long interest = 0;
    long long principal = 0;
    long long balance = 10000000;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r + 1 < rows.size()) {
            ASSERT_EQ(cents(rows[r][2]) + cents(rows[r][3]), payment) << r + 1;
        }
        ASSERT_EQ(balance - cents(rows[r][3]), cents(rows[r][4])) << r + 1;
        balance = cents(rows[r][4]);
        interest += cents(rows[r][2]);
        principal += cents(rows[r][3]);
    }
    EXPECT_EQ(interest, cents(totals[5]));
    EXPECT_EQ(principal, cents(totals[6]));
    EXPECT_EQ(balance, cents(totals[4]));
}

} // namespace
} // namespace purselane::testing
