#include "fund_value_table_support.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>

namespace purselane::testing {
namespace {

class FundGridMenuTest : public FundWindowsTest {
protected:
    // The grid's menu from the keyboard (Shift+F10) after a click on a cell; the items shown, "-" for a line.
    // With `choose`, the item of that number is chosen with the arrow keys and Enter, else Escape closes it.
    std::vector<std::string> Menu(Grid* grid, int choose = -1) {
        ClickCell(grid, 1, 1);
        Key(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        // The menu comes up as the desktop shows it.
        Settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        std::vector<std::string> items;
        if (menu == nullptr) {
            return items;
        }
        for (const QAction* action : menu->actions()) {
            if (action->isVisible()) {
                items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            }
        }
        for (int k = 0; k < choose; ++k) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, choose >= 0 ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        // As the desktop does once a menu has closed.
        Reactivate();
        return items;
    }
};

const std::vector<std::string> TableItems{"Copy table", "Save table as CSV\u2026"};

// The price grid, the value table and the records table offer the menu. In a comma locale the value table's
// copy pastes into a spreadsheet of that locale as numbers; its CSV file keeps the point.
TEST_F(FundGridMenuTest, ThePriceGridAndTheFundTableOfferTheTablesMenu) {
    seams.decimalSeparator = ',';
    LoadSample();
    const QPointer<FundCurrValue> prices = OpenPrices();
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(Menu(prices->CPGrid), TableItems);
    TypePrices(prices, {"20", "20", "20", "20"});
    const QPointer<FundTable> table = Calculate();
    ASSERT_NE(table, nullptr);

    QApplication::clipboard()->clear();
    EXPECT_EQ(Menu(table->TGrid, 0), TableItems);
    const QStringList lines = QApplication::clipboard()->mimeData()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Name of Fund/Company\tNumber of Shares\tBook Cost\tCurrent Price\tCurrent Total\t"
                        "Gain or Loss $\tGain or Loss %");
    EXPECT_EQ(lines[1], "Blue Chip Equity Fund\t71,1250\t3377,35\t20,00\t1422,50\t-1954,85\t-57,88");
    EXPECT_EQ(lines[3], "Growth, Income & Value Fund\t154,6250\t3196,70\t20,00\t3092,50\t-104,20\t-3,26");
    EXPECT_EQ(lines[5], "Total:\t1215,7500\t15262,35\t\t24315,00\t9052,65\t59,31");

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Funds.csv"));
    seams.AnswerSaveFile(path);
    Menu(table->TGrid, 1);
    EXPECT_EQ(seams.proposedNames.join('|'), "Current Value of all Funds 2027-01-15.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList records = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(records.size(), 7);
    EXPECT_EQ(records[1], "Blue Chip Equity Fund,71.1250,3377.35,20.00,1422.50,-1954.85,-57.88");
    EXPECT_EQ(records[3], "\"Growth, Income & Value Fund\",154.6250,3196.70,20.00,3092.50,-104.20,-3.26");
    EXPECT_EQ(records[5], "Total:,1215.7500,15262.35,,24315.00,9052.65,59.31");
    AccessKey('x');

    const QPointer<FundTable> records31 = OpenRecords(31);
    ASSERT_NE(records31, nullptr);
    EXPECT_EQ(Menu(records31->TGrid), TableItems);
}

} // namespace
} // namespace purselane::testing
