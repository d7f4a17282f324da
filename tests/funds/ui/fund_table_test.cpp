/*
 * Drives the fund table window through the real frame and compares its grid, printouts and graphs
 * with figures worked out by hand. The table appears in two layouts: the records of one fund or of
 * all funds, filled when the window opens from the mode and fund number in the shared state, and
 * the value of all funds, reached by typing prices and calculating. Answers to dialogs and
 * messages are queued in the seams before the key or button that brings them up. Printed jobs
 * collect in the seams too, and are split into lines for comparison.
 */
#include "fund_value_table_support.h"

#include "graph/ui/chart_view.h"
#include "graph/ui/graphs_all.h"

#include <cmath>

namespace purselane::testing {
namespace {

using FundTableTest = FundWindowsTest;

// The price typed into the value dialog and accepted with "&OK".
void AnswerPrice(FakeSeams& seams, const QString& keys) {
    // The handler runs when the dialog opens, after this function has returned, so it holds its
    // own copy of the keys. A call here must therefore come before the press that opens the
    // dialog.
    seams.ExpectDialog(QStringLiteral("FundCurValInput"), [keys](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Input ");
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("CurVal"));
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
        Press(dialog.findChild<QPushButton*>(QStringLiteral("Accept")));
    });
}

// The expected totals follow from the three records: shares 100 - 40 = 60, commissions 50 + 25 =
// 75, book value 1,050 - 35.25 - 475 = 539.75.
TEST_F(FundTableTest, RecordsOfOneFundWithTotalsAverageAndCurrentValue) {
    Load(FundAFile);
    const QPointer<FundTable> w = OpenRecords(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Fund A");
    const Grid* grid = w->TGrid;
    // Three records are too few to stretch the grid, so 25 rows are expected; a longer list, as in
    // the next test, gets its row count from the number of records.
    EXPECT_EQ(grid->Rows(), 25);
    EXPECT_EQ(grid->Cols(), 8);
    EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"Type of Transaction", "Date of Transaction",
                                                      "Price of Each Share", "Number of Shares", "Commission or Fees",
                                                      "Div. Shares Value", "Cash Dividend", "   Book    Value"}));
    // Book value of a purchase is price times shares plus commission: 10 x 100 + 50 = 1,050.
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Bought  ", "1/15/1998", "10.0000", "100.0000", "50.00", ".00",
                                                      ".00", "1,050.00"}));
    EXPECT_EQ(Row(grid, 2),
              (std::vector<std::string>{"Cash Div.", "6/30/1998", ".0000", ".0000", ".00", ".00", "35.25", "-35.25"}));
    // A sale has negative shares while its commission is still added: 12.50 x -40 + 25 = -475.
    EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{"Sold    ", "9/1/1998", "12.5000", "-40.0000", "25.00", ".00",
                                                      ".00", "-475.00"}));
    // The total stands two rows below the last record and the average four below it, so with three
    // records they are in rows 5 and 7. The value block follows from row 9.
    EXPECT_EQ(Row(grid, 5),
              (std::vector<std::string>{"Total:", "", "", "60.0000", "$75.00", "$.00", "$35.25", "$539.75"}));
    // 539.75 / 60 = 8.99583...
    EXPECT_EQ(Row(grid, 7), (std::vector<std::string>{"Average per", "share cost = ", "$8.9958", "", "", "", "", ""}));
    EXPECT_EQ(w->DrwGraph->text().toStdString(), "&Current Value");
    EXPECT_TRUE(w->DrwGraph->isVisible());
    EXPECT_TRUE(w->DrwGraph->hasFocus());

    // A letter does not type in the value dialog: 2x0 gives 20.
    AnswerPrice(seams, QStringLiteral("2x0"));
    Press(w->DrwGraph);
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(Row(grid, 9),
              (std::vector<std::string>{"", "", "Current   ", "Total      ", "Gain or   ", "Gain or   ", "", ""}));
    EXPECT_EQ(Row(grid, 10),
              (std::vector<std::string>{"", "", "Price   ", "Value    ", "Loss $   ", "Loss %   ", "", ""}));
    // 60 x 20 = 1,200.00; 1,200.00 - 539.75 = 660.25, 122.3252 % of the book value.
    EXPECT_EQ(Row(grid, 12), (std::vector<std::string>{"", "", "$20.00", "$1,200.00", "$660.25", "122.33%", "", ""}));

    // Another price rewrites the block; a cancel changes nothing; a value out of range cannot be worked out.
    AnswerPrice(seams, QStringLiteral("5"));
    Press(w->DrwGraph);
    // 60 x 5 = 300 and 300 - 539.75 = -239.75, which is -44.42 % of 539.75. The minus sign comes
    // after the dollar sign.
    EXPECT_EQ(Row(grid, 12), (std::vector<std::string>{"", "", "$5.00", "$300.00", "$-239.75", "-44.42%", "", ""}));
    // The 7 is typed before the cancel so that a price taken over by mistake would show in row 12.
    // Inside this namespace testing::Press means purselane::testing::Press, not a name of Google
    // Test.
    seams.ExpectDialog(QStringLiteral("FundCurValInput"), [](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CurVal")), QStringLiteral("7"));
        testing::Press(dialog.findChild<QPushButton*>(QStringLiteral("NoAccept")));
    });
    Press(w->DrwGraph);
    EXPECT_EQ(grid->CellText(12, 2).toStdString(), "$5.00");
    // 60 shares at this price come to 54,000,000,000,000,000. The message must follow the dialog,
    // and the 5.00 of the last good calculation must still stand in the grid.
    AnswerPrice(seams, QStringLiteral("900000000000000"));
    seams.ExpectMessage(QStringLiteral("Error"), QStringLiteral("Cannot calculate."));
    Press(w->DrwGraph);
    EXPECT_EQ(grid->CellText(12, 2).toStdString(), "$5.00");
}

