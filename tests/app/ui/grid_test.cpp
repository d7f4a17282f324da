#include "app/ui/grid.h"

#include "app/ui/ui_style.h"
#include "support/fake_seams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace purselane {
namespace {

// A cell outside the grid is the program's error: an assertion in a debug build, std::logic_error (never the
// RuntimeFailure that windows show as a wrong entry) otherwise.
#ifdef NDEBUG
#define EXPECT_PROGRAM_ERROR(statement) EXPECT_THROW(statement, std::logic_error)
#else
#define EXPECT_PROGRAM_ERROR(statement) EXPECT_DEATH(statement, "out of range")
#endif

// A grid of the given size whose every cell reads "r,c", header cells included.
void Fill(Grid& grid, int rows, int cols) {
    // The size comes first, because writing a cell outside the grid throws RuntimeFailure.
    grid.SetCols(cols);
    grid.SetRows(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            grid.SetCellText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        }
    }
}

// The texts of the grid, one line per row, cells separated by "|".
std::string Cells(const Grid& grid) {
    std::string out;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            // The separator goes before each cell but the first, so a row of three empty cells
            // reads "||".
            out += (c > 0 ? "|" : "") + grid.CellText(r, c).toStdString();
        }
        out += "\n";
    }
    return out;
}

TEST(Grid, ClearDataAreaEmptiesEveryCellBelowTheHeaderAndSelectsCellOneZero) {
    Grid grid;
    Fill(grid, 4, 3);
    // The current cell and the selection are moved away from 1,0 first, so that the values checked
    // below can only come from ClearDataArea.
    grid.SetRow(3);
    grid.SetCol(2);
    grid.SetSelStartRow(2);
    grid.SetSelEndCol(2);
    grid.ClearDataArea();
    EXPECT_EQ(Cells(grid), "0,0|0,1|0,2\n||\n||\n||\n");
    EXPECT_EQ(grid.FillStyle(), 1);
    EXPECT_EQ((std::vector{grid.SelStartRow(), grid.SelEndRow(), grid.SelStartCol(), grid.SelEndCol()}),
              (std::vector{1, 1, 0, 0}));
    // The current cell is left where it was.
    EXPECT_EQ(grid.Row(), 3);
    // The selection is now cell 1,0 while the current cell stays at 3,2, and CellSelected reads
    // false.
    EXPECT_FALSE(grid.CellSelected());
}

TEST(Grid, FillFlagDecidesWhetherTextWritesTheSelectionOrTheCurrentCell) {
    Grid grid;
    Fill(grid, 4, 3);
    // The start row lies below the end row on purpose: a selection given backwards still covers
    // rows 2 and 3.
    grid.SetSelStartRow(3);
    grid.SetSelEndRow(2);
    grid.SetSelStartCol(1);
    grid.SetSelEndCol(2);
    // Moving the current cell after the selection is set leaves the selection alone; the write
    // below still lands on rows 2 to 3, columns 1 to 2.
    grid.SetRow(1);
    grid.SetCol(0);
    grid.SetFillStyle(1);
    grid.SetText(QStringLiteral("x"));
    EXPECT_EQ(Cells(grid), "0,0|0,1|0,2\n1,0|1,1|1,2\n2,0|x|x\n3,0|x|x\n");
    EXPECT_FALSE(grid.CellSelected());

    // With the flag at 0 the same call writes cell 1,0 alone, and the selected cells keep their
    // "x".
    grid.SetFillStyle(0);
    grid.SetText(QStringLiteral("y"));
    EXPECT_EQ(grid.Text(), "y");
    EXPECT_EQ(Cells(grid), "0,0|0,1|0,2\ny|1,1|1,2\n2,0|x|x\n3,0|x|x\n");

    // Row 0 is the header: Text reaches it like any cell.
    grid.SetRow(0);
    grid.SetCol(2);
    grid.SetText(QStringLiteral("Remaining Balance"));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Remaining Balance");
}

