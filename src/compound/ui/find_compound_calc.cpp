#include "compound/ui/find_compound_calc.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace purselane {

namespace {

// The grid with the Quick Help box over it, and the bar of buttons under them.
// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::FindCompoundCalc, .prefix = "F", .firstField = "InCost",
    .buttonPoints = 9.75, .printerCaption = "To &Printer ", .noPrintData = "No data to print.",
    .graphSource = GraphSourceCode::CompoundGrowth,
    .quickHelp = [](const AppState& s) { return CompoundQuickHelp(s.CurrencySymbol); },
    .report = PrintCompoundReport, .leave = LeaveCompoundState,
    .gridPlace = {1935, 60, 7530, 5835}, .barName = "Label5", .barPlace = {0, 5940, 9475, 420},
    .buttons = {{{270, 6000, 1545, 325}, {2160, 6000, 1635, 325}, {4095, 6000, 1500, 325}, {5940, 6000, 1410, 325},
                 {7650, 6000, 1590, 325}}}};
// clang-format on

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

FindCompoundCalc::FindCompoundCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    setWindowTitle(Q(CompoundCaption));
    MakeEntryFields();
    MakeGridAndButtons(CompoundGridSetup());
    // The lines stay in the grid and keep counting for the graph and the printout across edits; only the
    // empty grid before the first line is cleared.
    SetResetSteps({.clearGrid = true, .clearRowCount = false});

    // Loading, in order: the arrays and counters, the load values in their display forms.
    AppState& state = context_.state;
    LoadCompoundState(state);
    entryCount_ = 0;
    Field("InCost")->ShowValue(state.InputValues(1));
    Field("InValNow")->ShowValue(state.InputValues(2));
    Field("InTerm")->SetText(Q(CompoundLoadTermText()));
    NamInv->setText(Q(CompoundLoadName));
    FinishLoad();
}

void FindCompoundCalc::MakeEntryFields() {
    MakeNameLabel(this, "Label1", " Purchase Cost of       your Investment.", 0, 60, 1905, 900);
    MakeNameLabel(this, "Label2", " Present or Future       Value.    ", 0, 960, 1905, 900);
    MakeNameLabel(this, "Label3", " Term in Years.", 0, 1860, 1905, 900);
    MakeNameLabel(this, "Label4", " Optional: Name of      your Investment.", 0, 2760, 1905, 900);
    MakeNameLabel(this, "Label6", "", 0, 3660, 1905, 2235);

    const std::array<EntryPlace, 3> inputs{{
        {"InCost", {90, 570, 1700, 315}},
        {"InValNow", {90, 1470, 1700, 315}},
        {"InTerm", {120, 2370, 1700, 315}},
    }};
    MakeInputs(inputs);

    NamInv = MakeTextBox(this, "NamInv", 90, 3270, 1700, 315);
    NamInv->setFont(SansFont(8.25));
    NamInv->setMaxLength(CompoundNameLength);
    // A pasted, dropped or composed double quote or control character is dropped, as its key is refused.
    // Surrogates are halves of characters beyond the basic plane, which the rule accepts.
    NamInv->setValidator(new CharacterRuleValidator(
        NamInv, [](QChar ch) { return ch.isSurrogate() || CompoundNameAcceptsKey(ch.unicode()); }));
    NamInv->installEventFilter(this);
    // Typing, pasting, dropping and composing all end here: the name is an input like the others.
    connect(NamInv, &QLineEdit::textEdited, this, [this] { Reset(); });
    // The caption boxes lie under the fields they name.
    for (const EntryPlace& input : inputs) {
        Field(input.field)->raise();
    }
    NamInv->raise();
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
            CalculateButton()->setFocus(Qt::TabFocusReason);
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

void FindCompoundCalc::Calculate() {
    RunCalculation([this] {
        const CompoundResult result = CalculateCompound(context_.state, entryCount_, S(NamInv->text()));
        if (result.completed) {
            lineInputs_.push_back(CompoundFieldsOf(context_.state, S(NamInv->text())));
        }
        ShowLine(result);
        return result.messages;
    });
}

// The new line goes under the others; the grid is emptied once, at the first. The selection stays where the
// user left it.
void FindCompoundCalc::ShowLine(const CompoundResult& result) {
    Grid* grid = CalcGrid();
    if (result.completed) {
        if (result.firstLine) {
            grid->SetRows(CompoundGridRows);
            grid->ClearDataArea();
            SetResetSteps({.clearGrid = false, .clearRowCount = false});
        }
        grid->SetRowTexts(result.gridRow, ToStringList(result.cells));
    }
    grid->SetRow(1);
    grid->SetCol(0);
}

void FindCompoundCalc::BeforeGraph() {
    // The kit has checked that there are lines; this sets the graph's title for them.
    CompoundShowGraph(context_.state);
}

Scenario FindCompoundCalc::InputsScenario() const {
    return CompoundScenarioOf(context_.state, S(NamInv->text()), lineInputs_);
}

void FindCompoundCalc::ShowFields(const std::string& name) {
    for (const char* field : {"InCost", "InValNow", "InTerm"}) {
        Field(field)->ShowValue(context_.state.InputValues(Field(field)->Rule().slot));
    }
    NamInv->setText(Q(name));
}

void FindCompoundCalc::ApplyScenario(const Scenario& scenario) {
    const CompoundEntries entries = CheckedCompoundScenario(scenario);
    AppState& state = context_.state;
    std::string name = S(NamInv->text());
    // The list is built again line by line, as its Calculates made it; then the fields show what they
    // held. A scenario saved before the first line calculates its fields.
    for (const CompoundLineEntries& line : entries.lines) {
        EnterCompound(state, line, name);
        ShowFields(name);
        Calculate();
    }
    EnterCompound(state, entries.fields, name);
    ShowFields(name);
    state.FieldDirty = Flag::Off;
    if (entries.lines.empty()) {
        Calculate();
    }
}

} // namespace purselane
