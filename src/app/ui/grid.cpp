#include "app/ui/grid.h"

#include "app/core/plain_copy.h"
#include "app/core/text.h"
#include "app/ui/file_dir.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cassert>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace purselane {

namespace {

Qt::Alignment AlignmentOf(CellAlign align) {
    switch (align) {
    case CellAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Centre:
        return Qt::AlignCenter;
    case CellAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A cell outside the grid or a grid of no rows is asked for by the program, never by what the user typed.
[[noreturn]] void ProgramError(const char* what) {
    assert(false && "grid index out of range");
    throw std::logic_error(what);
}

} // namespace

// The cells of a grid. Grid row 0 is the view's horizontal header; grid row r below it is model row r - 1.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Writes the texts it has of one grid row into that row's cells, from column 0 on (at most `cols` of them).
    using RowWriter = std::function<void(int row, QString* cells, int cols)>;

    // rows_ counts the header, so a grid of 2 rows has 1 model row. A valid parent gives 0 because
    // the cells of a table have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_ - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
        case Qt::DisplayRole:
            return Cell(index.row() + 1, index.column());
        case Qt::TextAlignmentRole:
            return AlignmentOf(colAlignment_[static_cast<std::size_t>(index.column())]).toInt();
        case Qt::FontRole:
            return WholeFont(index);
        case Qt::BackgroundRole:
            if (fixedCol_ && index.column() == 0) {
                return QBrush(Palette::Silver);
            }
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= cols_) {
            return {};
        }
        switch (role) {
        case Qt::DisplayRole:
            return Cell(0, section);
        case Qt::TextAlignmentRole:
            // This value takes the place of the header's default alignment, so the wrap flag has
            // to be given again here or long headers would stay on one line.
            return AlignmentOf(fixedAlignment_[static_cast<std::size_t>(section)]).toInt() | Qt::TextWordWrap;
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // A text wider than its column is shown whole in a smaller font, never cut or elided.
    QVariant WholeFont(const QModelIndex& index) const {
        const int row = index.row() + 1;
        const QString& text = Cell(row, index.column());
        const auto* view = qobject_cast<const QTableView*>(QObject::parent());
        if (text.isEmpty() || view == nullptr) {
            return {};
        }
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int width = view->columnWidth(index.column()) - 2 * margin;
        // Measuring a text costs as much as drawing it, and every repaint asks again: each text is measured once.
        if (view->font() != measuredFont_) {
            measuredFont_ = view->font();
            std::fill(advances_.begin(), advances_.end(), -1);
        }
        int& advance = advances_[Offset(row, index.column())];
        if (advance < 0) {
            advance = QFontMetrics(measuredFont_).horizontalAdvance(text);
        }
        if (advance <= width) {
            return {};
        }
        const QFont font = WholeTextFont(view->font(), text, width);
        return font == view->font() ? QVariant() : QVariant(font);
    }

    // A row still waiting for its texts gets them first, whoever asks: the view, a copy, a screen reader.
    const QString& Cell(int row, int col) const {
        Make(row);
        return cells_[Offset(row, col)];
    }
    // For writing: the text is measured again when it is next shown.
    QString& Cell(int row, int col) {
        Make(row);
        advances_[Offset(row, col)] = -1;
        return cells_[Offset(row, col)];
    }

    // The rows from firstRow on take their texts from `writer` when they are first needed; until then they keep
    // the texts they had, as the columns the writer does not write keep theirs.
    void Defer(int firstRow, RowWriter writer) {
        MakeAll();
        waiting_.assign(static_cast<std::size_t>(rows_), 0);
        for (int row = firstRow; row < rows_; ++row) {
            waiting_[static_cast<std::size_t>(row)] = 1;
        }
        waitingCount_ = std::max(rows_ - firstRow, 0);
        writer_ = waitingCount_ > 0 ? std::move(writer) : RowWriter();
    }
    // Rows top..bottom are about to be written whole: the texts they were waiting for are never needed.
    void Forget(int top, int bottom) {
        for (int row = top; waitingCount_ > 0 && row <= bottom; ++row) {
            Done(row);
        }
    }

    // Keeps the texts of the cells that stay.
    void Resize(int rows, int cols) {
        Forget(rows, rows_ - 1);
        MakeAll();
        beginResetModel();
        std::vector<QString> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
        for (int r = 0; r < std::min(rows, rows_); ++r) {
            for (int c = 0; c < std::min(cols, cols_); ++c) {
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(Cell(r, c));
            }
        }
        cells_ = std::move(cells);
        advances_.assign(cells_.size(), -1);
        rows_ = rows;
        cols_ = cols;
        colAlignment_.resize(static_cast<std::size_t>(cols), CellAlign::Left);
        fixedAlignment_.resize(static_cast<std::size_t>(cols), CellAlign::Left);
        endResetModel();
    }

    // Tells the view that cells of the rows top..bottom and the columns left..right have new texts.
    void Changed(int top, int bottom, int left, int right) {
        if (top == 0) {
            emit headerDataChanged(Qt::Horizontal, left, right);
        }
        // The header is no model row and has its own signal above. For rows 0..3 the cells
        // signalled are model rows 0..2; for row 0 alone bottom is below first and no dataChanged
        // is sent.
        const int first = std::max(top, 1);
        if (bottom >= first) {
            emit dataChanged(index(first - 1, left), index(bottom - 1, right), {Qt::DisplayRole});
        }
    }
    void ChangedAll() { Changed(0, rows_ - 1, 0, cols_ - 1); }

    void SetColAlignment(int col, CellAlign align) {
        colAlignment_[static_cast<std::size_t>(col)] = align;
        if (rows_ > 1) {
            emit dataChanged(index(0, col), index(rows_ - 2, col), {Qt::TextAlignmentRole});
        }
    }
    void SetFixedAlignment(int col, CellAlign align) {
        fixedAlignment_[static_cast<std::size_t>(col)] = align;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
    void SetFixedCol(bool fixed) {
        fixedCol_ = fixed;
        if (rows_ > 1) {
            emit dataChanged(index(0, 0), index(rows_ - 2, 0), {Qt::BackgroundRole});
        }
    }

private:
    // The cells lie row by row, so the offset depends on cols_; it does no range check, which is
    // left to Grid::CheckCell and the callers' own bounds.
    std::size_t Offset(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }

    void Make(int row) const {
        if (waitingCount_ == 0 || waiting_[static_cast<std::size_t>(row)] == 0) {
            return;
        }
        // The writer may hold a whole result: it is let go with the last row it writes.
        RowWriter writer = waitingCount_ == 1 ? std::move(writer_) : RowWriter();
        Done(row);
        (writer ? writer : writer_)(row, &cells_[Offset(row, 0)], cols_);
        std::fill_n(advances_.begin() + static_cast<std::ptrdiff_t>(Offset(row, 0)), cols_, -1);
    }
    void MakeAll() const {
        for (int row = 0; waitingCount_ > 0 && row < rows_; ++row) {
            Make(row);
        }
    }
    void Done(int row) const {
        unsigned char& waiting = waiting_[static_cast<std::size_t>(row)];
        if (waiting == 0) {
            return;
        }
        waiting = 0;
        if (--waitingCount_ == 0) {
            waiting_.clear();
            writer_ = nullptr;
        }
    }

    int rows_ = 1;
    int cols_ = 0;
    // The texts written; a row still waiting for the writer holds the texts it had before.
    mutable std::vector<QString> cells_;
    // Each cell's text width in measuredFont_, in pixels; -1 while not measured.
    mutable std::vector<int> advances_;
    mutable QFont measuredFont_;
    mutable std::vector<unsigned char> waiting_; // per grid row while a writer waits: 1 for a row still to write
    mutable int waitingCount_ = 0;
    mutable RowWriter writer_;
    std::vector<CellAlign> colAlignment_;
    std::vector<CellAlign> fixedAlignment_;
    bool fixedCol_ = true;
};

// The header row: a header text given as two lines (HeaderLines) shows as those two lines where the row is tall
// enough for them; any other text wraps at blanks as its column's width needs.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const std::vector<std::string> lines = HeaderLines(S(option->text));
        if (lines.size() == 2 && 2 * fontMetrics().lineSpacing() <= height()) {
            option->text = Q(lines[0] + "\n" + lines[1]);
        }
    }

