/*
 * Shows fund records or fund values in one grid, whose layout is fixed at construction from the
 * state's Mode and kept in records_. The records layout fills itself before the constructor
 * returns, while the value layout waits for a call to ShowValueTable. Both pass through ShowTable,
 * and the same flag decides whether the middle button asks for a price or opens the graphs.
 * Leaving by the button or by closing the window runs the same Exit.
 */
#include "funds/ui/fund_table.h"

#include "app/core/file_dialogs.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "app/ui/value_input_dialog.h"
#include "app/ui/wrong_entry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace purselane {

namespace {

constexpr double ButtonPoints = 9.75;
// Both captions belong to the one button DrwGraph; the ampersand makes the next letter its Alt
// shortcut, so the key changes with the layout.
const QString CurrentValueCaption = QStringLiteral("&Current Value");
const QString ShowGraphCaption = QStringLiteral("&Show Graph");

// The grid's columns are widened from the control's default width by these twips.
constexpr std::array<int, 8> RecordsWidening{530, 595, 595, 630, 505, 505, 505, 750};
constexpr std::array<int, 7> ValueWidening{1950, 595, 595, 420, 616, 595, 420};

void ShowMessage(AppContext& context, const FundMessage& message) {
    context.seams.Message(Q(message.text), Q(message.title));
}

} // namespace

FundTable::FundTable(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));

    TGrid = new Grid(this);
    TGrid->setObjectName(QStringLiteral("TGrid"));
    TGrid->SetSeams(context_.seams, context_.state.CurrencySymbol);
    PlaceTwips(TGrid, 0, 30, 9465, 5865);
    MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5940, 9475, 420);
    TExit = MakeButton(this, "TExit", QStringLiteral("E&xit to Menu"), 180, 6000, 1455, 325, ButtonPoints);
    DrwGraph = MakeButton(this, "DrwGraph", ShowGraphCaption, 4012, 6000, 1755, 325, ButtonPoints);
    printButton_ = MakeButton(this, "Printr", QStringLiteral("To &Printer"), 7830, 6000, 1455, 325, ButtonPoints);
    connect(TExit, &QPushButton::clicked, this, &FundTable::Exit);
    connect(DrwGraph, &QPushButton::clicked, this, &FundTable::DrawGraphClicked);
    connect(printButton_, &QPushButton::clicked, this, &FundTable::ToPrinter);

    AppState& state = context_.state;
    OpenFundTable(state);
    // Must be set before ShowRecordTable runs, because ShowTable reads it to align column 1.
    records_ = state.Mode == FundMode::TableFromDisplay;
    TGrid->SetRows(state.CurrentIndex);
    SetUpLayout(records_);
    if (records_) {
        DrwGraph->setText(CurrentValueCaption);
    }
    // The records layout decides this again in ShowRecordTable; for the value layout this is the
    // only check before Exit.
    if (state.SelectedFund == AllRecordsRow) {
        DrwGraph->hide();
    }
    if (records_) {
        ShowRecordTable();
    }
}

void FundTable::SetUpLayout(bool records) {
    // The widening arrays also fix the column count, 8 for records and 7 for values, so a new
    // column needs an entry there and the index below stays in range.
    const int cols = records ? static_cast<int>(RecordsWidening.size()) : static_cast<int>(ValueWidening.size());
    TGrid->SetCols(cols);
    TGrid->SetRowHeight(0, 570);
    for (int col = 0; col < cols; ++col) {
        const auto index = static_cast<std::size_t>(col);
        TGrid->SetColWidth(col, Grid::DefaultColWidth + (records ? RecordsWidening[index] : ValueWidening[index]));
        TGrid->SetFixedAlignment(col, CellAlign::Centre);
    }
}

void FundTable::ShowTable(const FundGrid& table) {
    WaitCursor wait;
    setWindowTitle(Q(table.caption));
    for (int col = 1; col < table.cols; ++col) {
        // The records layout centres its dates; every other column holds amounts.
        TGrid->SetColAlignment(col, records_ && col == 1 ? CellAlign::Centre : CellAlign::Right);
    }
    if (table.gridCells.text) {
        TGrid->ShowRows(table.gridCells);
    } else {
        TGrid->ShowRows(table.cells);
    }
    TGrid->SelectFirstCell();
}

void FundTable::ShowValueTable(const FundGrid& table) {
    ShowTable(table);
    GiveFocus(TGrid);
}

// A page under construction is not yet visible, so the request is kept for showEvent; if several
// come before then, the last one wins.
void FundTable::GiveFocus(QWidget* widget) {
    if (isVisible()) {
        widget->setFocus();
    } else {
        focusOnShow_ = widget;
    }
}

void FundTable::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    if (focusOnShow_ != nullptr) {
        focusOnShow_->setFocus();
        // Cleared so that the request is served once and a later show does not move the focus
        // again.
        focusOnShow_ = nullptr;
    }
}

void FundTable::ShowRecordTable() {
    DrwGraph->hide();
    ShowTable(FillRecordTable(context_.state, context_.seams.DateForm(), CellTexts::WhenShown));
    if (context_.state.SelectedFund != AllRecordsRow) {
        DrwGraph->show();
        GiveFocus(DrwGraph);
    } else {
        GiveFocus(TGrid);
    }
}

void FundTable::ExitRequested() {
    Exit();
}

void FundTable::DrawGraphClicked() {
    if (records_) {
        CurrentValue();
    } else {
        ShowGraph();
    }
}

void FundTable::CurrentValue() {
    const std::optional<QString> price = AskValue(context_, Q(PricePrompt));
    if (!price) {
        return;
    }
    // The price goes on as typed text. If a message comes back, it is shown and the grid keeps
    // what it had.
    const OneFundValue value = CurrentValueOfFund(context_.state, S(*price));
    if (value.message) {
        ShowMessage(context_, *value.message);
        return;
    }
    const int below = context_.state.CurrentIndex;
    for (int k = 0; k < static_cast<int>(value.cells.size()); ++k) {
        const auto& texts = value.cells[static_cast<std::size_t>(k)];
        for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
            // The results start two rows past CurrentIndex and in column 2: with CurrentIndex 10,
            // the first text lands in row 12, column 2, and the next line in row 13. Another price
            // overwrites the same cells while CurrentIndex is unchanged.
            TGrid->SetCellText(below + 2 + k, 2 + c, Q(texts[static_cast<std::size_t>(c)]));
        }
    }
}

void FundTable::ShowGraph() {
    // Set before the switch, so the state already names this table as the source when the graphs
    // window comes up.
    context_.state.GraphSource = GraphSourceCode::FundTable;
    // The graph window shows this window again when it closes.
    SwitchWindow(context_.host, WindowName::FundTable, WindowName::GraphsAll);
}

void FundTable::ToPrinter() {
    // The report is handed over as a callable, so it is produced only when PrintGuarded calls it,
    // from the state at that moment.
    PrintGuarded(context_, [this] { return PrintFundReport(context_.state, context_.seams.DateForm()); });
}

void FundTable::Exit() {
    LeaveFundTable(context_.state);
    // Undoes the hiding done when all records are selected.
    DrwGraph->show();
    SwitchWindow(context_.host, WindowName::FundTable, WindowName::FundMenu, LeaveAs::Unload);
}

} // namespace purselane
