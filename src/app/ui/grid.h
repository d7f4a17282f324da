#pragma once

#include "app/core/grid_cells.h"
#include "app/core/grid_setup.h"
#include "app/core/plain_copy.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QAction;
class QContextMenuEvent;
class QHeaderView;
class QMenu;

namespace purselane {

class GridModel;
class Seams;

// The table control of every calculator: Rows x Cols cells of text, row 0 the fixed grey header row.
//
// Row 0 is shown as the header above the scrolling rows: its cells are centred, break at blanks (a run of
// blanks inside a header text places its break, where the row is tall enough for two lines: HeaderLines) and
// take the height given by SetRowHeight(0, twips). Column 0
// is drawn grey as a fixed column unless SetFixedCols(0) (the net worth grids, whose both columns are
// edited); it is a cell column like the others in every other respect.
//
// There is one current cell (Row, Col) and one rectangular selection (SelStartRow .. SelEndRow,
// SelStartCol .. SelEndCol, in either order), independent of each other: setting Row or Col does not move the
// selection. While the fill flag is 1, setting Text writes every selected cell; while it is 0, only the
// current cell. The user moves the current cell and the selection with the mouse and the keyboard but
// cannot edit cells; Ctrl+C copies the selection as tab-separated lines, as a spreadsheet reads them.
// Right-click, the context-menu key and Shift+F10 open the grid's menu: Copy table, Save table as CSV... and
// the owner's own actions (SetExtraActions).
// CurrentCellChanged arrives after every change of the current cell, by the user or the program.
//
// Windows that fill thousands of cells use SetCellText: it writes a cell without moving the current cell
// and without a signal per cell; the grid repaints once when control returns to the event loop.
//
// A window sets its grid up from the core's GridSetup (ApplySetup), shows a core's rows of cell texts with
// ShowRows and leaves the grid with SelectFirstCell:
//
//     grid->ApplySetup(CapitalGridSetup());
//     grid->ShowRows(result.cells, 1); // row 0 keeps the set-up's header texts
//     grid->SelectFirstCell();
//
// A cell, row or column outside the grid is the program's error, never the user's: it fails an assertion in
// a debug build and throws std::logic_error otherwise (never RuntimeFailure, which windows show as a wrong
// entry).
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    int Rows() const { return rows_; }
    void SetRows(int rows);
    int Cols() const { return cols_; }
    void SetCols(int cols);

    // The current cell.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);

    // The current cell's text; setting it writes the whole selection while the fill flag is 1.
    QString Text() const;
    void SetText(const QString& text);

    int SelStartRow() const { return selStartRow_; }
    int SelEndRow() const { return selEndRow_; }
    int SelStartCol() const { return selStartCol_; }
    int SelEndCol() const { return selEndCol_; }
    void SetSelStartRow(int row);
    void SetSelEndRow(int row);
    void SetSelStartCol(int col);
    void SetSelEndCol(int col);
    // True when the current cell lies in the selection.
    bool CellSelected() const;

    // The fill flag: 1 writes Text into every selected cell, 0 into the current cell only.
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int fill) { fillStyle_ = fill == 1 ? 1 : 0; }

    // In twips. Row 0 is the header row.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // In twips; a new column starts at DefaultColWidth, from which windows widen it.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    static constexpr int DefaultColWidth = 570;
    static constexpr int DefaultRowHeight = 255;

    // SetColAlignment for the cells below the header, SetFixedAlignment for the header cell of the column;
    // both start Left.
    void SetColAlignment(int col, CellAlign alignment);
    void SetFixedAlignment(int col, CellAlign alignment);
    // 1: column 0 is drawn as a fixed grey column; 0: it looks like the other columns.
    void SetFixedCols(int fixedCols);

    // Empties every cell below the header and leaves the selection on cell (1, 0) with the fill flag at 1;
    // the current cell stays where it was.
    void ClearDataArea();

    // The grid as a core declares it at load: Cols, Rows, the header row's height, each column's width
    // (the start width plus its widening), the alignments and the header texts; then the current cell (1, 0).
    void ApplySetup(const GridSetup& setup);
    // A core's cell texts: `cells` holds one entry per grid row (index = grid row, row 0 the header texts),
    // each a range of std::string from column 0 on. Rows becomes the number of entries and the rows from
    // firstRow on are written (firstRow 1 keeps the header texts the set-up gave); no entries change
    // nothing. The current cell, the selection and the fill flag stay: SelectFirstCell then.
    // The texts become Qt's texts only as their rows are first shown or read (the rows in view, a copy, a screen
    // reader), so a table of thousands of rows costs on screen what the rows in view cost; the strings are kept
    // until then (moved in when given to keep).
    template <class Cells>
    requires(!std::is_same_v<std::remove_cvref_t<Cells>, GridCells>) void ShowRows(Cells&& cells, int firstRow = 0);
    // The same from a core's source that makes each text only when its row is first shown or read:
    // cells.rows rows, columns 0 to cells.cols - 1 of the rows from firstRow on.
    void ShowRows(const GridCells& cells, int firstRow = 0);
    // How a grid is left once it is filled: the fill flag 0, the current cell and the selection on cell
    // (1, col) (the first description, or the first price of the price grid), the view scrolled to the top.
    void SelectFirstCell(int col = 0);

    // Fast access for bulk fills: no current-cell change and no signal per cell.
    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);
    // Writes the cells of one row from column 0 on.
    void SetRowTexts(int row, const QStringList& texts);

    // The seams the copies and the menu go through: the user's decimal separator for the clipboard's plain text,
    // the save dialog and its questions for Save table as CSV; and the user's currency symbol, which a copy
    // drops before a number. Every window gives its grids its seams and the symbol; without them the plain
    // text keeps the point and the menu offers no save.
    void SetSeams(Seams& seams, const std::string& currencySymbol) {
        seams_ = &seams;
        currencySymbol_ = &currencySymbol;
    }

    // The selection as a spreadsheet reads it, what Ctrl+C puts on the clipboard: the header texts of the
    // selected columns first, then each selected row that holds something, numbers as plain decimals (no
    // grouping, no currency symbol); lines end in a carriage return and line feed. As tab-separated text with
    // the user's decimal separator, which a spreadsheet of the user's locale reads as numbers, and, for
    // programs that take it, as text/csv (RFC 4180, with the point, as the command line writes it).
    QString SelectionText() const;
    QString SelectionCsv() const;
    void CopySelection() const;
    // The same for the whole table, whatever is selected: what Ctrl+A, Ctrl+C copy, and Copy table.
    QString TableText() const;
    QString TableCsv() const;
    void CopyTable() const;
    // Save table as CSV...: TableCsv into a file the user chooses (SaveTableCsv), offered under the caption of
    // the grid's window.
    void SaveTableAsCsv();
    // The owner's actions, listed in the grid's menu under its own two (the calculators' Save inputs... and
    // Open inputs...); the owner keeps them and connects them.
    void SetExtraActions(const QList<QAction*>& actions);
    // Opens the grid's menu at a point of the screen, or from the keyboard under the current cell with its first
    // item active; it does not wait for a choice.
    void ShowContextMenu(const QPoint& globalPos);
    void ShowContextMenuFromKeyboard();
    // A column whose cells hold two whole numbers ("  12    1": the payment and its year) is copied as two
    // columns with these headers; an empty list copies it as one.
    void SetCopySplit(int col, const QStringList& headers);

