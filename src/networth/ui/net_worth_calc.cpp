#include "networth/ui/net_worth_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/field_rules.h"
#include "app/core/file_dialogs.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/file_dir.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "app/ui/value_input_dialog.h"
#include "app/ui/wrong_entry.h"
#include "networth/core/networth_report.h"
#include "networth/core/nwt_file.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace purselane {

namespace {

const QString QuickHelpCaption = Q(CalculatorText::QuickHelpCaption);
const QString CloseHelpCaption = Q(CalculatorText::CloseHelpCaption);
const QString RowLimitText = QStringLiteral("30 Row limit.");

// The grids' columns are widened from the control's default width by these twips.
constexpr int DescriptionWidening = 2350;
constexpr int AmountWidening = 920;

// Sets a flag for as long as it lives.
class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Guard() { flag_ = old_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& flag_;
    bool old_;
};

QPushButton* BarButton(QWidget* parent, const char* name, const QString& caption, int left, int width,
                       double points = 8.25) {
    return MakeButton(parent, name, caption, left, 5970, width, 330, points);
}

} // namespace

NetWorthCalc::NetWorthCalc(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    setWindowTitle(Q(NetWorthCaption));
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    MakeControls();

    // Loading: the tables allocated empty, the grids set up, then the empty statement drawn.
    AppState& state = context_.state;
    LoadNetWorth(state);
    state.FieldDirty = Flag::Off;
    state.CurrentIndex = 2;
    SetUpGrid(assetsGrid_, NetSide::Assets);
    SetUpGrid(liabilitiesGrid_, NetSide::Liabilities);
    Redraw();
    assetsGrid_->setFocus();
}

void NetWorthCalc::MakeControls() {
    assetsGrid_ = new Grid(this);
    assetsGrid_->setObjectName(QStringLiteral("NGrid1"));
    PlaceTwips(assetsGrid_, 0, 60, 4725, 4620);
    liabilitiesGrid_ = new Grid(this);
    liabilitiesGrid_->setObjectName(QStringLiteral("NGrid2"));
    PlaceTwips(liabilitiesGrid_, 4755, 60, 4725, 4620);
    NTextBox = new QuickHelpBox(QStringLiteral("NTextBox"), QString(), context_, this);
    PlaceTwips(NTextBox, 0, 60, 9480, 4620);
    NTextBox->hide();
    NTextBox->installEventFilter(this);

    InsertAss = MakeButton(this, "InsertAss", QStringLiteral("&Insert blank line"), 1515, 4770, 1800, 330);
    InsertLiab = MakeButton(this, "InsertLiab", QStringLiteral("Insert &blank line"), 6255, 4770, 1800, 330);
    MakeLabel(this, "Label3", QStringLiteral(" Net Worth  ="), Palette::Cyan, 2520, 5250, 1380, 330);
    Net = MakeValueLabel(this, "Net", Palette::Green, 3960, 5250, 1500, 330, Qt::AlignLeft | Qt::AlignTop, true);
    NetInfo = MakeLabel(this, "NetInfo", Q(NetInfoText), Palette::Green, 6255, 5250, 2400, 330, true, Qt::AlignCenter);
    NetInfo->hide();

    MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5895, 9480, 465);
    NExit = BarButton(this, "NExit", Q(CalculatorText::ExitCaption), 120, 1485, 9.75);
    NPrinter = BarButton(this, "NPrinter", Q(CalculatorText::PrinterCaption), 1725, 1245);
    NHelp = BarButton(this, "NHelp", QuickHelpCaption, 3090, 1395);
    Loadnet = BarButton(this, "Loadnet", QStringLiteral("&Open File"), 4605, 1335);
    SaveNet = BarButton(this, "SaveNet", QStringLiteral("&Save File"), 6060, 1335);
    NCalc = BarButton(this, "NCalc", Q(CalculatorText::CalculateCaption), 7515, 1335);

    connect(InsertAss, &QPushButton::clicked, this, [this] { InsertLine(NetSide::Assets); });
    connect(InsertLiab, &QPushButton::clicked, this, [this] { InsertLine(NetSide::Liabilities); });
    connect(NExit, &QPushButton::clicked, this, &NetWorthCalc::Exit);
    connect(NPrinter, &QPushButton::clicked, this, &NetWorthCalc::ToPrinter);
    connect(NHelp, &QPushButton::clicked, this, &NetWorthCalc::ToggleHelp);
    connect(Loadnet, &QPushButton::clicked, this, &NetWorthCalc::OpenFile);
    connect(SaveNet, &QPushButton::clicked, this, &NetWorthCalc::SaveFile);
    connect(NCalc, &QPushButton::clicked, this, &NetWorthCalc::Calculate);
}

