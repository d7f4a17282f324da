#include "app/ui/grid.h"

#include "support/fake_seams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// A grid in a window of its own, captioned as a window of the program, with the seams of a test.
class GridExportTest : public ::testing::Test {
protected:
    GridExportTest() {
        window.setWindowTitle(QStringLiteral("Mortgage Tables"));
        window.resize(500, 300);
        grid = new Grid(&window);
        grid->resize(500, 300);
        grid->SetSeams(seams, symbol);
        grid->SetCols(3);
        grid->SetRows(6);
        const QStringList rows[] = {
            {QStringLiteral("  Payment   No.  Year"), QStringLiteral("Interest  Paid"), QStringLiteral("Balance")},
            {QStringLiteral("   1     1"), QStringLiteral("  $843.75"), QStringLiteral("  $99,926.22")},
            {QStringLiteral("  12     1"), QStringLiteral("$-1,234.50"), QStringLiteral("  .50")},
            {QString(), QString(), QString()},
            {QStringLiteral("Total:"), QStringLiteral("12.50%"), QStringLiteral("250000,50")},
        };
        for (int r = 0; r < 5; ++r) {
            grid->SetRowTexts(r, rows[r]);
        }
        grid->SetCopySplit(0, {QStringLiteral("Payment No."), QStringLiteral("Year")});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
    }
    ~GridExportTest() override {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ADD_FAILURE() << "A menu was left open";
            popup->close();
        }
        seams.CheckAllAnswered();
    }

    // The menu that came up, once it is up.
    static QMenu* OpenMenu() {
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // The items the menu shows, "-" for a line between them.
    static std::vector<std::string> Items(const QMenu* menu) {
        std::vector<std::string> items;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible()) {
                items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            }
        }
        return items;
    }
    // A right-click at a point of a control, through the window as the desktop delivers it (only that way does
    // it ask for a context menu).
    void RightClick(QWidget* control, const QPoint& at) {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, control->mapTo(&window, at));
    }
    void RightClickCell(int row, int col) {
        RightClick(grid->viewport(), grid->visualRect(grid->model()->index(row - 1, col)).center());
    }
    // The menu opened from the keyboard, the item chosen with the arrow keys and Enter.
    void Choose(int item) {
        QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        for (int k = 0; k < item; ++k) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    static QString ClipboardText() { return QApplication::clipboard()->mimeData()->text(); }
    static QString ClipboardCsv() {
        return QString::fromUtf8(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv")));
    }
    static std::string FileBytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

    FakeSeams seams;
    const std::string symbol = "$";
    QWidget window;
    Grid* grid = nullptr;
};

const std::string TableCsv = "Payment No.,Year,Interest Paid,Balance\r\n"
                             "1,1,843.75,99926.22\r\n"
                             "12,1,-1234.50,0.50\r\n"
                             "Total:,,12.50,\"250000,50\"\r\n";

// Right-click, the context-menu key and Shift+F10 open the same menu; from the keyboard its first item is
// active, so Enter chooses it.
TEST_F(GridExportTest, RightClickContextMenuKeyAndShiftF10OpenTheGridsMenu) {
    const struct {
        const char* how;
        std::function<void()> open;
        bool fromKeyboard;
    } openers[] = {
        {"right-click", [this] { RightClickCell(2, 1); }, false},
        {"context-menu key", [this] { QTest::keyClick(grid, Qt::Key_Menu); }, true},
        {"Shift+F10", [this] { QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier); }, true},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.how);
        opener.open();
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "GridMenu");
        EXPECT_EQ(Items(menu), (std::vector<std::string>{"Copy table", "Save table as CSV\u2026"}));
        EXPECT_EQ(menu->activeAction() == menu->actions().constFirst(), opener.fromKeyboard);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    // A right-click on the header row opens it too.
    RightClick(grid->horizontalHeader()->viewport(), QPoint(10, 5));
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->close();
}

// Copy table copies the whole table whatever is selected, as Ctrl+A, Ctrl+C do, and leaves the selection.
TEST_F(GridExportTest, CopyTableCopiesWhatCtrlACtrlCCopyAndKeepsTheSelection) {
    grid->SetSelStartRow(2);
    grid->SetSelEndRow(2);
    grid->SetSelStartCol(1);
    grid->SetSelEndCol(1);
    QApplication::clipboard()->clear();
    Choose(0);
    EXPECT_EQ(ClipboardCsv().toStdString(), TableCsv);
    EXPECT_EQ(ClipboardText(), "Payment No.\tYear\tInterest Paid\tBalance\r\n"
                               "1\t1\t843.75\t99926.22\r\n"
                               "12\t1\t-1234.50\t0.50\r\n"
                               "Total:\t\t12.50\t250000,50\r\n");
    EXPECT_EQ((std::vector{grid->SelStartRow(), grid->SelEndRow(), grid->SelStartCol(), grid->SelEndCol()}),
              (std::vector{2, 2, 1, 1}));
    const QString text = ClipboardText();
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), text);
    EXPECT_EQ(ClipboardCsv().toStdString(), TableCsv);
}