TEST(Grid, ResizingKeepsTheCellsThatStayAndRefusesCellsOutside) {
    Grid grid;
    EXPECT_EQ(grid.model()->rowCount(), grid.Rows() - 1);
    EXPECT_EQ(grid.ColWidth(grid.Cols() - 1), Grid::DefaultColWidth);
    Fill(grid, 3, 3);
    grid.SetRows(2);
    grid.SetCols(4);
    EXPECT_EQ(Cells(grid), "0,0|0,1|0,2|\n1,0|1,1|1,2|\n");
    EXPECT_PROGRAM_ERROR(grid.SetRow(2));
    EXPECT_PROGRAM_ERROR(grid.SetCellText(0, 4, QString()));
    EXPECT_PROGRAM_ERROR(grid.SetColWidth(-1, 100));
    EXPECT_PROGRAM_ERROR(grid.SetRowTexts(1, QStringList(5)));
}

TEST(Grid, CurrentCellChangedFollowsProgramKeyboardAndMouse) {
    Grid grid;
    Fill(grid, 26, 6);
    grid.resize(600, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The spy starts after Fill, so the counts below hold only the moves made from here on.
    QSignalSpy changed(&grid, &Grid::CurrentCellChanged);

    grid.SetRow(1); // already there: no change
    grid.SetRow(2);
    grid.SetCol(3);
    // One signal for the row and one for the column; setting the row it already had sent none.
    EXPECT_EQ(changed.count(), 2);

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 3);

    const QRect cell = grid.visualRect(grid.model()->index(4, 1)); // grid row 5
    // An item view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The click changes both row (3 to 5) and column (3 to 1) but signals once, unlike the two
    // setters above.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 1);
    // A click selects the cell it lands on.
    EXPECT_EQ((std::vector{grid.SelStartRow(), grid.SelEndRow(), grid.SelStartCol(), grid.SelEndCol()}),
              (std::vector{5, 5, 1, 1}));
    EXPECT_TRUE(grid.CellSelected());

    // Letters do not search the grid.
    QTest::keyClicks(&grid, QStringLiteral("1"));
    // Qt's views normally jump to the next item that starts with the typed text, which here would
    // be "10,1".
    EXPECT_EQ(grid.Row(), 5);
}

// Ctrl+C gives what a spreadsheet in any locale reads as numbers: the header row, plain decimals, the payment
// and its year in columns of their own, no blank spacer rows; as tab-separated text and as CSV.
TEST(Grid, CtrlCCopiesTheSelectionForASpreadsheet) {
    testing::FakeSeams seams;
    const std::string symbol = "DM";
    Grid grid;
    grid.SetSeams(seams, symbol);
    grid.SetCols(3);
    grid.SetRows(6);
    const QStringList rows[] = {
        {QStringLiteral("  Payment   No.  Year"), QStringLiteral("Interest  Paid"), QStringLiteral("Balance")},
        {QStringLiteral("   1     1"), QStringLiteral("  DM843.75"), QStringLiteral("  DM99,926.22")},
        {QStringLiteral("  12     1"), QStringLiteral("DM-1,234.50"), QStringLiteral("  .50")},
        {QString(), QString(), QString()},
        {QStringLiteral("Total:"), QStringLiteral("12.50%"), QStringLiteral("250000,50")},
    };
    for (int r = 0; r < 5; ++r) {
        grid.SetRowTexts(r, rows[r]);
    }
    grid.SetCopySplit(0, {QStringLiteral("Payment No."), QStringLiteral("Year")});
    grid.SetSelStartRow(1);
    grid.SetSelEndRow(4);
    grid.SetSelStartCol(0);
    grid.SetSelEndCol(2);
    QApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "Payment No.\tYear\tInterest Paid\tBalance\r\n"
                            "1\t1\t843.75\t99926.22\r\n"
                            "12\t1\t-1234.50\t0.50\r\n"
                            "Total:\t\t12.50\t250000,50\r\n");
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/csv"))), "Payment No.,Year,Interest Paid,Balance\r\n"
                                                                         "1,1,843.75,99926.22\r\n"
                                                                         "12,1,-1234.50,0.50\r\n"
                                                                         "Total:,,12.50,\"250000,50\"\r\n");
}