void NetWorthCalc::SetUpGrid(Grid* grid, NetSide side) {
    grid->SetSeams(context_.seams, context_.state.CurrencySymbol);
    grid->SetFixedCols(0);
    grid->SetCols(2);
    grid->SetRows(context_.state.CurrentIndex);
    grid->SetRowHeight(0, 300);
    grid->SetColWidth(0, grid->ColWidth(0) + DescriptionWidening);
    grid->SetColWidth(1, grid->ColWidth(1) + AmountWidening);
    grid->SetColAlignment(1, CellAlign::Right);
    // Both columns fit the grid's width: the cells never scroll sideways.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Typed characters come as key presses, composed ones as input method events, dropped texts on the cells.
    grid->setAttribute(Qt::WA_InputMethodEnabled);
    grid->installEventFilter(this);
    grid->viewport()->setAcceptDrops(true);
    grid->viewport()->installEventFilter(this);
    connect(grid, &Grid::CurrentCellChanged, this, [this, side] { CellChosen(side); });
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, side] { CellChosen(side); });
}

// The cell-changed event: a cell the user chose (the current cell inside the selection) becomes the cell being
// edited, and the next key starts a new text there.
void NetWorthCalc::CellChosen(NetSide side) {
    Grid* grid = GridOf(side);
    if (moving_ || !grid->CellSelected()) {
        return;
    }
    GridEdit& edit = edits_[Index(side)];
    edit.EditRow = grid->Row();
    edit.EditCol = grid->Col();
    edit.KeyBuffer.clear();
}

void NetWorthCalc::GotFocus(NetSide side) {
    GridEdit& edit = edits_[Index(side)];
    // Before any cell was chosen, the first line's description is the one edited: row 0 is the header.
    if (edit.EditRow < 1) {
        edit.EditRow = 1;
        edit.EditCol = 0;
        edit.KeyBuffer.clear();
    }
    MakeRecordedCellCurrent(side);
}

void NetWorthCalc::MakeRecordedCellCurrent(NetSide side) {
    const GridEdit& edit = edits_[Index(side)];
    Grid* grid = GridOf(side);
    if (edit.EditRow < 1 || edit.EditRow >= grid->Rows()) {
        return;
    }
    Guard moving(moving_);
    grid->SetFillStyle(0);
    grid->SetRow(edit.EditRow);
    grid->SetCol(edit.EditCol);
    // The highlight follows the cell being typed into.
    grid->SetSelStartRow(edit.EditRow);
    grid->SetSelEndRow(edit.EditRow);
    grid->SetSelStartCol(edit.EditCol);
    grid->SetSelEndCol(edit.EditCol);
}

bool NetWorthCalc::eventFilter(QObject* watched, QEvent* event) {
    for (NetSide side : {NetSide::Assets, NetSide::Liabilities}) {
        Grid* grid = GridOf(side);
        if (watched == grid) {
            return GridEvent(side, event) || Page::eventFilter(watched, event);
        }
        if (watched == grid->viewport()) {
            return ViewportEvent(side, event) || Page::eventFilter(watched, event);
        }
    }
    if (watched == NTextBox) {
        if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
            context_.seams.Beep();
            return true;
        }
        if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            CloseHelpOnFocusLoss();
        }
    }
    return Page::eventFilter(watched, event);
}

