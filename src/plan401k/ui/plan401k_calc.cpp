#include "plan401k/ui/plan401k_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

// The labels are wide enough for the blanks in their captions to break them where they were meant to
// break; the grid and the Quick Help box lie to their right, the bar of buttons under them.
constexpr int LabelWidth = 2640;

CalculatorLayout Layout() {
    CalculatorLayout layout;
    layout.window = WindowName::Plan401KCalc;
    layout.gridName = "KGrid";
    layout.helpBoxName = "KTextBox";
    layout.firstField = "InCurrBal";
    layout.gridPlace = {2670, 0, 6780, 5895};
    layout.barName = "Label9";
    layout.barPlace = {2670, 5940, 6780, 420};
    layout.exit = {"KExit", Q(CalculatorText::ExitCaption), {2730, 6000, 1365, 330}, 9.75};
    layout.printer = {"KPrinter", Q(CalculatorText::PrinterCaption), {4185, 6000, 1155, 330}};
    layout.graphs = {"KGraphs", Q(CalculatorText::GraphsCaption), {5430, 6000, 1275, 330}};
    layout.help = {"KHelp", Q(CalculatorText::QuickHelpCaption), {6795, 6000, 1275, 330}};
    layout.calculate = {"KCalc", Q(CalculatorText::CalculateCaption), {8160, 6000, 1155, 330}};
    layout.graphSource = GraphSourceCode::Plan401K;
    return layout;
}

// Each label's top and height, in the order of the fields. A two-line caption takes four lines of the
// Quick Help text and a one-line caption three, so each help instruction lies level with its field.
struct LabelPlace {
    int top;
    int height;
};
constexpr std::array<LabelPlace, 8> LabelPlaces{{
    {0, 780},
    {780, 585},
    {1365, 780},
    {2145, 780},
    {2925, 780},
    {3705, 780},
    {4485, 780},
    {5265, 585},
}};
// The field lies in the lower part of its label.
constexpr int FieldLeft = 135;
constexpr int FieldWidth = 2370;
constexpr int FieldHeight = 300;
constexpr int FieldBelowLabelBottom = 345;

} // namespace

Plan401KCalc::Plan401KCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Layout(), parent) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    // Loading, in order: the arrays and flags, the caption, the grid, the defaults in the fields.
    LoadPlan401kState(context_.state);
    setWindowTitle(Q(Plan401kCaption));
    MakeEntryFields();
    MakeGridAndButtons();
    KGrid = CalcGrid();
    KTextBox = HelpBox();
    KExit = ExitButton();
    KPrinter = PrinterButton();
    KGraphs = GraphsButton();
    KHelp = HelpButton();
    KCalc = CalculateButton();
    SetUpGrid();
    ShowDefaults();
    context_.state.FieldDirty = Flag::Off;
    InCurrBal->setFocus();
}

void Plan401KCalc::MakeEntryFields() {
    std::array<QLabel*, 8> labels{};
    std::array<EntryPlace, 8> inputs{};
    for (std::size_t i = 0; i < Plan401kFields.size(); ++i) {
        const Plan401kField& field = Plan401kFields[i];
        const LabelPlace& place = LabelPlaces[i];
        labels[i] = MakeNameLabel(this, std::string(field.label).c_str(), field.caption, 0, place.top, LabelWidth,
                                  place.height);
        inputs[i] = {field.field.data(),
                     {FieldLeft, place.top + place.height - FieldBelowLabelBottom, FieldWidth, FieldHeight}};
    }
    MakeInputs(inputs);
    Label1 = labels[0];
    Label2 = labels[1];
    Label3 = labels[2];
    Label4 = labels[3];
    Label5 = labels[4];
    Label6 = labels[5];
    Label7 = labels[6];
    Label8 = labels[7];
    InCurrBal = Field("InCurrBal");
    InCurrSal = Field("InCurrSal");
    InCntrbRate = Field("InCntrbRate");
    InCompRate = Field("InCompRate");
    InAnnSalRaise = Field("InAnnSalRaise");
    InRetnRate = Field("InRetnRate");
    InInflRate = Field("InInflRate");
    InNumYears = Field("InNumYears");
    for (EntryField* field :
         {InCurrBal, InCurrSal, InCntrbRate, InCompRate, InAnnSalRaise, InRetnRate, InInflRate, InNumYears}) {
        field->SetEmptyOnDelete(true);
    }
    // The field shows the whole years the table will have, never 13 for a table of 12.
    InNumYears->SetStoreHook([this](double number) { return StoreYears(number); });
}

void Plan401KCalc::SetUpGrid() {
    KGrid->SetCols(Plan401kGridCols);
    KGrid->SetRows(Plan401kGridRows);
    KGrid->SetRowHeight(0, Plan401kHeaderRowTwips);
    for (int col = 0; col < Plan401kGridCols; ++col) {
        const auto c = static_cast<std::size_t>(col);
        KGrid->SetColWidth(col, KGrid->ColWidth(col) + Plan401kColumnWidening[c]);
        KGrid->SetColAlignment(col, col == 0 ? 2 : 1);
        KGrid->SetFixedAlignment(col, 2);
        KGrid->SetCellText(0, col, Q(Plan401kColumnHeaders[c]));
    }
    KGrid->SetRow(1);
    KGrid->SetCol(0);
}

void Plan401KCalc::ShowDefaults() {
    for (const Plan401kField& field : Plan401kFields) {
        Field(field.field.data())->SetText(Q(Plan401kFieldText(context_.state, field.field)));
    }
}

QString Plan401KCalc::StoreYears(double number) {
    return Q(StorePlan401kYears(context_.state, number));
}

void Plan401KCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = Flag::Off;
    Reset();
    Plan401kResult result;
    {
        WaitCursor wait;
        result = CalculatePlan401k(state);
        if (result.gridRows != 0) {
            KGrid->SetRows(result.gridRows);
            QStringList texts;
            for (std::size_t row = 0; row < result.cells.size(); ++row) {
                texts.clear();
                for (const std::string& cell : result.cells[row]) {
                    texts << Q(cell);
                }
                KGrid->SetRowTexts(static_cast<int>(row), texts);
            }
        }
        KGrid->SetFillStyle(0);
        KGrid->SetRow(1);
        KGrid->SetCol(0);
        KGrid->SetSelStartRow(1);
        KGrid->SetSelEndRow(1);
        KGrid->SetSelStartCol(0);
        KGrid->SetSelEndCol(0);
        KGrid->scrollToTop();
    }
    for (const Plan401kMessage& message : result.messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

QString Plan401KCalc::QuickHelpText() const {
    return Q(Plan401kQuickHelpText());
}

PrintJob Plan401KCalc::MakeReport() {
    return Print401kReport(context_.state);
}

void Plan401KCalc::LeaveState() {
    LeavePlan401kState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

} // namespace purselane
