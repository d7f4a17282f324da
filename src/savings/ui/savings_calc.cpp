#include "savings/ui/savings_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "savings/core/savings_help.h"
#include "savings/core/savings_report.h"
#include "savings/ui/year_save_calc.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

// The buttons use the window's own font; the fields, caption boxes and help text the smaller one.
constexpr double ButtonPoints = 9.75;

CalculatorLayout Layout() {
    CalculatorLayout layout;
    layout.window = WindowName::SavingsCalc;
    layout.gridName = "SGrid";
    layout.helpBoxName = "STextBox";
    layout.firstField = "InLumpInv";
    layout.gridPlace = {2295, 60, 7170, 5835};
    layout.barName = "Label7";
    layout.barPlace = {0, 5940, 9480, 420};
    layout.exit = {"SExit", Q(CalculatorText::ExitCaption), {225, 6000, 1500, 325}, ButtonPoints};
    layout.printer = {"SPrinter", Q(CalculatorText::PrinterCaption), {2340, 6000, 1320, 325}, ButtonPoints};
    layout.graphs = {"SGraphs", Q(CalculatorText::GraphsCaption), {4050, 6000, 1445, 325}, ButtonPoints};
    layout.help = {"SHelp", Q(CalculatorText::QuickHelpCaption), {6030, 6000, 1445, 325}, ButtonPoints};
    layout.calculate = {"SCalc", Q(CalculatorText::CalculateCaption), {7830, 6000, 1445, 325}, ButtonPoints};
    layout.graphSource = SavingsGraphSource;
    return layout;
}

CalculatorMessages Messages() {
    CalculatorMessages messages;
    messages.noGraphData = Q(SavingsNoDataToGraph);
    messages.noGraphTitle = Q(SavingsNoDataToGraphTitle);
    messages.noPrintData = Q(SavingsNoDataToPrint);
    return messages;
}

// A cyan caption box; its entry field lies in its lower part. The runs of blanks wrap the caption at fixed
// places.
QLabel* CaptionBox(QWidget* parent, const char* name, const char* caption, int top, int height) {
    return MakeNameLabel(parent, name, caption, 0, top, 2265, height);
}

} // namespace

SavingsCalc::SavingsCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Layout(), parent, Messages()) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(ButtonPoints));
    MakeEntryFields();
    MakeGridAndButtons();
    SGrid = CalcGrid();
    STextBox = HelpBox();
    SExit = ExitButton();
    SPrinter = PrinterButton();
    SGraphs = GraphsButton();
    SHelp = HelpButton();
    SCalc = CalculateButton();

    // Loading, in order: the tables and counters, the caption, the grid, the six fields.
    AppState& state = context_.state;
    LoadSavingsState(state);
    setWindowTitle(Q(SavingsCaption(state.Mode)));
    SetUpGrid();
    FillFields();
    KeepLines();
    state.FieldDirty = Flag::Off;
    InLumpInv->setFocus();
}

void SavingsCalc::MakeEntryFields() {
    Label5 = CaptionBox(this, "Label5", " Amount of  Lump Sum      Invested at Start.", 60, 825);
    Label1 = CaptionBox(this, "Label1", " Annual Amount Invested   each Year.", 900, 825);
    Label8 = CaptionBox(this, "Label8", " Increase the annual         Investment rate(%) by", 1740, 825);
    Label2 = CaptionBox(this, "Label2", " Annual Interest/Growth     Rate (%).", 2580, 825);
    Label4 = CaptionBox(this, "Label4", " Adjust for Annual             Inflation Rate (%).     ", 3420, 855);
    Label3 = CaptionBox(this, "Label3", " Time in Years.", 4290, 780);
    Label6 = CaptionBox(this, "Label6", " Calculate for Amounts      Invested throughout         each:", 5070, 825);

    const std::array<EntryPlace, 6> inputs{{
        {"InLumpInv", {270, 510, 1700, 315}},
        {"InInvest", {270, 1350, 1700, 315}},
        {"InIncrRate", {270, 2190, 1700, 315}},
        {"InRate", {270, 3030, 1700, 315}},
        {"inInflatRate", {270, 3930, 1700, 315}},
        {"InTerm", {270, 4710, 1700, 315}},
    }};
    MakeInputs(inputs);
    InLumpInv = Field("InLumpInv");
    InInvest = Field("InInvest");
    InIncrRate = Field("InIncrRate");
    InRate = Field("InRate");
    inInflatRate = Field("inInflatRate");
    InTerm = Field("InTerm");

    YearSavings = MakeButton(this, "YearSavings", QStringLiteral("&Year"), 630, 5520, 1005, 330, ButtonPoints);
    connect(YearSavings, &QPushButton::clicked, this, &SavingsCalc::YearInvestments);
}