bool NetWorthCalc::GridEvent(NetSide side, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        GotFocus(side);
        return false;
    case QEvent::KeyPress:
        return GridKey(side, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty()) {
            TypeText(side, input->commitString());
        }
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

bool NetWorthCalc::GridKey(NetSide side, QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        DeleteCell(side);
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        TypeText(side, QApplication::clipboard()->text());
        return true;
    }
    // Moving, Tab, Escape and shortcuts (Ctrl+C copies) keep their meaning in the grid.
    const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const int key = event->key();
    if (shortcut || event->text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        return false;
    }
    for (const char32_t ch : event->text().toUcs4()) {
        if (!TypeCharacter(side, ch)) {
            break;
        }
    }
    return true;
}

// One character through the edit cycle; false when the rest of a longer text is to be dropped.
bool NetWorthCalc::TypeCharacter(NetSide side, char32_t key) {
    GridEdit& edit = edits_[Index(side)];
    Grid* grid = GridOf(side);
    // A key before any cell was chosen (the grid took no focus event yet) goes to the first line too.
    if (edit.EditRow < 1) {
        GotFocus(side);
    }
    // Where the user's decimal separator is a comma, the comma key types an amount's point; a description keeps
    // its commas.
    if (edit.EditCol == 1) {
        key = static_cast<char32_t>(DecimalPointKey(static_cast<int>(key), context_.seams.DecimalSeparator()));
    }
    const bool inGrid = edit.EditRow >= 0 && edit.EditRow < grid->Rows();
    const std::string cellText = inGrid ? S(grid->CellText(edit.EditRow, edit.EditCol)) : std::string();
    const NetKeyResult result =
        NetKeyPress(context_.state, side, edit.EditRow, edit.EditCol, edit.KeyBuffer, cellText, key);
    switch (result.action) {
    case NetKeyAction::RowLimit:
        context_.seams.Message(RowLimitText, Q(CalculatorText::HelpTitle));
        return false;
    case NetKeyAction::MoveDown: {
        // The grid moves as for the Down arrow; its cell-changed event empties KeyBuffer.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(grid, &down);
        return true;
    }
    case NetKeyAction::Swallow:
        return true;
    case NetKeyAction::Beep:
        context_.seams.Beep();
        return false;
    case NetKeyAction::Store:
        MakeRecordedCellCurrent(side);
        grid->SetText(Q(result.cellText));
        NetInfo->show();
        return true;
    }
    return true;
}

// A pasted, dropped or composed text goes in as typed keys would, or not at all (with a beep).
void NetWorthCalc::TypeText(NetSide side, QString text) {
    const GridEdit& edit = edits_[Index(side)];
    // A cell copied from a spreadsheet comes with its line end.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    if (edit.EditRow > NetLastLineRow) {
        context_.seams.Message(RowLimitText, Q(CalculatorText::HelpTitle));
        return;
    }
    if (text.isEmpty()) {
        return;
    }
    if (edit.EditCol == 1) {
        const std::optional<std::string> amount = ProgramNumberText(S(text), context_.seams.DecimalSeparator());
        text = amount ? Q(*amount) : QString();
    }
    if (text.isEmpty() || !NetCellTextAllowed(edit.EditCol, S(text))) {
        context_.seams.Beep();
        return;
    }
    for (const char32_t ch : text.toUcs4()) {
        if (!TypeCharacter(side, ch)) {
            break;
        }
    }
}

void NetWorthCalc::DeleteCell(NetSide side) {
    GridEdit& edit = edits_[Index(side)];
    // Rows past the last line address no line: nothing changes, on screen either.
    if (!NetDeleteCell(context_.state, side, edit.EditRow, edit.EditCol)) {
        return;
    }
    MakeRecordedCellCurrent(side);
    GridOf(side)->SetText(QString());
    edit.KeyBuffer.clear();
    NetInfo->show();
}

