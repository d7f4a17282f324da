#include "retirement/ui/retire_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "retirement/core/retirement_help.h"
#include "retirement/core/retirement_report.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

// The grid with the Quick Help box over it, and the bar of buttons under them. The graph source is the
// calculation's: 2 for Percentage, 3 for Fixed Amount.
CalculatorLayout Layout() {
    CalculatorLayout layout;
    layout.window = WindowName::RetireCalc;
    layout.gridName = "RGrid";
    layout.helpBoxName = "RTextBox";
    layout.firstField = "InInvest";
    layout.gridPlace = {1935, 0, 7530, 5895};
    layout.barName = "Label6";
    layout.barPlace = {1935, 5940, 7525, 420};
    layout.exit = {"RExit", Q(CalculatorText::ExitCaption), {2025, 6000, 1485, 330}, 9.75};
    layout.printer = {"RPrinter", Q(CalculatorText::PrinterCaption), {3660, 6000, 1245, 330}};
    layout.graphs = {"RGraphs", Q(CalculatorText::GraphsCaption), {5070, 6000, 1440, 330}};
    layout.help = {"RHelp", Q(RetireQuickHelp), {6660, 6000, 1395, 330}};
    layout.calculate = {"RCalc", Q(CalculatorText::CalculateCaption), {8220, 6000, 1155, 330}};
    layout.graphSource = -1;
    return layout;
}

CalculatorMessages Messages() {
    CalculatorMessages messages;
    messages.quickHelpCaption = Q(RetireQuickHelp);
    messages.closeHelpCaption = Q(RetireCloseHelp);
    messages.noGraphData = Q(RetireNoGraphData.text);
    messages.noGraphTitle = Q(RetireNoGraphData.title);
    messages.noPrintData = Q(RetireNoPrintData.text);
    messages.noPrintTitle = Q(RetireNoPrintData.title);
    messages.wrongEntry = Q(RetireWrongEntry.text);
    messages.wrongEntryTitle = Q(RetireWrongEntry.title);
    return messages;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                         int height) {
    auto* option = new QRadioButton(Q(caption), parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(SansFont(8.25));
    SetColours(option, Palette::Silver);
    PlaceTwips(option, left, top, width, height);
    return option;
}

} // namespace

RetireCalc::RetireCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Layout(), parent, Messages()) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    setWindowTitle(Q(RetireCaption));
    MakeEntryFields();
    MakeOptions();
    MakeGridAndButtons();
    RGrid = CalcGrid();
    RTextBox = HelpBox();
    RExit = ExitButton();
    RPrinter = PrinterButton();
    RGraphs = GraphsButton();
    RHelp = HelpButton();
    RCalc = CalculateButton();
    // This window's layout gives Calculate and Quick Help a cyan face.
    SetColours(RHelp, Palette::Cyan);
    SetColours(RCalc, Palette::Cyan);

    // Loading, in order: the arrays and the first two values, the grid, the fields with their lists, then
    // the Percentage choice with its reset and set-up.
    LoadValues();
    Option1->setChecked(true);
    context_.state.FieldDirty = Flag::Off;
    InInvest->setFocus();
}

void RetireCalc::MakeEntryFields() {
    // The short lines at the top of the Quick Help text stand level with these fields.
    Label1 = MakeNameLabel(this, "Label1", RetireLabel1, 0, 0, 1905, 990);
    Label2 = MakeNameLabel(this, "Label2", RetireLabel2, 0, 990, 1905, 810);
    Label4 = MakeNameLabel(this, "Label4", "", 0, 1800, 1905, 1050);
    Label3 = MakeNameLabel(this, "Label3", RetireLabel3, 0, 2850, 1905, 930);

    const std::array<EntryPlace, 4> inputs{{
        {"InInvest", {120, 630, 1680, 315}},
        {"InRate", {120, 1425, 1680, 315}},
        {"InRateDrawn", {120, 2460, 1680, 315}, "Percentage"},
        {"InTerm", {120, 3375, 1680, 315}},
    }};
    MakeInputs(inputs);
    InInvest = Field("InInvest");
    InRate = Field("InRate");
    InRateDrawn = Field("InRateDrawn");
    InTerm = Field("InTerm");
}