TEST_F(FundTableTest, AllRecordsOfTheSample) {
    LoadSample();
    const QPointer<FundTable> w = OpenRecords(AllRecordsRow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "All Records");
    EXPECT_TRUE(w->DrwGraph->isHidden());
    const Grid* grid = w->TGrid;
    // 22 records: more than 13, so 22 + 11 rows.
    EXPECT_EQ(grid->Rows(), 33);
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Bought  ", "1/16/2023", "14.2000", "200.0000", "29.95", ".00",
                                                      ".00", "2,869.95"}));
    // A fee paid in shares goes to the dividend shares column as price times shares, 22.60 x -1.5
    // = -33.90, and leaves the book value at zero. The dividend shares in row 22 work the same
    // way: 24.30 x 3.5 = 85.05.
    EXPECT_EQ(Row(grid, 9),
              (std::vector<std::string>{"Unit Fee", "9/29/2023", "22.6000", "-1.5000", ".00", "-33.90", ".00", ".00"}));
    EXPECT_EQ(Row(grid, 22), (std::vector<std::string>{"Div. Shares", "12/31/2024", "24.3000", "3.5000", ".00", "85.05",
                                                       ".00", ".00"}));
    // Dividend shares: 93.925 - 33.90 + 56.8125 + .012 - 37.4562 + 85.05 = 164.4433 (23.05 x -1.625 to four
    // decimals, half to even).
    EXPECT_EQ(Row(grid, 24), (std::vector<std::string>{"Total:", "", "", "1,215.7500", "$224.75", "$164.44", "$311.65",
                                                       "$15,262.35"}));
    // 15,262.35 / 1,215.75 = 12.55385...
    EXPECT_EQ(grid->CellText(26, 2).toStdString(), "$12.5539");
}

TEST_F(FundTableTest, NoRecordsAreCountedByTheRecordCount) {
    Load(FundAFile);
    // Every record deleted: the rows still hold the old values, the count is 0.
    state.RecordCount = 0;
    // The count has to be changed before this call, because the table is filled while the window
    // opens.
    const QPointer<FundTable> w = OpenRecords(AllRecordsRow);
    ASSERT_NE(w, nullptr);
    // Row 1 stays as eight empty cells, and the total moves up to row 2, two below a record count
    // of zero.
    EXPECT_EQ(Row(w->TGrid, 1), std::vector<std::string>(8));
    EXPECT_EQ(Row(w->TGrid, 2), (std::vector<std::string>{"Total:", "", "", ".0000", "$.00", "$.00", "$.00", "$.00"}));
    EXPECT_EQ(NoRecordsInMemory(state)->text, "No Records in Memory");
}

