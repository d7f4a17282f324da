#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>

#include <map>
#include <string>
#include <vector>

namespace purselane {

class GridModel;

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
// CurrentCellChanged arrives after every change of the current cell, by the user or the program.
//
// Windows that fill thousands of cells use SetCellText: it writes a cell without moving the current cell
// and without a signal per cell; the grid repaints once when control returns to the event loop.
//
// A cell, row or column outside the grid throws RuntimeFailure, which the windows catch around their
// calculations.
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

    // 0 left, 1 right, 2 centred: ColAlignment for the cells below the header, FixedAlignment for the
    // header cell of the column.
    void SetColAlignment(int col, int alignment);
    void SetFixedAlignment(int col, int alignment);
    // 1: column 0 is drawn as a fixed grey column; 0: it looks like the other columns.
    void SetFixedCols(int fixedCols);

    // Empties every cell below the header and leaves the selection on cell (1, 0) with the fill flag at 1;
    // the current cell stays where it was.
    void ClearDataArea();

    // Fast access for bulk fills: no current-cell change and no signal per cell.
    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);
    // Writes the cells of one row from column 0 on.
    void SetRowTexts(int row, const QStringList& texts);

    // The selection as a spreadsheet reads it, what Ctrl+C puts on the clipboard: the header texts of the
    // selected columns first, then each selected row that holds something, numbers as plain decimals (no
    // grouping, no currency symbol); lines end in a carriage return and line feed. As tab-separated text and,
    // for programs that take it, as text/csv.
    QString SelectionText() const;
    QString SelectionCsv() const;
    void CopySelection() const;
    // A column whose cells hold two whole numbers ("  12    1": the payment and its year) is copied as two
    // columns with these headers; an empty list copies it as one.
    void SetCopySplit(int col, const QStringList& headers);

signals:
    void CurrentCellChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Typing a letter must not jump to a cell that starts with it: the grid is no list to search.
    void keyboardSearch(const QString&) override {}

private:
    // The fields of the copied selection, row by row.
    std::vector<std::vector<std::string>> SelectionFields() const;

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
    std::map<int, QStringList> copySplits_;
    std::vector<int> colWidths_; // twips
    bool syncing_ = false;
    bool repaintPending_ = false;
    bool currentPending_ = false;
};

} // namespace purselane