void SavingsCalc::SetUpGrid() {
    const SavingsGridSetup setup = SavingsGridSetupOf(context_.state.Mode);
    SGrid->SetCols(setup.cols);
    // A single plan starts with CurrentIndex rows, set to 25 at load.
    const bool comparison = context_.state.Mode == SavingsMode::Comparison;
    SGrid->SetRows(comparison ? setup.rows : context_.state.CurrentIndex);
    SGrid->SetRowHeight(0, setup.headerHeightTwips);
    for (int col = 0; col < setup.cols; ++col) {
        const auto index = static_cast<std::size_t>(col);
        SGrid->SetColWidth(col, setup.startWidthTwips + setup.widthChangeTwips[index]);
        SGrid->SetColAlignment(col, col == 0 ? 2 : 1);
        SGrid->SetFixedAlignment(col, 2);
        SGrid->SetCellText(0, col, Q(setup.headers[index]));
    }
    SGrid->SetRow(1);
    SGrid->SetCol(0);
}

void SavingsCalc::FillFields() {
    for (std::string_view name : SavingsFields) {
        EntryField* field = Field(std::string(name).c_str());
        field->SetItems(ToStringList(SavingsListItems(name)));
        field->SetText(Q(SavingsLoadText(context_.state, name)));
    }
}

void SavingsCalc::KeepLines() {
    ResetSteps steps;
    steps.clearGrid = lines_.EntryCount == 0;
    SetResetSteps(steps);
}

void SavingsCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = Flag::Off;
    Reset();
    SavingsResult result;
    {
        WaitCursor wait;
        result = CalculateSavings(state, lines_);
        KeepLines();
        ShowGrid(result);
    }
    for (const SavingsMessage& message : result.messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

void SavingsCalc::ShowGrid(const SavingsResult& result) {
    SGrid->SetRows(result.gridRows);
    QStringList texts;
    for (std::size_t row = 0; row < result.cells.size(); ++row) {
        texts.clear();
        for (const std::string& cell : result.cells[row]) {
            texts << Q(cell);
        }
        SGrid->SetRowTexts(static_cast<int>(row), texts);
    }
    SGrid->SetFillStyle(0);
    SGrid->SetRow(1);
    SGrid->SetCol(0);
    SGrid->SetSelStartRow(1);
    SGrid->SetSelEndRow(1);
    SGrid->SetSelStartCol(0);
    SGrid->SetSelEndCol(0);
    SGrid->scrollToTop();
}

void SavingsCalc::YearInvestments() {
    {
        YearSaveCalc dialog(context_, InInvest, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    Reset();
    context_.state.FieldDirty = Flag::Off;
}

QString SavingsCalc::QuickHelpText() const {
    return Q(SavingsHelpText(context_.state.Mode, context_.state.CurrencySymbol));
}

PrintJob SavingsCalc::MakeReport() {
    return PrintSavingsReport(context_.state);
}

void SavingsCalc::LeaveState() {
    LeaveSavingsState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

} // namespace purselane
