#include "capital/ui/capital_reqd_calc.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ui_style.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"
#include "capital/core/capital_scenario.h"

#include <array>
#include <utility>

namespace purselane {

// The grid with the Quick Help box over it, and the bar of buttons under them, in the window's own font.
// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::CapitalReqdCalc, .prefix = "C", .firstField = "InLumpInv",
    .buttonPoints = 9.75, .graphSource = GraphSourceCode::CapitalRequired,
    .quickHelp = [](const AppState& s) { return CapitalQuickHelp(s.CurrencySymbol); },
    .report = PrintCapitalReport, .leave = LeaveCapitalState,
    .gridPlace = {2295, 60, 7170, 5835}, .barName = "Label7", .barPlace = {0, 5940, 9480, 420},
    .buttons = {{{270, 5985, 1545, 325}, {2250, 6000, 1320, 325}, {4050, 5985, 1500, 325}, {5985, 5985, 1410, 325},
                 {7830, 5985, 1320, 325}}}};
// clang-format on

CapitalReqdCalc::CapitalReqdCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    setWindowTitle(Q(CapitalCaption));
    MakeEntryFields();
    MakeGridAndButtons(CapitalGridSetup());

    // Loading, in order: the arrays and counters, the load values in their display forms.
    AppState& state = context_.state;
    LoadCapitalState(state);
    Field("InLumpInv")->SetItems(ToStringList(CapitalCapitalList));
    Field("InRate")->SetItems(ToStringList(CapitalRateList));
    Field("InTerm")->SetItems(ToStringList(CapitalTermList));
    Field("InLumpInv")->ShowValue(state.InputValues(1));
    Field("InRate")->ShowValue(state.InputValues(2));
    Field("InTerm")->ShowValue(state.InputValues(3));
    FinishLoad();
}

void CapitalReqdCalc::MakeEntryFields() {
    // Three cyan boxes one under the other, each naming the field that lies in its lower part, and an empty
    // box under them.
    const std::array<std::pair<const char*, const char*>, 3> boxes{{
        {"Label5", " Amount of Capital I want  on Retirement."},
        {"Label2", " Annual Interest/Growth    Rate (%)."},
        {"Label3", " At the end of how many    Years."},
    }};
    std::array<EntryPlace, 3> inputs{{{"InLumpInv", {}}, {"InRate", {}}, {"InTerm", {}}}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int top = 60 + 870 * static_cast<int>(i);
        MakeNameLabel(this, boxes[i].first, boxes[i].second, 0, top, 2265, 855);
        inputs[i].place = {270, top + 480, 1700, 315};
    }
    MakeNameLabel(this, "Label1", "", 0, 2670, 2265, 3225);
    MakeInputs(inputs);
    // The caption boxes lie under the fields they name.
    for (const EntryPlace& input : inputs) {
        Field(input.field)->raise();
    }
}

void CapitalReqdCalc::Calculate() {
    RunCalculation([this] {
        const CapitalResult result = CalculateCapital(context_.state);
        // A calculation that stopped leaves the 25 empty rows of the load.
        CalcGrid()->SetRows(result.gridRows);
        CalcGrid()->ShowRows(result.cells, 1);
        CalcGrid()->SelectFirstCell();
        return result.messages;
    });
}

Scenario CapitalReqdCalc::InputsScenario() const {
    return CapitalScenarioOf(context_.state);
}

void CapitalReqdCalc::ApplyScenario(const Scenario& scenario) {
    AppState& state = context_.state;
    EnterCapital(state, CheckedCapitalScenario(scenario));
    for (const char* name : {"InLumpInv", "InRate", "InTerm"}) {
        Field(name)->ShowValue(state.InputValues(Field(name)->Rule().slot));
    }
    state.FieldDirty = Flag::Off;
    Calculate();
}

} // namespace purselane