    // A right-click on the headings opens the grid's menu, as one on the cells does.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (auto* grid = qobject_cast<Grid*>(parentWidget())) {
            grid->ShowContextMenu(event->globalPos());
            event->accept();
        }
    }
};

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setModel(model_);
    setFont(SansFont(8.25));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control, as in every other window control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Twips(DefaultRowHeight));
    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    // A long header breaks into lines instead of ending in "...".
    header->setTextElideMode(Qt::ElideNone);
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::Button, Palette::Silver);
    headerPalette.setColor(QPalette::Window, Palette::Silver);
    header->setPalette(headerPalette);
    QPalette cellPalette = palette();
    cellPalette.setColor(QPalette::Base, Palette::White);
    cellPalette.setColor(QPalette::Text, Palette::Black);
    setPalette(cellPalette);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { FollowViewCurrent(current); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { FollowViewSelection(); });
    Resize(2, 2);
}

Grid::~Grid() = default;

void Grid::CheckCell(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
        ProgramError("Grid cell out of range");
    }
}

void Grid::SetRows(int rows) {
    if (rows < 1) {
        ProgramError("A grid has at least one row");
    }
    Resize(rows, cols_);
}

void Grid::SetCols(int cols) {
    if (cols < 1) {
        ProgramError("A grid has at least one column");
    }
    Resize(rows_, cols);
}

