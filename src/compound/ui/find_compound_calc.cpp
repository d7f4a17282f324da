#include "compound/ui/find_compound_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

// The grid with the Quick Help box over it, and the bar of buttons under them.
CalculatorLayout Layout() {
    CalculatorLayout layout;
    layout.window = WindowName::FindCompoundCalc;
    layout.gridName = "FGrid";
    layout.helpBoxName = "FTextBox";
    layout.firstField = "InCost";
    layout.gridPlace = {1935, 60, 7530, 5835};
    layout.barName = "Label5";
    layout.barPlace = {0, 5940, 9475, 420};
    layout.exit = {"FExit", Q(CalculatorText::ExitCaption), {270, 6000, 1545, 325}, 9.75};
    layout.printer = {"FPrinter", QStringLiteral("To &Printer "), {2160, 6000, 1635, 325}, 9.75};
    layout.graphs = {"FGraphs", Q(CalculatorText::GraphsCaption), {4095, 6000, 1500, 325}, 9.75};
    layout.help = {"FHelp", Q(CalculatorText::QuickHelpCaption), {5940, 6000, 1410, 325}, 9.75};
    layout.calculate = {"FCalc", Q(CalculatorText::CalculateCaption), {7650, 6000, 1590, 325}, 9.75};
    layout.graphSource = GraphSourceCode::CompoundGrowth;
    return layout;
}

CalculatorMessages Messages() {
    CalculatorMessages messages;
    messages.noPrintData = QStringLiteral("No data to print.");
    return messages;
}

// The six columns start narrower than the grid's usual default, so that with their widenings all six fit
// beside the scroll bar and the gain column is never cut off.
constexpr int ColumnStartTwips = 510;

// Whether a key types a printable character the name refuses (the double quote). The control characters
// that editing keys carry (Backspace, Delete, Tab) edit or leave the field instead of typing.
bool TypesRefusedCharacter(const QKeyEvent* event) {
    for (const char32_t code : event->text().toUcs4()) {
        const bool printable = code >= 32 && code != 127;
        if (printable && !CompoundNameAcceptsKey(static_cast<int>(code))) {
            return true;
        }
    }
    return false;
}

} // namespace

QValidator::State InvestmentNameValidator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        // Surrogates are halves of characters beyond the basic plane, which the rule accepts.
        if (!ch.isSurrogate() && !CompoundNameAcceptsKey(ch.unicode())) {
            if (i < pos) {
                --keptPos;
            }
            continue;
        }
        kept += ch;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}

FindCompoundCalc::FindCompoundCalc(AppContext& context, QWidget* parent)
    : CalculatorPage(context, Layout(), parent, Messages()) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    setWindowTitle(Q(CompoundCaption));
    MakeEntryFields();
    MakeGridAndButtons();
    FGrid = CalcGrid();
    FTextBox = HelpBox();
    FExit = ExitButton();
    FPrinter = PrinterButton();
    FGraphs = GraphsButton();
    FHelp = HelpButton();
    FCalc = CalculateButton();
    // The lines stay in the grid and keep counting for the graph and the printout across edits; only the
    // empty grid before the first line is cleared.
    SetResetSteps({.clearGrid = true, .clearRowCount = false});

    // Loading, in order: the arrays and counters, the grid, the load values in their display forms.
    AppState& state = context_.state;
    LoadCompoundState(state);
    SetUpGrid();
    entryCount_ = 0;
    InCost->ShowValue(state.InputValues(1));
    InValNow->ShowValue(state.InputValues(2));
    InTerm->SetText(Q(CompoundLoadTermText()));
    NamInv->setText(Q(CompoundLoadName));
    state.FieldDirty = Flag::Off;
    InCost->setFocus();
}