signals:
    void CurrentCellChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Typing a letter must not jump to a cell that starts with it: the grid is no list to search.
    void keyboardSearch(const QString&) override {}

private:
    // Writes the texts it has of one grid row into that row's cells, from column 0 on (at most `cols` of them).
    using RowWriter = std::function<void(int row, QString* cells, int cols)>;
    void ShowRowsFrom(int rows, int firstRow, RowWriter writer);
    void LayOutBeforePaint();
    void ResizeSection(QHeaderView* header, int section, int pixels);

    struct CellRange {
        int top, bottom, left, right;
    };
    CellRange SelectionRange() const;
    CellRange TableRange() const;
    // The fields of the cells copied, row by row: the header row of the columns first, then each row of the range
    // below the header that holds something; the point of a number written as decimalSeparator.
    std::vector<std::vector<std::string>> CopyFields(CellRange range, char decimalSeparator) const;
    QString CopyText(CellRange range) const;
    QString CopyCsv(CellRange range) const;
    void Copy(CellRange range) const;
    // The menu, built on first use.
    QMenu* ContextMenu();

    void CheckCell(int row, int col) const;
    void Resize(int rows, int cols);
    void ApplySizes();
    void ApplyCurrent();
    void ShowCurrent();
    void ApplySelection();
    void FollowViewCurrent(const QModelIndex& current);
    void FollowViewSelection();
    void ScheduleRepaint();

    GridModel* model_;
    int rows_ = 0; // 2 x 2 once constructed
    int cols_ = 0;
    int row_ = 1;
    int col_ = 0;
    int selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 0, selEndCol_ = 0;
    int fillStyle_ = 0;
    int headerHeight_ = DefaultRowHeight;
    std::map<int, int> rowHeights_; // rows below the header given their own height, in twips
    CopySplits copySplits_;
    std::vector<int> colWidths_; // twips
    bool syncing_ = false;
    bool repaintPending_ = false;
    bool layoutPending_ = false;
    bool sizesPending_ = false; // a column or row was resized and the view has not followed yet
    bool currentPending_ = false;
    Seams* seams_ = nullptr;
    const std::string* currencySymbol_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* saveCsvAction_ = nullptr;
    QAction* extraSeparator_ = nullptr;
    QList<QPointer<QAction>> extraActions_;
};

template <class Cells>
requires(!std::is_same_v<std::remove_cvref_t<Cells>, GridCells>) void Grid::ShowRows(Cells&& cells, int firstRow) {
    const auto count = static_cast<int>(std::size(cells));
    if (count == 0) {
        return;
    }
    for (int row = firstRow; row < count; ++row) {
        CheckCell(0, static_cast<int>(std::size(cells[static_cast<std::size_t>(row)])) - 1);
    }
    auto kept = std::make_shared<const std::remove_cvref_t<Cells>>(std::forward<Cells>(cells));
    ShowRowsFrom(count, firstRow, [kept](int row, QString* texts, int) {
        for (const std::string& cell : (*kept)[static_cast<std::size_t>(row)]) {
            *texts++ = QString::fromStdString(cell);
        }
    });
}

} // namespace purselane