// Resizes the model first, then pulls the current cell and both selection corners inside the new
// bounds, then brings the view into line. With the current cell in row 8, a cut to 5 rows moves it
// to row 4.
void Grid::Resize(int rows, int cols) {
    if (rows == rows_ && cols == cols_) {
        return;
    }
    const int oldRow = row_;
    const int oldCol = col_;
    // Signals that the selection model raises during the reset must not overwrite row_, col_ and
    // the selection, which are still needed below.
    syncing_ = true;
    model_->Resize(rows, cols);
    syncing_ = false;
    rows_ = rows;
    cols_ = cols;
    // A column that is cut off loses its width and starts at DefaultColWidth if it returns,
    // whereas a row's own height stays in rowHeights_ and applies again.
    colWidths_.resize(static_cast<std::size_t>(cols), DefaultColWidth);
    row_ = std::min(row_, rows - 1);
    col_ = std::min(col_, cols - 1);
    selStartRow_ = std::min(selStartRow_, rows - 1);
    selEndRow_ = std::min(selEndRow_, rows - 1);
    selStartCol_ = std::min(selStartCol_, cols - 1);
    selEndCol_ = std::min(selEndCol_, cols - 1);
    ApplySizes();
    ApplyCurrent();
    ApplySelection();
    // Comes last, when sizes, current cell and selection agree again, because a receiver may call
    // back into the grid.
    if (row_ != oldRow || col_ != oldCol) {
        emit CurrentCellChanged();
    }
}

void Grid::ApplySizes() {
    horizontalHeader()->setFixedHeight(Twips(headerHeight_));
    for (const auto& [row, twips] : rowHeights_) {
        if (row < rows_) {
            ResizeSection(verticalHeader(), row - 1, Twips(twips));
        }
    }
    for (int c = 0; c < cols_; ++c) {
        ResizeSection(horizontalHeader(), c, Twips(colWidths_[static_cast<std::size_t>(c)]));
    }
}

// The member changes and the signal goes out at once, while the view follows later through
// ApplyCurrent. Setting the row it already has does nothing and emits nothing.
void Grid::SetRow(int row) {
    CheckCell(row, col_);
    if (row == row_) {
        return;
    }
    row_ = row;
    ApplyCurrent();
    emit CurrentCellChanged();
}

void Grid::SetCol(int col) {
    CheckCell(row_, col);
    if (col == col_) {
        return;
    }
    col_ = col;
    ApplyCurrent();
    emit CurrentCellChanged();
}