TEST(Grid, HeaderTextWrapsAtBlanksIntoTheRowHeight) {
    Grid grid;
    grid.SetCols(6);
    grid.SetRows(26);
    grid.SetRowHeight(0, 500);
    grid.SetColWidth(0, grid.ColWidth(0) + 520);
    grid.SetFixedAlignment(0, CellAlign::Centre);
    const QString header = QStringLiteral("  Payment   No.  Year");
    grid.SetCellText(0, 0, header);

    EXPECT_EQ(grid.RowHeight(0), 500);
    EXPECT_EQ(grid.ColWidth(0), Grid::DefaultColWidth + 520);
    EXPECT_EQ(grid.horizontalHeader()->height(), Twips(500));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), header);
    const int flags = grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    EXPECT_EQ(flags, Qt::AlignCenter | Qt::TextWordWrap);
    EXPECT_EQ(grid.horizontalHeader()->textElideMode(), Qt::ElideNone);

    // In the header's font the text needs more than one line of its column, and two lines fit the height.
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, grid.columnWidth(0) - 6, 1000), Qt::TextWordWrap, header);
    EXPECT_GE(wrapped.height(), 2 * metrics.lineSpacing());
    EXPECT_LE(2 * metrics.lineSpacing(), grid.horizontalHeader()->height());
}