TEST_F(FundTableTest, RecordsPrintoutWithTheCurrentValueBlock) {
    Load(FundAFile);
    const QPointer<FundTable> w = OpenRecords(1);
    ASSERT_NE(w, nullptr);
    // The price is worked out first because the printout repeats the value block.
    AnswerPrice(seams, QStringLiteral("20"));
    Press(w->DrwGraph);
    AnswerHeader(QStringLiteral("Fund A at 20"));
    AccessKey('p');
    ASSERT_EQ(seams.printed.size(), 1u);
    const std::vector<std::string> lines = Lines(seams.printed[0]);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[1], " Fund A at 20");
    EXPECT_EQ(lines[3], At({{32, "Fund A"}}));
    EXPECT_EQ(lines[6], " Trans-           Trade    Share   Number     Comm     Div.    Cash        Book");
    // The printout has its own number formats: price with two decimals and shares with three,
    // where the grid shows four, and zero as 0.00 instead of .00.
    EXPECT_EQ(lines[10], At({{2, "Bought  "},
                             {14, "1/15/1998"},
                             {24, Right("10.00", 9)},
                             {33, Right("100.000", 9)},
                             {42, Right("50.00", 9)},
                             {51, Right("0.00", 9)},
                             {60, Right("0.00", 9)},
                             {69, Right("1,050.00", 11)}}));
    EXPECT_EQ(lines[15], At({{2, "Total:"},
                             {30, Right("60.000", 11)},
                             {42, Right("$75.00", 9)},
                             {51, Right("$.00", 9)},
                             {60, Right("$35.25", 9)},
                             {69, Right("$539.75", 11)}}));
    EXPECT_EQ(lines[18], " Average Cost per Share   =" + Right("$8.9958", 12));
    // The current value block of the fund, as last worked out.
    EXPECT_EQ(lines[22], " Current Price                   Value                Gain $            Gain %");
    EXPECT_EQ(lines[23], " " + std::string(77, '_'));
    // The price is printed with four decimals, $20.0000, although the grid shows $20.00 for the
    // same value.
    EXPECT_EQ(lines[25], std::string(5, ' ') + Right("$20.0000", 9) + std::string(12, ' ') + Right("$1,200.00", 12) +
                             std::string(12, ' ') + Right("$660.25", 10) + std::string(11, ' ') + "122.33%");
    // A cancelled header prints nothing.
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"),
                       [](QDialog& dialog) { testing::Press(Child<QPushButton>(&dialog, "NAcept")); });
    Press(Child<QPushButton>(w, "Printr"));
    // Jobs add up over the test, so a count still at one means the cancelled print added none.
    EXPECT_EQ(seams.printed.size(), 1u);
}

class FundValueLayoutTest : public FundWindowsTest {
protected:
    // The sample valued at 20.00 a share, as "&Calculate" leaves the fund table.
    QPointer<FundTable> ValueTable() {
        LoadSample();
        const QPointer<FundCurrValue> prices = OpenPrices();
        if (prices.isNull()) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // pointer. The failure is recorded here, and the null result stops the test at its own
            // ASSERT_NE.
            ADD_FAILURE() << "No current prices window";
            return nullptr;
        }
        // The sample has four funds, so the same price is typed four times.
        TypePrices(prices, std::vector<QString>(4, QStringLiteral("20.00")));
        return Calculate();
    }
};

TEST_F(FundValueLayoutTest, ValuePrintout) {
    const QPointer<FundTable> w = ValueTable();
    ASSERT_NE(w, nullptr);
    AnswerHeader(QStringLiteral("Sample at 20"));
    AccessKey('p');
    ASSERT_EQ(seams.printed.size(), 1u);
    const std::vector<std::string> lines = Lines(seams.printed[0]);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[1], " Sample at 20");
    EXPECT_EQ(lines[3], At({{30, "Current Value of all Funds."}}));
    EXPECT_EQ(lines[5],
              " " + std::string("  Name of     Number         Book    Current      Current       Gain/    Gain/"));
    EXPECT_EQ(lines[6],
              " " + std::string("     Fund     Shares         Cost      Price        Total      Loss $   Loss %"));
    // Shares of the total 24,315.00, cut to two decimals: 1,422.50 is 5.850...%, 15,000 61.690...%.
    const std::vector<std::pair<std::string, std::vector<std::string>>> funds = {
        {"Blue Chip Equity Fund (5.85%)", {"71.1250", "3,377.35", "20.00", "1,422.50", "-1,954.85", "-57.88"}},
        {"Global Bond Fund (61.69%)", {"750.0000", "7,296.40", "20.00", "15,000.00", "7,703.60", "105.58"}},
        {"Growth, Income & Value Fund (12.71%)", {"154.6250", "3,196.70", "20.00", "3,092.50", "-104.20", "-3.26"}},
        {"Maple Leaf Resources Ltd. (19.74%)", {"240.0000", "1,391.90", "20.00", "4,800.00", "3,408.10", "244.85"}},
    };
    for (std::size_t i = 0; i < funds.size(); ++i) {
        const auto& [name, v] = funds[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(lines[9 + 4 * i], " " + name);
        // The percent sign is added after the seven columns of the number, so the digits end in
        // column 78 and the sign stands in column 79, where the rule below the funds also ends.
        EXPECT_EQ(lines[11 + 4 * i], At({{10, Right(v[0], 12)},
                                         {23, Right(v[1], 12)},
                                         {38, Right(v[2], 8)},
                                         {47, Right(v[3], 12)},
                                         {60, Right(v[4], 11)},
                                         {72, Right(v[5], 7) + "%"}}));
    }
    EXPECT_EQ(lines[25], " " + std::string(78, '_'));
    // The last percentage is worked out from the totals, not added up from the funds: 9,052.65 /
    // 15,262.35 = 59.31 %.
    EXPECT_EQ(lines[27], At({{2, "Total: " + Right("1,215.7500", 11)},
                             {23, Right("$15,262.35", 12)},
                             {47, Right("$24,315.00", 12)},
                             {60, Right("$9,052.65", 11)},
                             {72, Right("59.31", 7) + "%"}}));
    // The mode must be neutral once the table has been filled and printed.
    EXPECT_EQ(state.Mode, NeutralMode);
}