QString Grid::Text() const {
    return model_->Cell(row_, col_);
}

void Grid::SetText(const QString& text) {
    if (fillStyle_ == 0) {
        model_->Cell(row_, col_) = text;
        model_->Changed(row_, row_, col_, col_);
        return;
    }
    const int top = std::min(selStartRow_, selEndRow_);
    const int bottom = std::max(selStartRow_, selEndRow_);
    const int left = std::min(selStartCol_, selEndCol_);
    const int right = std::max(selStartCol_, selEndCol_);
    // Rows written whole (the data area cleared) need none of the texts they were still waiting for.
    if (left == 0 && right == cols_ - 1) {
        model_->Forget(top, bottom);
    }
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            model_->Cell(r, c) = text;
        }
    }
    model_->Changed(top, bottom, left, right);
}

void Grid::SetSelStartRow(int row) {
    CheckCell(row, 0);
    selStartRow_ = row;
    // The view's selection is updated at once, unlike the current cell, which waits for the event
    // loop.
    ApplySelection();
}

void Grid::SetSelEndRow(int row) {
    CheckCell(row, 0);
    selEndRow_ = row;
    ApplySelection();
}

void Grid::SetSelStartCol(int col) {
    CheckCell(0, col);
    selStartCol_ = col;
    ApplySelection();
}

void Grid::SetSelEndCol(int col) {
    CheckCell(0, col);
    selEndCol_ = col;
    ApplySelection();
}

bool Grid::CellSelected() const {
    return row_ >= std::min(selStartRow_, selEndRow_) && row_ <= std::max(selStartRow_, selEndRow_) &&
           col_ >= std::min(selStartCol_, selEndCol_) && col_ <= std::max(selStartCol_, selEndCol_);
}

int Grid::RowHeight(int row) const {
    CheckCell(row, 0);
    if (row == 0) {
        return headerHeight_;
    }
    const auto it = rowHeights_.find(row);
    return it == rowHeights_.end() ? DefaultRowHeight : it->second;
}

void Grid::SetRowHeight(int row, int twips) {
    CheckCell(row, 0);
    if (row == 0) {
        headerHeight_ = twips;
        horizontalHeader()->setFixedHeight(Twips(twips));
        return;
    }
    rowHeights_[row] = twips;
    ResizeSection(verticalHeader(), row - 1, Twips(twips));
}