TEST(Grid, AlignmentsReachTheCells) {
    Grid grid;
    Fill(grid, 3, 3);
    grid.SetColAlignment(1, CellAlign::Right);
    grid.SetColAlignment(2, CellAlign::Centre);
    const auto alignment = [&](int col) {
        return grid.model()->data(grid.model()->index(0, col), Qt::TextAlignmentRole).toInt();
    };
    EXPECT_EQ(alignment(0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alignment(1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(alignment(2), Qt::AlignCenter);
}

int HeaderAlignment(const Grid& grid, int col) {
    return grid.model()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
}
int CellAlignment(const Grid& grid, int col) {
    return grid.model()->data(grid.model()->index(0, col), Qt::TextAlignmentRole).toInt();
}

TEST(Grid, ASetUpGivesColumnsRowsWidthsAlignmentsAndHeaders) {
    Grid grid;
    Fill(grid, 5, 4);
    grid.SetRow(3);
    grid.ApplySetup({.rows = 7,
                     .headerHeightTwips = 500,
                     .startWidthTwips = 510,
                     .columns = {{"Year Number", 300, CellAlign::Centre}, {" Annual Salary", -20}, {"Total", 0}}});
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.RowHeight(0), 500);
    EXPECT_EQ((std::vector{grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)}), (std::vector{810, 490, 510}));
    EXPECT_EQ(Cells(grid).substr(0, Cells(grid).find('\n')), "Year Number| Annual Salary|Total");
    EXPECT_EQ(CellAlignment(grid, 0), Qt::AlignCenter);
    EXPECT_EQ(CellAlignment(grid, 1), Qt::AlignRight | Qt::AlignVCenter);
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(HeaderAlignment(grid, col), Qt::AlignCenter | Qt::TextWordWrap) << col;
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);

    // The header cells may lie as the cells do (the net worth grids keep theirs at the left).
    grid.ApplySetup({.rows = 3, .headerAlign = CellAlign::Left, .columns = {{"Assets", 0, CellAlign::Left}}});
    EXPECT_EQ(HeaderAlignment(grid, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    EXPECT_EQ(CellAlignment(grid, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(Grid, ShowRowsSizesTheGridToTheRowsAndWritesThemFromTheFirstRowGiven) {
    Grid grid;
    Fill(grid, 4, 3);
    grid.SetRow(2);
    grid.SetSelEndRow(3);
    const std::vector<std::array<std::string, 3>> cells{
        {"Year", "Paid", "Value"}, {"1", "10.00", "110.00"}, {"", "", ""}, {"Total:", "10.00", ""}, {"5", "6", "7"}};
    grid.ShowRows(cells, 1);
    EXPECT_EQ(Cells(grid), "0,0|0,1|0,2\n1|10.00|110.00\n||\nTotal:|10.00|\n5|6|7\n") << "row 0 keeps its header texts";
    EXPECT_EQ((std::vector{grid.Row(), grid.SelEndRow()}), (std::vector{2, 3})) << "nothing else moves";

    grid.ShowRows(std::vector<std::vector<std::string>>{{"A", "B", "C"}, {"x", "y", "z"}});
    EXPECT_EQ(Cells(grid), "A|B|C\nx|y|z\n");
    // No rows: a calculation that gave none leaves the grid as it is.
    grid.ShowRows(std::vector<std::vector<std::string>>{});
    EXPECT_EQ(Cells(grid), "A|B|C\nx|y|z\n");
}

// A core's source is asked for a row's texts only when the row is shown or read: a table of 2,000 rows paints
// the rows in view, yet every cell reads as the source gives it, for a copy, a write and a clearing alike.
TEST(Grid, RowsFromACellSourceAreWrittenWhenShownOrRead) {
    Grid grid;
    grid.SetCols(3);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto asked = std::make_shared<std::set<int>>();
    grid.ShowRows(GridCells{2001, 3, [asked](int row, int col) {
                                asked->insert(row);
                                return row == 0 ? "H" + std::to_string(col)
                                                : std::to_string(row) + ":" + std::to_string(col);
                            }});
    grid.SelectFirstCell();
    grid.viewport()->repaint();
    ASSERT_FALSE(asked->empty());
    EXPECT_LT(*asked->rbegin(), 30) << "only the rows in view are written";
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("H2"));

    grid.SetCellText(1500, 1, QStringLiteral("new"));
    EXPECT_EQ(grid.CellText(1500, 0), QStringLiteral("1500:0"));
    EXPECT_EQ(grid.CellText(1500, 1), QStringLiteral("new"));
    const QStringList lines = grid.TableCsv().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2001);
    EXPECT_EQ(lines.front(), QStringLiteral("H0,H1,H2"));
    EXPECT_EQ(lines[1500], QStringLiteral("1500:0,new,1500:2"));
    EXPECT_EQ(lines.back(), QStringLiteral("2000:0,2000:1,2000:2"));

    grid.ShowRows(GridCells{2001, 3, [](int row, int col) { return "again " + std::to_string(row * 10 + col); }});
    grid.ClearDataArea();
    EXPECT_EQ(grid.CellText(2000, 2), QString());
    EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("again 1"));
}

// Rows shown from texts keep the texts of the columns their entries do not reach, as a write of those columns
// alone does.
TEST(Grid, ShowRowsKeepsTheCellsAShortRowDoesNotReach) {
    Grid grid;
    Fill(grid, 3, 3);
    grid.ShowRows(std::vector<std::vector<std::string>>{{"A", "B", "C"}, {"x", "y", "z"}, {"p", "q"}});
    EXPECT_EQ(Cells(grid), "A|B|C\nx|y|z\np|q|2,2\n");
}

TEST(Grid, SelectFirstCellLeavesCurrentCellAndSelectionOnRowOneAtTheTop) {
    Grid grid;
    Fill(grid, 60, 3);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.SetFillStyle(1);
    grid.SetRow(50);
    grid.SetCol(2);
    grid.SetSelStartRow(40);
    grid.SetSelEndRow(55);
    grid.SetSelEndCol(2);
    grid.scrollToBottom();
    ASSERT_GT(grid.verticalScrollBar()->value(), 0);

    grid.SelectFirstCell();
    EXPECT_EQ(grid.FillStyle(), 0);
    EXPECT_EQ((std::vector{grid.Row(), grid.Col()}), (std::vector{1, 0}));
    EXPECT_EQ((std::vector{grid.SelStartRow(), grid.SelEndRow(), grid.SelStartCol(), grid.SelEndCol()}),
              (std::vector{1, 1, 0, 0}));
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);

    // The price grid starts on its first price, in column 1.
    grid.SetRow(30);
    grid.SetSelEndCol(2);
    grid.scrollToBottom();
    grid.SelectFirstCell(1);
    EXPECT_EQ((std::vector{grid.Row(), grid.Col()}), (std::vector{1, 1}));
    EXPECT_EQ((std::vector{grid.SelStartRow(), grid.SelEndRow(), grid.SelStartCol(), grid.SelEndCol()}),
              (std::vector{1, 1, 1, 1}));
    EXPECT_TRUE(grid.CellSelected());
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace purselane
