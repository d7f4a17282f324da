#include "fund_value_table_support.h"

#include <QLabel>

namespace purselane::testing {
namespace {

using FundCurrValueTest = FundWindowsTest;

const std::vector<QString> Twenties(4, QStringLiteral("20"));

TEST_F(FundCurrValueTest, OpensWithTheFundNamesAndKeepsPricesOnlyWithTheFirstFundsPrice) {
    LoadSample();
    QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Current Prices");
    EXPECT_EQ(Child<QLabel>(w, "Label2")->text().toStdString(), "Enter the current price per share for each Fund");
    const Grid* grid = w->CPGrid;
    EXPECT_EQ(grid->Rows(), 35);
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"            Name of Fund/Company", "  Current Price"}));
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Blue Chip Equity Fund", ""}));
    EXPECT_EQ(Row(grid, 4), (std::vector<std::string>{"Maple Leaf Resources Ltd.", ""}));
    EXPECT_EQ(Row(grid, 5), (std::vector<std::string>{"", ""}));
    // Typing starts in the first price cell.
    EXPECT_TRUE(grid->hasFocus());
    Keys(QStringLiteral("9"));
    EXPECT_EQ(grid->CellText(1, 1).toStdString(), "9.00");

    // Prices for the first two funds stay when the window is left and opened again. A click on the cell
    // being typed into starts a new price there.
    TypePrices(w, {"1234.5", "7"});
    Press(Child<QPushButton>(w, "CancelBut"));
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "FundMenu");
    w = OpenPrices();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CPGrid->CellText(1, 1).toStdString(), "1,234.50");
    EXPECT_EQ(w->CPGrid->CellText(2, 1).toStdString(), "7.00");

    // Without a price for the first fund every price is dropped on the next opening.
    ClickCell(w->CPGrid, 1, 1);
    Key(Qt::Key_Backspace);
    AccessKey('x');
    w = OpenPrices();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CPGrid->CellText(2, 1).toStdString(), "");
    EXPECT_EQ(state.SummaryTable(2, 2), Currency());
}