int Grid::ColWidth(int col) const {
    CheckCell(0, col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::SetColWidth(int col, int twips) {
    CheckCell(0, col);
    colWidths_[static_cast<std::size_t>(col)] = twips;
    ResizeSection(horizontalHeader(), col, Twips(twips));
}

void Grid::SetColAlignment(int col, CellAlign alignment) {
    CheckCell(0, col);
    model_->SetColAlignment(col, alignment);
}

void Grid::SetFixedAlignment(int col, CellAlign alignment) {
    CheckCell(0, col);
    model_->SetFixedAlignment(col, alignment);
}

void Grid::SetFixedCols(int fixedCols) {
    model_->SetFixedCol(fixedCols != 0);
}

void Grid::ClearDataArea() {
    // Set before the early return, so the fill flag is 1 afterwards even when the grid has only
    // its header; in that case the selection is left alone.
    fillStyle_ = 1;
    if (rows_ < 2) {
        return;
    }
    // The whole data area is selected and emptied through the fill flag, then the selection shrinks to (1, 0).
    selStartRow_ = 1;
    selStartCol_ = 0;
    selEndCol_ = cols_ - 1;
    selEndRow_ = rows_ - 1;
    // SetText reads the selection members, so the large selection never has to reach the view;
    // ApplySelection runs just once, for the final cell.
    SetText(QString());
    selEndCol_ = 0;
    selEndRow_ = 1;
    ApplySelection();
}

void Grid::ApplySetup(const GridSetup& setup) {
    const auto cols = static_cast<int>(setup.columns.size());
    SetCols(cols);
    SetRows(setup.rows);
    SetRowHeight(0, setup.headerHeightTwips);
    for (int col = 0; col < cols; ++col) {
        const GridColumn& column = setup.columns[static_cast<std::size_t>(col)];
        SetColWidth(col, setup.startWidthTwips + column.widening);
        SetColAlignment(col, column.align);
        SetFixedAlignment(col, setup.headerAlign);
        SetCellText(0, col, QString::fromUtf8(column.header.data(), static_cast<qsizetype>(column.header.size())));
    }
    SetRow(1);
    SetCol(0);
}

void Grid::ShowRows(const GridCells& cells, int firstRow) {
    if (cells.rows == 0) {
        return;
    }
    CheckCell(0, cells.cols - 1);
    ShowRowsFrom(cells.rows, firstRow, [text = cells.text, cols = cells.cols](int row, QString* texts, int) {
        for (int col = 0; col < cols; ++col) {
            texts[col] = Q(text(row, col));
        }
    });
}

void Grid::ShowRowsFrom(int rows, int firstRow, RowWriter writer) {
    SetRows(rows);
    model_->Defer(firstRow, std::move(writer));
    ScheduleRepaint();
}

void Grid::SelectFirstCell(int col) {
    SetFillStyle(0);
    SetRow(1);
    SetCol(col);
    SetSelStartRow(1);
    SetSelEndRow(1);
    SetSelStartCol(col);
    SetSelEndCol(col);
    scrollToTop();
}

QString Grid::CellText(int row, int col) const {
    CheckCell(row, col);
    return model_->Cell(row, col);
}

// Writes straight into the model without a signal; the queued repaint makes the text visible. The
// fill flag and the selection play no part here.
void Grid::SetCellText(int row, int col, const QString& text) {
    CheckCell(row, col);
    model_->Cell(row, col) = text;
    ScheduleRepaint();
}

void Grid::SetRowTexts(int row, const QStringList& texts) {
    CheckCell(row, static_cast<int>(texts.size()) - 1);
    if (texts.size() == cols_) {
        model_->Forget(row, row);
    }
    for (int c = 0; c < texts.size(); ++c) {
        model_->Cell(row, c) = texts[c];
    }
    ScheduleRepaint();
}

void Grid::ScheduleRepaint() {
    if (repaintPending_) {
        return;
    }
    repaintPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repaintPending_ = false;
            model_->ChangedAll();
            LayOutBeforePaint();
        },
        Qt::QueuedConnection);
}

Grid::CellRange Grid::SelectionRange() const {
    return {std::min(selStartRow_, selEndRow_), std::max(selStartRow_, selEndRow_), std::min(selStartCol_, selEndCol_),
            std::max(selStartCol_, selEndCol_)};
}

Grid::CellRange Grid::TableRange() const {
    return {1, rows_ - 1, 0, cols_ - 1};
}

std::vector<std::vector<std::string>> Grid::CopyFields(CellRange range, char decimalSeparator) const {
    const PlainForm form{currencySymbol_ != nullptr ? std::string_view(*currencySymbol_) : std::string_view(),
                         decimalSeparator};
    const auto splitOf = [this](int col) -> const std::vector<std::string>* {
        const auto found = copySplits_.find(col);
        return found == copySplits_.end() ? nullptr : &found->second;
    };
    std::vector<std::vector<std::string>> rows;
    // The header row first, so that a paste says what each column is.
    std::vector<std::string> header;
    for (int c = range.left; c <= range.right; ++c) {
        AppendPlainHeader(header, S(model_->Cell(0, c)), form, splitOf(c));
    }
    rows.push_back(std::move(header));
    for (int r = std::max(range.top, 1); r <= range.bottom; ++r) {
        std::vector<std::string> fields;
        bool any = false;
        for (int c = range.left; c <= range.right; ++c) {
            const std::string text = S(model_->Cell(r, c));
            any = any || HoldsText(text);
            AppendPlainCell(fields, text, form, splitOf(c));
        }
        // The blank rows that space the totals from the table are no data.
        if (any) {
            rows.push_back(std::move(fields));
        }
    }
    return rows;
}