void FindCompoundCalc::MakeEntryFields() {
    Label1 = MakeNameLabel(this, "Label1", " Purchase Cost of       your Investment.", 0, 60, 1905, 900);
    Label2 = MakeNameLabel(this, "Label2", " Present or Future       Value.    ", 0, 960, 1905, 900);
    Label3 = MakeNameLabel(this, "Label3", " Term in Years.", 0, 1860, 1905, 900);
    Label4 = MakeNameLabel(this, "Label4", " Optional: Name of      your Investment.", 0, 2760, 1905, 900);
    Label6 = MakeNameLabel(this, "Label6", "", 0, 3660, 1905, 2235);

    const std::array<EntryPlace, 3> inputs{{
        {"InCost", {90, 570, 1700, 315}},
        {"InValNow", {90, 1470, 1700, 315}},
        {"InTerm", {120, 2370, 1700, 315}},
    }};
    MakeInputs(inputs);
    InCost = Field("InCost");
    InValNow = Field("InValNow");
    InTerm = Field("InTerm");

    NamInv = MakeTextBox(this, "NamInv", 90, 3270, 1700, 315);
    NamInv->setFont(SansFont(8.25));
    NamInv->setMaxLength(CompoundNameLength);
    NamInv->setValidator(new InvestmentNameValidator(NamInv));
    NamInv->installEventFilter(this);
    // Typing, pasting, dropping and composing all end here: the name is an input like the others.
    connect(NamInv, &QLineEdit::textEdited, this, [this] { Reset(); });
    for (QWidget* field : {static_cast<QWidget*>(InCost), static_cast<QWidget*>(InValNow),
                           static_cast<QWidget*>(InTerm), static_cast<QWidget*>(NamInv)}) {
        field->raise();
    }
}

bool FindCompoundCalc::eventFilter(QObject* watched, QEvent* event) {
    // Reached by Enter from the term (or by Tab), the name is selected, so typing replaces it.
    if (watched == NamInv && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        NamInv->selectAll();
    }
    if (watched == NamInv && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            FCalc->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (TypesRefusedCharacter(key)) {
            Reset();
            context_.seams.Beep();
            return true;
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

void FindCompoundCalc::SetUpGrid() {
    FGrid->SetCols(static_cast<int>(CompoundColumnHeaders.size()));
    FGrid->SetRows(context_.state.CurrentIndex);
    FGrid->SetRowHeight(0, CompoundHeaderRowTwips);
    for (std::size_t col = 0; col < CompoundColumnHeaders.size(); ++col) {
        const int c = static_cast<int>(col);
        FGrid->SetColWidth(c, ColumnStartTwips + CompoundColumnWidening[col]);
        FGrid->SetColAlignment(c, CompoundColumnAlignment[col] == CompoundAlign::Centre ? 2 : 1);
        FGrid->SetFixedAlignment(c, 2);
        FGrid->SetCellText(0, c, Q(CompoundColumnHeaders[col]));
    }
    FGrid->SetRow(1);
    FGrid->SetCol(0);
}

void FindCompoundCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = Flag::Off;
    Reset();
    CompoundResult result;
    {
        WaitCursor wait;
        result = CalculateCompound(state, entryCount_, S(NamInv->text()));
        if (result.completed) {
            if (result.firstLine) {
                FGrid->SetRows(CompoundGridRows);
                FGrid->ClearDataArea();
                SetResetSteps({.clearGrid = false, .clearRowCount = false});
            }
            QStringList texts;
            for (const std::string& cell : result.cells) {
                texts << Q(cell);
            }
            FGrid->SetRowTexts(result.gridRow, texts);
        }
        FGrid->SetRow(1);
        FGrid->SetCol(0);
    }
    for (const CompoundMessage& message : result.messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

QString FindCompoundCalc::QuickHelpText() const {
    return Q(CompoundQuickHelp(context_.state.CurrencySymbol));
}

PrintJob FindCompoundCalc::MakeReport() {
    return PrintCompoundReport(context_.state);
}

void FindCompoundCalc::LeaveState() {
    LeaveCompoundState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

void FindCompoundCalc::BeforeGraph() {
    // The kit has checked that there are lines; this sets the graph's title for them.
    CompoundShowGraph(context_.state);
}

} // namespace purselane
