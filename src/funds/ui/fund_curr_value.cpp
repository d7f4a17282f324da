#include "funds/ui/fund_curr_value.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_value.h"
#include "funds/ui/fund_table.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace purselane {

namespace {

constexpr double ButtonPoints = 9.75;

void ShowMessage(AppContext& context, const FundMessage& message) {
    context.seams.Message(Q(message.text), Q(message.title));
}

// The character code a key types, as the price grid's key handling reads it; 0 for a key that moves the
// cell, leaves the grid or copies (those go to the grid itself).
int TypedCode(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    if (IsEnter(event)) {
        return 13;
    }
    if (event->key() == Qt::Key_Backspace) {
        return 8;
    }
    if (event->key() == Qt::Key_Delete) {
        return 127;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint()) {
        return 0;
    }
    return static_cast<int>(text.at(0).unicode());
}

} // namespace

FundCurrValue::FundCurrValue(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    setWindowTitle(QStringLiteral("Current Prices"));
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));

    QLabel* caption = MakeLabel(this, "Label2", QStringLiteral("Enter the current price per share for each Fund"),
                                Palette::Cyan, 1890, 120, 5700, 375, true, Qt::AlignCenter);
    caption->setFont(SansFont(9.75));
    CPGrid = new Grid(this);
    CPGrid->setObjectName(QStringLiteral("CPGrid"));
    CPGrid->SetSeams(context_.seams, context_.state.CurrencySymbol);
    PlaceTwips(CPGrid, 1890, 600, 5700, 5220);
    CPGrid->installEventFilter(this);
    CPGrid->viewport()->installEventFilter(this);
    // A click moves the current cell before the selection: both notices choose the cell alike.
    connect(CPGrid, &Grid::CurrentCellChanged, this, &FundCurrValue::RememberCell);
    connect(CPGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FundCurrValue::RememberCell);

    MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5940, 9475, 420);
    exitButton_ = MakeButton(this, "CancelBut", QStringLiteral("E&xit to Menu"), 180, 6000, 1455, 325, ButtonPoints);
    Help9 = MakeButton(this, "Help9", QStringLiteral("Quick &Help"), 4012, 6000, 1455, 325, ButtonPoints);
    calculateButton_ = MakeButton(this, "CurValOK", QStringLiteral("&Calculate"), 7830, 6000, 1455, 325, ButtonPoints);
    connect(exitButton_, &QPushButton::clicked, this, &FundCurrValue::Exit);
    connect(Help9, &QPushButton::clicked, this, &FundCurrValue::QuickHelp);
    connect(calculateButton_, &QPushButton::clicked, this, &FundCurrValue::Calculate);

    SetUpGrid();
}

void FundCurrValue::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    if (!shown_) {
        shown_ = true;
        CPGrid->setFocus();
    }
}

void FundCurrValue::SetUpGrid() {
    CPGrid->SetCols(2);
    CPGrid->SetColWidth(0, Grid::DefaultColWidth + 3200);
    CPGrid->SetColWidth(1, Grid::DefaultColWidth + 1000);
    CPGrid->SetRowHeight(0, 300);
    CPGrid->SetColAlignment(1, CellAlign::Right);
    CPGrid->ShowRows(OpenCurrentValue(context_.state).cells);
    // The first price is where typing starts.
    CPGrid->SelectFirstCell(1);
}

void FundCurrValue::ExitRequested() {
    Exit();
}

bool FundCurrValue::eventFilter(QObject* watched, QEvent* event) {
    // A click chooses a cell afresh, also the one being typed into: the next key starts a new price.
    if (watched == CPGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        typed_.clear();
    }
    if (watched == CPGrid) {
        if (event->type() == QEvent::FocusIn) {
            MakeRememberedCellCurrent();
        } else if (event->type() == QEvent::KeyPress) {
            const int code = TypedCode(static_cast<QKeyEvent*>(event));
            if (code != 0) {
                // In a comma locale the comma key types a price's decimal point.
                TypeKey(DecimalPointKey(code, context_.seams.DecimalSeparator()));
                return true;
            }
        }
    }
    return Page::eventFilter(watched, event);
}

void FundCurrValue::RememberCell() {
    if (moving_ || !CPGrid->CellSelected()) {
        return;
    }
    rememberedRow_ = CPGrid->Row();
    rememberedCol_ = CPGrid->Col();
    typed_.clear();
}

void FundCurrValue::MakeRememberedCellCurrent() {
    moving_ = true;
    CPGrid->SetRow(rememberedRow_);
    CPGrid->SetCol(rememberedCol_);
    moving_ = false;
}

void FundCurrValue::TypeKey(int code) {
    const PriceKey key = PriceGridKey(context_.state, rememberedRow_, rememberedCol_, typed_, code);
    switch (key.action) {
    case PriceKeyAction::Nothing:
        break;
    case PriceKeyAction::RowLimit:
        ShowMessage(context_, *key.message);
        break;
    case PriceKeyAction::MoveDown: {
        // As the Down arrow: the next row's cell becomes current and selected, and a new price starts there.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(CPGrid, &down);
        break;
    }
    case PriceKeyAction::Cleared:
    case PriceKeyAction::Typed:
        MakeRememberedCellCurrent();
        CPGrid->SetCellText(rememberedRow_, rememberedCol_, Q(key.cellText));
        break;
    case PriceKeyAction::Refused:
        context_.seams.Beep();
        break;
    }
}

void FundCurrValue::Calculate() {
    AppContext& context = context_;
    const CurrentValueOutcome outcome = CalculateCurrentValue(context.state);
    if (outcome.message) {
        ShowMessage(context, *outcome.message);
        return;
    }
    // The host outlives this page: the unload deletes it once the click has been handled.
    auto* table = qobject_cast<FundTable*>(
        SwitchWindow(context.host, WindowName::FundCurrValue, WindowName::FundTable, LeaveAs::Unload));
    if (table != nullptr) {
        table->ShowValueTable(outcome.grid);
    }
}

void FundCurrValue::QuickHelp() {
    ShowMessage(context_, CurrentValueHelpMessage());
}

void FundCurrValue::Exit() {
    // The prices typed stay in SummaryTable for the next visit.
    SwitchWindow(context_.host, WindowName::FundCurrValue, WindowName::FundMenu, LeaveAs::Unload);
}

} // namespace purselane
