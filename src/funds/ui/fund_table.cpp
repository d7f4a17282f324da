#include "funds/ui/fund_table.h"

#include "app/core/calculator_texts.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/report_frame.h"
#include "app/ui/ui_style.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

constexpr double ButtonPoints = 9.75;
const QString CurrentValueCaption = QStringLiteral("&Current Value");
const QString ShowGraphCaption = QStringLiteral("&Show Graph");

// The grid's columns are widened from the control's default width by these twips.
constexpr std::array<int, 8> RecordsWidening{530, 595, 595, 630, 505, 505, 505, 750};
constexpr std::array<int, 7> ValueWidening{1950, 595, 595, 420, 616, 595, 420};

void ShowMessage(AppContext& context, const FundMessage& message) {
    context.seams.Message(Q(message.text), Q(message.title));
}

// The one-value dialog asking for the current price per share: the text typed on "&OK" goes to
// InputDialogText, an empty text on "&Cancel", Escape or a close. Only the decimal key filter's keys type.
class CurrentPriceInput : public QDialog {
public:
    CurrentPriceInput(AppContext& context, QWidget* parent) : QDialog(parent), context_(context) {
        SetUpDialog(this, WindowName::FundCurValInput, QStringLiteral("Input "), 3405, 4050, 2400, 1695);
        SetColours(this, Palette::Silver);
        auto* prompt = MakeLabel(this, "Label1", QStringLiteral("   Current Price per         Share"), Palette::Cyan,
                                 180, 90, 1995, 1005);
        prompt->setFont(SansFont(8.25));
        prompt->setWordWrap(true);
        CurVal = MakeTextBox(this, "CurVal", 450, 660, 1545, 360);
        CurVal->setFont(SansFont(9.75));
        // What the key filter refuses cannot be pasted or dropped either.
        CurVal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), CurVal));
        CurVal->installEventFilter(this);
        auto* cancel = MakeButton(this, "NoAccept", QStringLiteral("&Cancel"), 90, 1290, 1050, 325);
        Accept = MakeButton(this, "Accept", QStringLiteral("&OK"), 1260, 1290, 1005, 325);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(Accept, &QPushButton::clicked, this, [this] {
            context_.state.InputDialogText = S(CurVal->text());
            accept();
        });
        context_.state.InputDialogNumber = 0;
        context_.state.InputDialogText.clear();
        CurVal->setFocus();
    }

    void reject() override {
        context_.state.InputDialogText.clear();
        QDialog::reject();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == CurVal && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key)) {
                Accept->setFocus(Qt::TabFocusReason);
                return true;
            }
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).isPrint() && FilterDecimalKey(text.at(0).unicode()) == 0) {
                context_.seams.Beep();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    AppContext& context_;
    QLineEdit* CurVal;
    QPushButton* Accept;
};

} // namespace

FundTable::FundTable(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));

    TGrid = new Grid(this);
    TGrid->setObjectName(QStringLiteral("TGrid"));
    PlaceTwips(TGrid, 0, 30, 9465, 5865);
    Label1 = MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5940, 9475, 420);
    TExit = MakeButton(this, "TExit", QStringLiteral("E&xit to Menu"), 180, 6000, 1455, 325, ButtonPoints);
    DrwGraph = MakeButton(this, "DrwGraph", ShowGraphCaption, 4012, 6000, 1755, 325, ButtonPoints);
    Printr = MakeButton(this, "Printr", QStringLiteral("To &Printer"), 7830, 6000, 1455, 325, ButtonPoints);
    connect(TExit, &QPushButton::clicked, this, &FundTable::Exit);
    connect(DrwGraph, &QPushButton::clicked, this, &FundTable::DrawGraphClicked);
    connect(Printr, &QPushButton::clicked, this, &FundTable::ToPrinter);

    AppState& state = context_.state;
    OpenFundTable(state);
    records_ = state.Mode == ModeCode::FundTableFromDisplay;
    TGrid->SetRows(state.CurrentIndex);
    SetUpLayout(records_);
    if (records_) {
        DrwGraph->setText(CurrentValueCaption);
    }
    if (state.SelectedFund == AllRecordsRow) {
        DrwGraph->hide();
    }
    if (records_) {
        ShowRecordTable();
    }
}