void RetireCalc::MakeOptions() {
    Label5 = MakeLabel(this, "Label5", Q(RetireLabel5), Palette::Silver, 0, 3870, 1905, 1035);
    // Tab reaches the chosen option; the arrow keys move to the other one and choose it.
    Option1 = MakeOption(this, "Option1", RetireOption1, 180, 4200, 1605, 255);
    Option2 = MakeOption(this, "Option2", RetireOption2, 180, 4530, 1605, 255);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseWithdrawal(WithdrawalChoice::Percentage);
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseWithdrawal(WithdrawalChoice::FixedAmount);
        }
    });
}

void RetireCalc::SetUpGrid() {
    RGrid->SetCols(RetireGrid.cols);
    RGrid->SetRows(RetireGrid.rows);
    RGrid->SetRowHeight(0, RetireGrid.headerHeight);
    for (int col = 0; col < RetireGrid.cols; ++col) {
        const auto c = static_cast<std::size_t>(col);
        RGrid->SetColWidth(col, RGrid->ColWidth(col) + RetireGrid.widenings[c]);
        RGrid->SetColAlignment(col, col == 0 ? 2 : 1);
        RGrid->SetFixedAlignment(col, 2);
        RGrid->SetCellText(0, col, Q(RetireGrid.headers[c]));
    }
    RGrid->SetRow(1);
    RGrid->SetCol(0);
}

void RetireCalc::LoadValues() {
    const RetirementLoad load = LoadRetirementState(context_.state);
    SetUpGrid();
    InInvest->SetItems(ToStringList(RetireInvestList));
    InInvest->SetText(Q(load.investText));
    InRate->SetItems(ToStringList(RetireRateList));
    InRate->SetText(Q(load.rateText));
}

void RetireCalc::ChooseWithdrawal(WithdrawalChoice choice) {
    AppState& state = context_.state;
    if (RHelp->text() == Q(RetireCloseHelp)) {
        RTextBox->SetText(Q(RetirementHelpText(choice, state.CurrencySymbol)));
    }
    Reset();
    const WithdrawalChoiceSetup setup = SetUpWithdrawalChoice(state, choice);
    Label4->setText(Q(setup.label4));
    Label3->setVisible(setup.termShown);
    InTerm->setVisible(setup.termShown);
    // The other form of the field: its display form, and Enter going on to InTerm or to Calculate.
    InRateDrawn->SetRule(FieldRuleFor(WindowName::RetireCalc, "InRateDrawn", setup.rateDrawnVariant));
    InRateDrawn->SetItems(ToStringList(setup.rateDrawnList));
    InRateDrawn->SetText(Q(setup.rateDrawnText));
    InTerm->SetItems(ToStringList(setup.termList));
    InTerm->SetText(Q(setup.termText));
    if (setup.investText) {
        InInvest->SetText(Q(*setup.investText));
    }
}

void RetireCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = Flag::Off;
    Reset();
    RetirementResult result;
    {
        WaitCursor wait;
        result = CalculateRetirement(state);
        if (result.completed) {
            ShowCells(result);
        }
    }
    for (const RetirementMessage& message : result.messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

void RetireCalc::ShowCells(const RetirementResult& result) {
    RGrid->SetRows(result.gridRows);
    QStringList texts;
    for (std::size_t row = 1; row < result.cells.size(); ++row) {
        texts.clear();
        for (const std::string& cell : result.cells[row]) {
            texts << Q(cell);
        }
        RGrid->SetRowTexts(static_cast<int>(row), texts);
    }
    RGrid->SetFillStyle(0);
    RGrid->SetRow(1);
    RGrid->SetCol(0);
    RGrid->SetSelStartRow(1);
    RGrid->SetSelEndRow(1);
    RGrid->SetSelStartCol(0);
    RGrid->SetSelEndCol(0);
    RGrid->scrollToTop();
}

QString RetireCalc::QuickHelpText() const {
    const AppState& state = context_.state;
    return Q(RetirementHelpText(WithdrawalChoiceOf(state), state.CurrencySymbol));
}

PrintJob RetireCalc::MakeReport() {
    AppState& state = context_.state;
    state.LinesPerPage = static_cast<Integer>(Printout::LinesPerPage(state.PrinterFontChoice));
    return PrintRetirementReport(state);
}

void RetireCalc::LeaveState() {
    LeaveRetirementState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

} // namespace purselane