bool NetWorthCalc::ViewportEvent(NetSide side, QEvent* event) {
    const QEvent::Type type = event->type();
    // A click chooses the cell clicked, also the one already current: the next key starts a new text.
    if (type == QEvent::MouseButtonRelease) {
        CellChosen(side);
        return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    Grid* grid = GridOf(side);
    const QModelIndex index = grid->indexAt(drop->position().toPoint());
    const int row = index.row() + 1;
    const bool allowed = index.isValid() && drop->mimeData()->hasText() && row <= NetLastLineRow &&
                         NetCellTextAllowed(index.column(), S(drop->mimeData()->text().trimmed()));
    if (!allowed) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // The cell dropped on becomes the cell being edited, as a click would make it.
        GridEdit& edit = edits_[Index(side)];
        edit.EditRow = row;
        edit.EditCol = index.column();
        edit.KeyBuffer.clear();
        TypeText(side, drop->mimeData()->text().trimmed());
    }
    return true;
}

void NetWorthCalc::Calculate() {
    if (const std::optional<NetMessage> message = NetCalculate(context_.state)) {
        // Nothing was tidied: the lines typed stay on screen as they are.
        ShowMessage(*message);
        return;
    }
    Redraw();
    NetInfo->hide();
}

void NetWorthCalc::InsertLine(NetSide side) {
    const std::optional<QString> answer = AskValue(context_, Q(InsertDialogPrompt(edits_[Index(side)].EditRow)));
    if (!answer) {
        return;
    }
    bool calculated = false;
    const std::optional<NetMessage> message = InsertBlankLine(context_.state, side, S(*answer), &calculated);
    if (message) {
        ShowMessage(*message);
    }
    if (calculated) {
        // The lines typed were committed and have moved: the next key starts a new text, and the statement
        // on screen is calculated.
        for (GridEdit& edit : edits_) {
            edit.KeyBuffer.clear();
        }
        Redraw();
        NetInfo->hide();
    }
}

void NetWorthCalc::Redraw() {
    const NetStatementView view = ShowStatement(context_.state);
    Guard moving(moving_);
    for (NetSide side : {NetSide::Assets, NetSide::Liabilities}) {
        Grid* grid = GridOf(side);
        const NetGridTexts& texts = side == NetSide::Assets ? view.assets : view.liabilities;
        // The selection goes back to the first description; the current cell stays where it is.
        grid->ClearDataArea();
        grid->SetFillStyle(0);
        grid->ShowRows(texts.rows);
    }
    Net->setText(Q(view.net));
    Net->adjustSize();
    Net->setFixedHeight(Twips(330));
}

void NetWorthCalc::OpenFile() {
    AppState& state = context_.state;
    if (NetExitDecision(state) == NetExitStep::Ask && KeepUnsavedWork()) {
        return;
    }
    bool opened = false;
    {
        HiddenWhileFiling hidden(context_, WindowName::NetWorthCalc);
        state.Mode = NetWorthMode::Open;
        RunFileDialog(context_);
        const bool cancelled = state.Mode == FileDialogMode::Cancelled;
        if (!ReadStatement()) {
            return;
        }
        opened = !cancelled;
    }
    ShowRead(opened);
}

bool NetWorthCalc::OpenPath(const QString& path) {
    AppState& state = context_.state;
    if (NetExitDecision(state) == NetExitStep::Ask && KeepUnsavedWork()) {
        return false;
    }
    state.Mode = NetWorthMode::Open;
    FinishFileDialog(state, S(path), QFileInfo::exists(path));
    if (!ReadStatement()) {
        return false;
    }
    ShowRead(true);
    return true;
}