void FundTable::SetUpLayout(bool records) {
    const int cols = records ? static_cast<int>(RecordsWidening.size()) : static_cast<int>(ValueWidening.size());
    TGrid->SetCols(cols);
    TGrid->SetRowHeight(0, 570);
    for (int col = 0; col < cols; ++col) {
        const auto index = static_cast<std::size_t>(col);
        TGrid->SetColWidth(col, Grid::DefaultColWidth + (records ? RecordsWidening[index] : ValueWidening[index]));
        TGrid->SetFixedAlignment(col, 2);
    }
}

void FundTable::ShowTable(const FundGrid& table) {
    WaitCursor wait;
    setWindowTitle(Q(table.caption));
    TGrid->SetRows(table.rows);
    TGrid->ClearDataArea();
    for (int col = 1; col < table.cols; ++col) {
        // The records layout centres its dates; every other column holds amounts.
        TGrid->SetColAlignment(col, records_ && col == 1 ? 2 : 1);
    }
    for (int row = 0; row < table.rows; ++row) {
        QStringList texts;
        for (int col = 0; col < table.cols; ++col) {
            texts << Q(table.Cell(row, col));
        }
        TGrid->SetRowTexts(row, texts);
    }
    TGrid->SetRow(1);
    TGrid->SetCol(0);
    TGrid->SetSelStartRow(1);
    TGrid->SetSelEndRow(1);
    TGrid->SetSelStartCol(0);
    TGrid->SetSelEndCol(0);
}

void FundTable::ShowValueTable(const FundGrid& table) {
    ShowTable(table);
    GiveFocus(TGrid);
}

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
        focusOnShow_ = nullptr;
    }
}

void FundTable::ShowRecordTable() {
    DrwGraph->hide();
    ShowTable(FillRecordTable(context_.state, context_.seams.DateForm()));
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
    const QString price = AskCurrentPrice();
    if (price.isEmpty()) {
        return;
    }
    const OneFundValue value = CurrentValueOfFund(context_.state, S(price));
    if (value.message) {
        ShowMessage(context_, *value.message);
        return;
    }
    const int below = context_.state.CurrentIndex;
    for (int k = 0; k < static_cast<int>(value.cells.size()); ++k) {
        const auto& texts = value.cells[static_cast<std::size_t>(k)];
        for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
            TGrid->SetCellText(below + 2 + k, 2 + c, Q(texts[static_cast<std::size_t>(c)]));
        }
    }
}

QString FundTable::AskCurrentPrice() {
    AppState& state = context_.state;
    state.Mode = ModeCode::Neutral; // the value dialog's price prompt
    // A local stand-in for the shared one-value dialog FundCurValInput: replace these two lines by it.
    CurrentPriceInput dialog(context_, context_.host.Frame());
    context_.seams.RunModal(dialog);
    return Q(state.InputDialogText);
}

void FundTable::ShowGraph() {
    context_.state.GraphSource = GraphSourceCode::FundTable;
    // The graph window shows this window again when it closes.
    SwitchWindow(context_.host, WindowName::FundTable, WindowName::GraphsAll);
}

void FundTable::ToPrinter() {
    try {
        PrintReport(context_, [this] { return PrintFundReport(context_.state, context_.seams.DateForm()); });
    } catch (const RuntimeFailure&) {
        context_.seams.Message(Q(CalculatorText::WrongEntry), Q(CalculatorText::HelpTitle));
    }
}

void FundTable::Exit() {
    LeaveFundTable(context_.state);
    DrwGraph->show();
    SwitchWindow(context_.host, WindowName::FundTable, WindowName::FundMenu, LeaveAs::Unload);
}

} // namespace purselane