TEST_F(FundCurrValueTest, KeysOfThePriceGrid) {
    LoadSample();
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    Grid* grid = w->CPGrid;
    ClickCell(grid, 1, 1);
    Keys(QStringLiteral("12.5"));
    EXPECT_EQ(grid->CellText(1, 1).toStdString(), "12.50");
    EXPECT_EQ(state.SummaryTable(2, 1), Currency::FromDouble(12.5));
    // A letter or a blank is refused with a beep.
    Keys(QStringLiteral("a "));
    EXPECT_EQ(seams.beeps, 2);
    EXPECT_EQ(grid->CellText(1, 1).toStdString(), "12.50");
    // Enter starts a new price one row down; the arrow keys move as well.
    Key(Qt::Key_Return);
    Keys(QStringLiteral("3"));
    Key(Qt::Key_Down);
    Keys(QStringLiteral("4"));
    EXPECT_EQ(grid->CellText(2, 1).toStdString(), "3.00");
    EXPECT_EQ(grid->CellText(3, 1).toStdString(), "4.00");
    // A price is typed afresh: the first key after choosing the cell replaces it.
    ClickCell(grid, 1, 1);
    Keys(QStringLiteral("3"));
    EXPECT_EQ(grid->CellText(1, 1).toStdString(), "3.00");
    // Backspace and Delete empty the price.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(grid->CellText(1, 1).toStdString(), "");
    EXPECT_EQ(state.SummaryTable(2, 1), Currency());
    ClickCell(grid, 2, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->CellText(2, 1).toStdString(), "");
    EXPECT_EQ(state.SummaryTable(2, 2), Currency());
    // The names do not take keys; below the last fund nothing is typed or deleted.
    ClickCell(grid, 3, 0);
    Keys(QStringLiteral("9"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->CellText(3, 0).toStdString(), "Growth, Income & Value Fund");
    EXPECT_EQ(state.SummaryTable(2, 3), Currency::FromWhole(4));
    ClickCell(grid, 6, 1);
    Keys(QStringLiteral("5"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->CellText(6, 1).toStdString(), "");
    ClickCell(grid, 32, 1);
    Key(Qt::Key_Delete);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("30 Row limit."));
    Keys(QStringLiteral("5"));
    EXPECT_EQ(grid->CellText(32, 1).toStdString(), "");
    EXPECT_EQ(state.SummaryTable(5, 31), Currency());
}

// In a comma locale the comma key types a price's decimal point; the price shows in the program's form.
TEST_F(FundCurrValueTest, TheCommaKeyIsThePointInACommaLocale) {
    seams.decimalSeparator = ',';
    LoadSample();
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    ClickCell(w->CPGrid, 1, 1);
    Keys(QStringLiteral("1234,5"));
    EXPECT_EQ(w->CPGrid->CellText(1, 1).toStdString(), "1,234.50");
    EXPECT_EQ(state.SummaryTable(2, 1), Currency::FromDouble(1234.5));
    EXPECT_EQ(seams.beeps, 0);
}

TEST_F(FundCurrValueTest, CalculateShowsTheValueOfEveryFund) {
    LoadSample();
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    // The last fund still holds shares: its price is missing.
    TypePrices(w, {"20", "20", "20"});
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Check missing entry"));
    AccessKey('c');
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(state.SummaryTable(0, 1), Currency());

    ClickCell(w->CPGrid, 4, 1);
    Keys(QStringLiteral("20.00"));
    const QPointer<FundTable> table = Calculate();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Current Value of all Funds");
    EXPECT_EQ(state.ValueTableShown, Flag::On);
    const Grid* grid = table->TGrid;
    EXPECT_EQ(grid->Rows(), 35);
    EXPECT_EQ(grid->Cols(), 7);
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"    Name of      Fund/Company", "Number of Shares",
                                                      "   Book     Cost ", "  Current     Price ", "Current   Total ",
                                                      "Gain or  Loss $", "Gain or   Loss %"}));
    // Blue Chip: 60 + 1.125 + 40 - 30 shares; book 2,924.95 + 25 + 2,069.95 - 1,642.55 = 3,377.35; value
    // 71.125 x 20 = 1,422.50; gain -1,954.85 = -57.8812 % of the book cost.
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Blue Chip Equity Fund", "71.1250", "3,377.35", "$20.00",
                                                      "1,422.50", "-1,954.85", "-57.88%"}));
    // Global Bond: 500 + 250 shares; book 4,937.50 + 2,531.25 + 15 - 61.50 - 62.75 - 63.10 = 7,296.40.
    EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"Global Bond Fund", "750.0000", "7,296.40", "$20.00", "15,000.00",
                                                      "7,703.60", "105.58%"}));
    // Growth, Income & Value: 150 + 4.25 - 1.5 - 1.625 + 3.5 shares; book 3,245 - 48.30 = 3,196.70.
    EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{"Growth, Income & Value Fund", "154.6250", "3,196.70", "$20.00",
                                                      "3,092.50", "-104.20", "-3.26%"}));
    // Maple Leaf: 200 - 80 + 120 shares; book 2,869.95 - 40 - 1,402.05 - 36 = 1,391.90.
    EXPECT_EQ(Row(grid, 4), (std::vector<std::string>{"Maple Leaf Resources Ltd.", "240.0000", "1,391.90", "$20.00",
                                                      "4,800.00", "3,408.10", "244.85%"}));
    EXPECT_EQ(Row(grid, 5), std::vector<std::string>(7));
    // 9,052.65 / 15,262.35 = 59.3136 %.
    EXPECT_EQ(Row(grid, 7), (std::vector<std::string>{"Total:", "1,215.7500", "$15,262.35", "", "$24,315.00",
                                                      "$9,052.65", "59.31%"}));
    EXPECT_EQ(table->DrwGraph->text().toStdString(), "&Show Graph");
    EXPECT_TRUE(table->DrwGraph->isVisible());
}

TEST_F(FundCurrValueTest, FundAAtTwenty) {
    Load(FundAFile);
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    TypePrices(w, {"20.00"});
    const QPointer<FundTable> table = Calculate();
    ASSERT_NE(table, nullptr);
    // 60 shares, book cost 539.75, value 1,200.00, gain 660.25 = 122.3252 % of the book cost.
    EXPECT_EQ(Row(table->TGrid, 1),
              (std::vector<std::string>{"Fund A", "60.0000", "539.75", "$20.00", "1,200.00", "660.25", "122.33%"}));
    EXPECT_EQ(Row(table->TGrid, 4),
              (std::vector<std::string>{"Total:", "60.0000", "$539.75", "", "$1,200.00", "$660.25", "122.33%"}));
    EXPECT_EQ(state.SummaryTable(6, 1), Currency::FromDouble(1014.75));
}

TEST_F(FundCurrValueTest, AValueOutOfRangeFillsNothing) {
    Load(FundAFile);
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    // 60 shares at a price near the money range's end.
    TypePrices(w, {"900000000000000"});
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    AccessKey('c');
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(state.ValueTableShown, Flag::Off);
    EXPECT_EQ(state.SummaryTable(3, 1), Currency());
}

TEST_F(FundCurrValueTest, QuickHelp) {
    LoadSample();
    const QPointer<FundCurrValue> w = OpenPrices();
    ASSERT_NE(w, nullptr);
    seams.ExpectMessage(
        QStringLiteral("Help"),
        QStringLiteral("Select Current Price cell by clicking on it or by using arrow keys to move "
                       "around. Selected cell will have dotted lines around it.\r\n\r\nCell will only "
                       "accept input from number and period or decimal keys. Delete entries with "
                       "Backspace key.\r\n\r\nFor DtaSampl enter 20.00 for all Current Price inputs. "));
    AccessKey('h');
    EXPECT_FALSE(w.isNull());
}

} // namespace
} // namespace purselane::testing
