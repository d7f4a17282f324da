/*
 * Builds the calculator page for the yearly investment and carries values between its widgets and
 * the capital functions. Layout describes the grid, help box and buttons to the CalculatorPage
 * base, which creates them; the constructor then adds the fields, loads the state and shows the
 * load values. Calculate resets the page, runs the engine on the shared AppState, fills the grid
 * and shows any messages. The report and Quick Help text are made from that same state, and
 * LeaveState gives up its arrays when the page is done.
 */
#include "capital/ui/capital_reqd_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

// The grid with the Quick Help box over it, and the bar of buttons under them, in the window's own font.
CalculatorLayout Layout() {
    // Places are left, top, width and height in twips. The names matter as well: firstField
    // repeats a name that MakeEntryFields gives to one of its inputs.
    CalculatorLayout layout;
    layout.window = WindowName::CapitalReqdCalc;
    layout.gridName = "CGrid";
    layout.helpBoxName = "CTextBox";
    layout.firstField = "InLumpInv";
    layout.gridPlace = {2295, 60, 7170, 5835};
    layout.barName = "Label7";
    layout.barPlace = {0, 5940, 9480, 420};
    layout.exit = {"CExit", Q(CalculatorText::ExitCaption), {270, 5985, 1545, 325}, 9.75};
    layout.printer = {"CPrinter", Q(CalculatorText::PrinterCaption), {2250, 6000, 1320, 325}, 9.75};
    layout.graphs = {"CGraphs", Q(CalculatorText::GraphsCaption), {4050, 5985, 1500, 325}, 9.75};
    layout.help = {"CHelp", Q(CalculatorText::QuickHelpCaption), {5985, 5985, 1410, 325}, 9.75};
    layout.calculate = {"CCalc", Q(CalculatorText::CalculateCaption), {7830, 5985, 1320, 325}, 9.75};
    layout.graphSource = GraphSourceCode::CapitalRequired;
    return layout;
}

} // namespace

CapitalReqdCalc::CapitalReqdCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Layout(), parent) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    setWindowTitle(Q(CapitalCaption));
    MakeEntryFields();
    MakeGridAndButtons();
    // These pointers can be fetched only now that MakeGridAndButtons has run.
    CGrid = CalcGrid();
    CTextBox = HelpBox();
    CExit = ExitButton();
    CPrinter = PrinterButton();
    CGraphs = GraphsButton();
    CHelp = HelpButton();
    CCalc = CalculateButton();

    // Loading, in order: the arrays and counters, the grid, the load values in their display forms.
    AppState& state = context_.state;
    // Has to come before SetUpGrid, which takes its row count from CurrentIndex, and before the
    // slots are read for the fields.
    LoadCapitalState(state);
    SetUpGrid();
    InLumpInv->SetItems(ToStringList(CapitalCapitalList));
    InRate->SetItems(ToStringList(CapitalRateList));
    InTerm->SetItems(ToStringList(CapitalTermList));
    InLumpInv->ShowValue(state.InputValues(1));
    InRate->ShowValue(state.InputValues(2));
    InTerm->ShowValue(state.InputValues(3));
    // Cleared again after the fields are filled, so that showing the load values does not count as
    // an edit.
    state.FieldDirty = Flag::Off;
    InLumpInv->setFocus();
}

void CapitalReqdCalc::MakeEntryFields() {
    Label5 = MakeNameLabel(this, "Label5", " Amount of Capital I want  on Retirement.", 0, 60, 2265, 855);
    Label2 = MakeNameLabel(this, "Label2", " Annual Interest/Growth    Rate (%).", 0, 930, 2265, 855);
    Label3 = MakeNameLabel(this, "Label3", " At the end of how many    Years.", 0, 1800, 2265, 855);
    Label1 = MakeNameLabel(this, "Label1", "", 0, 2670, 2265, 3225);

    // Each field lies inside its caption box: the first ends at 540 + 315 = 855, above the lower
    // edge of Label5 at 60 + 855 = 915.
    const std::array<EntryPlace, 3> inputs{{
        {"InLumpInv", {270, 540, 1700, 315}},
        {"InRate", {270, 1410, 1700, 315}},
        {"InTerm", {270, 2280, 1700, 315}},
    }};
    MakeInputs(inputs);
    // The lookup is by name, so the names must match those in the array and MakeInputs must have
    // run.
    InLumpInv = Field("InLumpInv");
    InRate = Field("InRate");
    InTerm = Field("InTerm");
    // The caption boxes lie under the fields they name.
    for (EntryField* field : {InLumpInv, InRate, InTerm}) {
        field->raise();
    }
}

void CapitalReqdCalc::SetUpGrid() {
    CGrid->SetCols(static_cast<int>(CapitalColumnHeaders.size()));
    CGrid->SetRows(context_.state.CurrentIndex);
    CGrid->SetRowHeight(0, CapitalHeaderRowTwips);
    for (std::size_t col = 0; col < CapitalColumnHeaders.size(); ++col) {
        const int c = static_cast<int>(col);
        // The widening is added to the current width, so a second call would widen the columns
        // again; the constructor calls this once, on a new grid.
        CGrid->SetColWidth(c, CGrid->ColWidth(c) + CapitalColumnWidening[col]);
        CGrid->SetColAlignment(c, CapitalColumnAlignment[col] == CapitalAlign::Centre ? 2 : 1);
        CGrid->SetFixedAlignment(c, 2);
        CGrid->SetCellText(0, c, Q(CapitalColumnHeaders[col]));
    }
    CGrid->SetRow(1);
    CGrid->SetCol(0);
}

void CapitalReqdCalc::Calculate() {
    AppState& state = context_.state;
    // Goes off before the reset because ResetCapital keeps everything as it is while HelpShown is
    // 1.
    state.HelpShown = Flag::Off;
    Reset();
    CapitalResult result;
    {
        // The inner block ends the hourglass before any message waits for an answer.
        WaitCursor wait;
        result = CalculateCapital(state);
        FillGrid(result);
    }
    for (const CapitalMessage& message : result.messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

void CapitalReqdCalc::FillGrid(const CapitalResult& result) {
    // After a refused or failed calculation the result has 25 rows and no cells, so the grid is
    // only resized and emptied and the loop below does not run.
    CGrid->SetRows(result.gridRows);
    CGrid->ClearDataArea();
    QStringList texts;
    // Row 0 holds the headers already; the data rows follow.
    for (std::size_t row = 1; row < result.cells.size(); ++row) {
        texts.clear();
        for (const std::string& cell : result.cells[row]) {
            texts << Q(cell);
        }
        CGrid->SetRowTexts(static_cast<int>(row), texts);
    }
    CGrid->SetFillStyle(0);
    // The cursor and both ends of the selection go to the first data cell, so no earlier selection
    // stays over the new rows.
    CGrid->SetRow(1);
    CGrid->SetCol(0);
    CGrid->SetSelStartRow(1);
    CGrid->SetSelEndRow(1);
    CGrid->SetSelStartCol(0);
    CGrid->SetSelEndCol(0);
    CGrid->scrollToTop();
}

QString CapitalReqdCalc::QuickHelpText() const {
    return Q(CapitalQuickHelp(context_.state.CurrencySymbol));
}

PrintJob CapitalReqdCalc::MakeReport() {
    // Takes the header line from PrintHeaderText, which must be set before this is called.
    return PrintCapitalReport(context_.state);
}

void CapitalReqdCalc::LeaveState() {
    // The input slots and the table are released here, so nothing may read them until
    // LoadCapitalState has run again.
    LeaveCapitalState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

} // namespace purselane