TEST_F(FundValueLayoutTest, GraphOfGainsAndValuesReturnsToTheTable) {
    const QPointer<FundTable> w = ValueTable();
    ASSERT_NE(w, nullptr);
    AccessKey('s');
    const QPointer<GraphsAll> graph = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_NE(graph, nullptr);
    // The table is hidden, not destroyed, while the graph is up; the way back depends on this same
    // window still existing.
    EXPECT_TRUE(w->isHidden());
    const std::vector<std::string> names = {"Blue Chip Equity Fund", "Global Bond Fund", "Growth, Income & Value Fund",
                                            "Maple Leaf Resources Ltd."};
    const GraphDrawing& gains = graph->Graph1->Drawing();
    EXPECT_EQ(gains.title, "Current Value ");
    EXPECT_EQ(gains.texts, names);
    // The first graph shows gain or loss in percent of book value, with four decimals: -1,954.85 /
    // 3,377.35 = -57.8812 %.
    EXPECT_EQ(gains.values, (std::vector<double>{-57.8812, 105.5808, -3.2596, 244.8524}));
    // Choosing the pie changes the data as well as the shape: current totals replace the
    // percentages, and the bar chart chosen next keeps those totals.
    Press(graph->Pie2d);
    EXPECT_EQ(graph->Graph1->Drawing().chart, ChartType::Pie3D);
    // The whole part of each current total.
    EXPECT_EQ(graph->Graph1->Drawing().values, (std::vector<double>{1422, 15000, 3092, 4800}));
    Press(graph->ThreeDee);
    EXPECT_EQ(graph->Graph1->Drawing().chart, ChartType::Bar3D);
    EXPECT_EQ(graph->Graph1->Drawing().values, (std::vector<double>{1422, 15000, 3092, 4800}));

    Press(graph->GExit);
    EXPECT_TRUE(graph.isNull());
    // The very same window must come back, with the value layout still in its grid and the flag
    // for it still on.
    ASSERT_EQ(frame->Current(), w.data());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Current Value of all Funds");
    EXPECT_EQ(w->TGrid->CellText(2, 4).toStdString(), "15,000.00");
    EXPECT_EQ(state.ValueTableShown, Flag::On);
}

TEST_F(FundValueLayoutTest, ExitGoesBackToTheMenu) {
    const QPointer<FundTable> w = ValueTable();
    ASSERT_NE(w, nullptr);
    AccessKey('x');
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "FundMenu");
    // Leaving the table clears what belonged to it: the value flag, the selected fund and the
    // report pages.
    EXPECT_EQ(state.ValueTableShown, Flag::Off);
    EXPECT_EQ(state.SelectedFund, 0);
    EXPECT_FALSE(state.ReportPages.IsAllocated());
    // The prices stay for the next visit to the current prices.
    EXPECT_EQ(state.SummaryTable(2, 4), Currency::FromWhole(20));

    // Closing the program's window from the desktop leaves either window as its exit button does.
    for (const char* name : {"FundCurrValue", "FundTable"}) {
        SCOPED_TRACE(name);
        // Page is the common base of both windows, so one loop can open either by name.
        const QPointer<Page> page = Open<Page>(name);
        ASSERT_NE(page, nullptr);
        // The close request must end the page but not the frame, which goes on to show the menu
        // and serves the second turn of the loop.
        frame->close();
        Settle();
        EXPECT_TRUE(page.isNull());
        EXPECT_EQ(frame->Current()->objectName().toStdString(), "FundMenu");
    }
}

} // namespace
} // namespace purselane::testing