QString Grid::CopyText(CellRange range) const {
    std::string text;
    for (const std::vector<std::string>& fields :
         CopyFields(range, seams_ != nullptr ? seams_->DecimalSeparator() : '.')) {
        TabRecord(text, fields);
    }
    return Q(text);
}

QString Grid::CopyCsv(CellRange range) const {
    std::string csv;
    for (const std::vector<std::string>& fields : CopyFields(range, '.')) {
        CsvRecord(csv, fields);
    }
    return Q(csv);
}

void Grid::Copy(CellRange range) const {
    auto* data = new QMimeData;
    data->setText(CopyText(range));
    data->setData(QStringLiteral("text/csv"), CopyCsv(range).toUtf8());
    QApplication::clipboard()->setMimeData(data);
}

QString Grid::SelectionText() const {
    return CopyText(SelectionRange());
}

QString Grid::SelectionCsv() const {
    return CopyCsv(SelectionRange());
}

void Grid::CopySelection() const {
    Copy(SelectionRange());
}

QString Grid::TableText() const {
    return CopyText(TableRange());
}

QString Grid::TableCsv() const {
    return CopyCsv(TableRange());
}

void Grid::CopyTable() const {
    Copy(TableRange());
}

void Grid::SaveTableAsCsv() {
    if (seams_ != nullptr) {
        SaveTableCsv(*seams_, window()->windowTitle(), S(TableCsv()));
    }
}

QMenu* Grid::ContextMenu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
        menu_->setObjectName(QStringLiteral("GridMenu"));
        menu_->addAction(Q(TableExportText::CopyTable), this, &Grid::CopyTable);
        saveCsvAction_ = menu_->addAction(Q(TableExportText::SaveTableAsCsv), this, &Grid::SaveTableAsCsv);
        extraSeparator_ = menu_->addSeparator();
    }
    return menu_;
}

void Grid::SetExtraActions(const QList<QAction*>& actions) {
    QMenu* menu = ContextMenu();
    for (const QPointer<QAction>& action : std::as_const(extraActions_)) {
        if (action) {
            menu->removeAction(action);
        }
    }
    extraActions_.clear();
    for (QAction* action : actions) {
        menu->addAction(action);
        extraActions_.append(action);
    }
}

void Grid::ShowContextMenu(const QPoint& globalPos) {
    QMenu* menu = ContextMenu();
    saveCsvAction_->setVisible(seams_ != nullptr);
    extraSeparator_->setVisible(std::any_of(extraActions_.cbegin(), extraActions_.cend(),
                                            [](const QPointer<QAction>& action) { return !action.isNull(); }));
    menu->popup(globalPos);
}

void Grid::ShowContextMenuFromKeyboard() {
    // Under the current cell where it shows, else at the top left of the cells.
    const QRect cell = visualRect(model_->index(row_ - 1, col_));
    const QRect shown = viewport()->rect();
    const QPoint at = row_ >= 1 && shown.intersects(cell) ? cell.bottomLeft() : shown.topLeft();
    ShowContextMenu(viewport()->mapToGlobal(at));
    menu_->setActiveAction(menu_->actions().constFirst());
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        ShowContextMenu(event->globalPos());
    } else {
        ShowContextMenuFromKeyboard();
    }
    event->accept();
}

void Grid::SetCopySplit(int col, const QStringList& headers) {
    if (headers.isEmpty()) {
        copySplits_.erase(col);
    } else {
        std::vector<std::string>& names = copySplits_[col];
        names.clear();
        for (const QString& name : headers) {
            names.push_back(S(name));
        }
    }
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // A key moves on from the current cell the program set, even before the view has caught up.
    if (currentPending_) {
        ShowCurrent();
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    // The keyboard's way to the menu a right-click opens.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        ShowContextMenuFromKeyboard();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool Grid::viewportEvent(QEvent* event) {
    // A press on the cell the view still holds as current would raise no currentChanged, and the
    // grid would stay on the program's cell. Catching up first turns that press into a real move.
    // A paint catches up so that the focus is drawn on the right cell.
    if (currentPending_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Paint)) {
        ShowCurrent();
    }
    return QTableView::viewportEvent(event);
}

