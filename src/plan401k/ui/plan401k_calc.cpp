#include "plan401k/ui/plan401k_calc.h"

#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ui_style.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"
#include "plan401k/core/plan401k_scenario.h"

#include <array>

namespace purselane {

namespace {

// The labels are wide enough for the blanks in their captions to break them where they were meant to
// break; the grid and the Quick Help box lie to their right, the bar of buttons under them.
constexpr int LabelWidth = 2640;

// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::Plan401KCalc, .prefix = "K", .firstField = "InCurrBal",
    .graphSource = GraphSourceCode::Plan401K,
    .quickHelp = [](const AppState&) { return Plan401kQuickHelpText(); },
    .report = Print401kReport, .leave = LeavePlan401kState,
    .gridPlace = {2670, 0, 6780, 5895}, .barName = "Label9", .barPlace = {2670, 5940, 6780, 420},
    .buttons = {{{2730, 6000, 1365, 330}, {4185, 6000, 1155, 330}, {5430, 6000, 1275, 330}, {6795, 6000, 1275, 330},
                 {8160, 6000, 1155, 330}}}};
// clang-format on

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

Plan401KCalc::Plan401KCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    // Loading, in order: the arrays and flags, the caption, the grid, the defaults in the fields.
    LoadPlan401kState(context_.state);
    setWindowTitle(Q(Plan401kCaption));
    MakeEntryFields();
    MakeGridAndButtons(Plan401kGridSetup());
    for (const Plan401kField& field : Plan401kFields) {
        Field(field.field.data())->SetText(Q(Plan401kFieldText(context_.state, field.field)));
    }
    FinishLoad();
}

void Plan401KCalc::MakeEntryFields() {
    std::array<EntryPlace, 8> inputs{};
    for (std::size_t i = 0; i < Plan401kFields.size(); ++i) {
        const Plan401kField& field = Plan401kFields[i];
        const LabelPlace& place = LabelPlaces[i];
        MakeNameLabel(this, std::string(field.label).c_str(), field.caption, 0, place.top, LabelWidth, place.height);
        inputs[i] = {field.field.data(),
                     {FieldLeft, place.top + place.height - FieldBelowLabelBottom, FieldWidth, FieldHeight}};
    }
    MakeInputs(inputs);
    for (const EntryPlace& input : inputs) {
        Field(input.field)->SetEmptyOnDelete(true);
    }
    // The field shows the whole years the table will have, never 13 for a table of 12.
    Field("InNumYears")->SetStoreHook([this](double number) { return Q(StorePlan401kYears(context_.state, number)); });
}

void Plan401KCalc::Calculate() {
    RunCalculation([this] {
        const Plan401kResult result = CalculatePlan401k(context_.state);
        // Years that could not be read give no rows: the grid stays as the reset left it.
        CalcGrid()->ShowRows(result.cells);
        CalcGrid()->SelectFirstCell();
        return result.messages;
    });
}

Scenario Plan401KCalc::InputsScenario() const {
    return Plan401kScenarioOf(context_.state);
}

void Plan401KCalc::ApplyScenario(const Scenario& scenario) {
    AppState& state = context_.state;
    EnterPlan401k(state, CheckedPlan401kScenario(scenario));
    for (const Plan401kField& field : Plan401kFields) {
        Field(field.field.data())->SetText(Q(Plan401kFieldText(state, field.field)));
    }
    state.FieldDirty = Flag::Off;
    Calculate();
}

} // namespace purselane