bool NetWorthCalc::KeepUnsavedWork() {
    const NetMessage question = NetExitQuestion(context_.state);
    return context_.seams.Message(Q(question.text), Q(question.title), MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool NetWorthCalc::ReadStatement() {
    std::optional<NetMessage> message;
    {
        WaitCursor wait;
        message = OpenStatement(context_.state);
    }
    if (message) {
        // A failed open changed nothing: the grids keep what they show, lines typed since Calculate too.
        ShowMessage(*message);
        return false;
    }
    return true;
}

void NetWorthCalc::ShowRead(bool newStatement) {
    // The statement was tidied (and replaced, unless the dialog was cancelled): what is shown is calculated.
    Redraw();
    NetInfo->hide();
    if (newStatement) {
        ShowFirstLines();
    }
}

void NetWorthCalc::ShowFirstLines() {
    Guard moving(moving_);
    for (NetSide side : {NetSide::Assets, NetSide::Liabilities}) {
        // As when the window loaded: no cell chosen yet, so the grid's focus makes the first description current.
        edits_[Index(side)] = GridEdit{};
        GridOf(side)->SelectFirstCell();
    }
}

void NetWorthCalc::SaveFile() {
    AppState& state = context_.state;
    HiddenWhileFiling hidden(context_, WindowName::NetWorthCalc);
    if (const std::optional<NetMessage> none = NoRecordsToSave(state)) {
        ShowMessage(*none);
        state.Mode = NeutralMode;
        state.CurrentFilePath.clear();
        return;
    }
    state.Mode = NetWorthMode::Save;
    // The dialog names the chosen file at once; the statement keeps its own name until that file is written.
    const std::string nameInMemory = state.CurrentFileName;
    RunFileDialog(context_);
    state.CurrentFileName = nameInMemory;
    std::optional<NetMessage> message;
    {
        WaitCursor wait;
        message = SaveStatement(state, context_.seams.KeptVersionsNow());
    }
    if (message) {
        ShowMessage(*message);
    }
}

void NetWorthCalc::ToPrinter() {
    PrintGuarded(context_, [this] { return PrintNetWorthReport(context_.state); });
}

void NetWorthCalc::ToggleHelp() {
    // The click that follows the closing of the help text by its losing the focus.
    if (swallowHelpClick_) {
        swallowHelpClick_ = false;
        return;
    }
    if (helpOpen_) {
        SetHelpOpen(false);
        NTextBox->hide();
    } else {
        SetHelpOpen(true);
        NTextBox->show();
        NTextBox->raise();
        NTextBox->setFocus();
    }
    NTextBox->SetText(Q(NetWorthHelpText()));
}

void NetWorthCalc::SetHelpOpen(bool open) {
    helpOpen_ = open;
    NHelp->setText(open ? CloseHelpCaption : QuickHelpCaption);
}

void NetWorthCalc::CloseHelpOnFocusLoss() {
    if (NTextBox->isHidden()) {
        return;
    }
    SetHelpOpen(false);
    NTextBox->SetText(QString());
    NTextBox->hide();
    swallowHelpClick_ = true;
}

void NetWorthCalc::ExitRequested() {
    Exit();
}

void NetWorthCalc::Exit() {
    AppState& state = context_.state;
    switch (NetExitDecision(state)) {
    case NetExitStep::LeaveAtOnce:
        break;
    case NetExitStep::Ask:
        if (KeepUnsavedWork()) {
            return;
        }
        ClearNetWorth(state);
        break;
    case NetExitStep::Clear:
        ClearNetWorth(state);
        break;
    }
    Leave();
}

void NetWorthCalc::Leave() {
    NTextBox->SetText(QString());
    // The host outlives this page: the unload deletes it once the click has been handled.
    SwitchWindow(context_.host, WindowName::NetWorthCalc, WindowName::MenuMain, LeaveAs::Unload);
}

void NetWorthCalc::ShowMessage(const NetMessage& message) {
    context_.seams.Message(Q(message.text), Q(message.title));
}

} // namespace purselane