void Grid::ApplyCurrent() {
    // The view follows once control returns to the event loop: a window writing thousands of cells through
    // Row, Col and Text must not make the view scroll to each of them.
    if (currentPending_) {
        return;
    }
    currentPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            ShowCurrent();
            LayOutBeforePaint();
        },
        Qt::QueuedConnection);
}

void Grid::ShowCurrent() {
    // A key, a press or a paint may have caught up already; the queued call then finds nothing
    // left to do.
    if (!currentPending_) {
        return;
    }
    currentPending_ = false;
    syncing_ = true;
    if (row_ >= 1) {
        // NoUpdate moves the current index without touching the selection, which keeps the two
        // independent.
        selectionModel()->setCurrentIndex(model_->index(row_ - 1, col_), QItemSelectionModel::NoUpdate);
    } else {
        // Row 0 is the header and has no model index, so the view is left without a current cell
        // while row_ stays 0.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
}

void Grid::ResizeSection(QHeaderView* header, int section, int pixels) {
    // The view would follow a new width or height from a timer that comes after the repaint already due, and
    // then paint the cells again; it follows in LayOutBeforePaint instead.
    {
        const QSignalBlocker quiet(header);
        header->resizeSection(section, pixels);
    }
    sizesPending_ = true;
    if (!layoutPending_) {
        layoutPending_ = true;
        QMetaObject::invokeMethod(
            this, [this] { LayOutBeforePaint(); }, Qt::QueuedConnection);
    }
}

void Grid::LayOutBeforePaint() {
    layoutPending_ = false;
    if (sizesPending_) {
        sizesPending_ = false;
        updateGeometries();
        viewport()->update();
    }
    // The view lays out new rows from a timer that comes after the repaint already due, and would then paint
    // every cell again: done here, before that repaint, the cells are painted once.
    executeDelayedItemsLayout();
    // A scroll bar the new rows show asks for its repaint through an event that would come after that repaint
    // and draw the bar a second time: asked for now, the bar is drawn in the same repaint as the cells.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// Only the part below the header can be selected in the view: rows 0..3 become model rows 0..2,
// and row 0 alone clears the view's selection. The members keep the full rectangle, header
// included.
void Grid::ApplySelection() {
    const int top = std::max(std::min(selStartRow_, selEndRow_), 1);
    const int bottom = std::max(selStartRow_, selEndRow_);
    const int left = std::min(selStartCol_, selEndCol_);
    const int right = std::max(selStartCol_, selEndCol_);
    syncing_ = true;
    if (bottom >= 1) {
        selectionModel()->select(QItemSelection(model_->index(top - 1, left), model_->index(bottom - 1, right)),
                                 QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
    }
    syncing_ = false;
}

void Grid::FollowViewCurrent(const QModelIndex& current) {
    // An invalid index means the view has no current cell; the grid keeps its own, because it must
    // have one at any time.
    if (syncing_ || !current.isValid()) {
        return;
    }
    const int row = current.row() + 1;
    const int col = current.column();
    if (row == row_ && col == col_) {
        return;
    }
    // Written directly and not through SetRow and SetCol, which would queue a move of the view to
    // where it already is and emit twice for a diagonal move.
    row_ = row;
    col_ = col;
    emit CurrentCellChanged();
}

void Grid::FollowViewSelection() {
    if (syncing_) {
        return;
    }
    const QItemSelection selection = selectionModel()->selection();
    // An emptied selection in the view leaves the last rectangle standing, so SetText and copying
    // still have cells to work on.
    if (selection.isEmpty()) {
        return;
    }
    // The starting values lie outside the grid so that the first range replaces them. Several
    // ranges merge into the rectangle around them: model rows 0..1 and 2..4 give grid rows 1..5.
    int top = rows_, bottom = -1, left = cols_, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top() + 1);
        bottom = std::max(bottom, range.bottom() + 1);
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    selStartRow_ = top;
    selEndRow_ = bottom;
    selStartCol_ = left;
    selEndCol_ = right;
}

} // namespace purselane