// Where the user's decimal separator is a comma, the plain text a spreadsheet pastes has it in every number (no
// grouping); text/csv keeps the point, as files and the command line do. A text that is no number stays.
TEST_F(GridExportTest, ThePlainTextOfACommaLocaleHasTheCommaAndTheCsvThePoint) {
    seams.decimalSeparator = ',';
    grid->SetSelStartRow(1);
    grid->SetSelEndRow(4);
    grid->SetSelStartCol(0);
    grid->SetSelEndCol(2);
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "Payment No.\tYear\tInterest Paid\tBalance\r\n"
                               "1\t1\t843,75\t99926,22\r\n"
                               "12\t1\t-1234,50\t0,50\r\n"
                               "Total:\t\t12,50\t250000,50\r\n");
    EXPECT_EQ(ClipboardCsv().toStdString(), TableCsv);

    QApplication::clipboard()->clear();
    Choose(0);
    EXPECT_EQ(ClipboardText(), grid->SelectionText());
    EXPECT_EQ(ClipboardCsv().toStdString(), TableCsv);
}

// Save table as CSV: the dialog offers the window's caption and the day, the file holds the table's CSV.
TEST_F(GridExportTest, SaveTableAsCsvWritesTheTablesCsv) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Loan.csv"));
    seams.decimalSeparator = ','; // files keep the point
    seams.AnswerSaveFile(path);
    Choose(1);
    EXPECT_EQ(FileBytes(path), TableCsv);
    EXPECT_EQ(seams.fileFilters.join('|'), "CSV File (*.csv *.CSV)");
    EXPECT_EQ(seams.proposedNames.join('|'), "Mortgage Tables 2027-01-15.csv");
    EXPECT_TRUE(seams.messages.empty());

    // Cancelled: nothing written, nothing asked.
    seams.AnswerSaveFile(QString());
    Choose(1);
    EXPECT_TRUE(seams.messages.empty());
}

// A file that exists is replaced only after a Yes; a No brings the dialog back with the name chosen.
TEST_F(GridExportTest, SavingOverAFileAsksFirst) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Loan.csv"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept\n");
    }
    const QString question = QStringLiteral("\"Loan.csv\" already exists.\r\nDo you want to replace it?");
    seams.AnswerSaveFile(path);
    seams.ExpectMessage(QStringLiteral("Save table as CSV"), question, MessageAnswer::No);
    seams.AnswerSaveFile(QString());
    Choose(1);
    EXPECT_EQ(FileBytes(path), "kept\n");
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(seams.proposedNames.join('|'), "Mortgage Tables 2027-01-15.csv|" + path);

    seams.AnswerSaveFile(path);
    seams.ExpectMessage(QStringLiteral("Save table as CSV"), question, MessageAnswer::Yes);
    Choose(1);
    EXPECT_EQ(FileBytes(path), TableCsv);
}

TEST_F(GridExportTest, ASaveThatFailsSaysWhy) {
    QTemporaryDir folder;
    seams.AnswerSaveFile(QDir(folder.path()).filePath(QStringLiteral("gone/Loan.csv")));
    seams.ExpectMessage(QStringLiteral("Save table as CSV"),
                        QStringLiteral("The table could not be saved as \"Loan.csv\".\r\nThe folder does not exist."));
    Choose(1);
}

// The owner's actions follow the grid's own under a line, and act; a grid without seams offers no save.
TEST_F(GridExportTest, TheOwnersActionsFollowTheGridsOwn) {
    int chosen = 0;
    QAction first(QStringLiteral("Save inputs\u2026"));
    QAction second(QStringLiteral("Open inputs\u2026"));
    QObject::connect(&second, &QAction::triggered, [&chosen] { ++chosen; });
    grid->SetExtraActions({&first, &second});
    Choose(3);
    EXPECT_EQ(chosen, 1);

    Grid bare(&window);
    bare.SetExtraActions({&first});
    bare.show();
    bare.setFocus();
    QTest::keyClick(&bare, Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"Copy table", "-", "Save inputs\u2026"}));
    menu->close();
}

} // namespace
} // namespace purselane::testing
