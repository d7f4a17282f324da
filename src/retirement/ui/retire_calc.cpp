#include "retirement/ui/retire_calc.h"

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

#include <array>

namespace purselane {

namespace {

// The grid with the Quick Help box over it, and the bar of buttons under them. The graph source is the
// calculation's: 2 for Percentage, 3 for Fixed Amount.
// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::RetireCalc, .prefix = "R", .firstField = "InInvest",
    .quickHelp = [](const AppState& s) { return RetirementHelpText(WithdrawalChoiceOf(s), s.CurrencySymbol); },
    .leave = LeaveRetirementState,
    .gridPlace = {1935, 0, 7530, 5895}, .barName = "Label6", .barPlace = {1935, 5940, 7525, 420},
    .buttons = {{{2025, 6000, 1485, 330}, {3660, 6000, 1245, 330}, {5070, 6000, 1440, 330}, {6660, 6000, 1395, 330},
                 {8220, 6000, 1155, 330}}}};
// clang-format on

} // namespace

RetireCalc::RetireCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    setWindowTitle(Q(RetireCaption));
    MakeEntryFields();
    MakeOptions();
    MakeGridAndButtons(RetireGridSetup());
    // This window's layout gives Calculate and Quick Help a cyan face.
    SetColours(HelpButton(), Palette::Cyan);
    SetColours(CalculateButton(), Palette::Cyan);

    // Loading, in order: the arrays and the first two values, the fields with their lists, then the
    // Percentage choice with its reset and set-up.
    LoadValues();
    percentageChoice_->setChecked(true);
    FinishLoad();
}

void RetireCalc::MakeEntryFields() {
    // The short lines at the top of the Quick Help text stand level with these fields.
    MakeNameLabel(this, "Label1", RetireLabel1, 0, 0, 1905, 990);
    MakeNameLabel(this, "Label2", RetireLabel2, 0, 990, 1905, 810);
    drawnCaption_ = MakeNameLabel(this, "Label4", "", 0, 1800, 1905, 1050);
    termCaption_ = MakeNameLabel(this, "Label3", RetireLabel3, 0, 2850, 1905, 930);

    const std::array<EntryPlace, 4> inputs{{
        {"InInvest", {120, 630, 1680, 315}},
        {"InRate", {120, 1425, 1680, 315}},
        {"InRateDrawn", {120, 2460, 1680, 315}, "Percentage"},
        {"InTerm", {120, 3375, 1680, 315}},
    }};
    MakeInputs(inputs);
}

void RetireCalc::MakeOptions() {
    MakeLabel(this, "Label5", Q(RetireLabel5), Palette::Silver, 0, 3870, 1905, 1035);
    // Tab reaches the chosen option; the arrow keys move to the other one and choose it.
    percentageChoice_ = MakeChoice("Option1", Q(RetireOption1), {180, 4200, 1605, 255},
                                   [this] { ChooseWithdrawal(WithdrawalChoice::Percentage); });
    fixedAmountChoice_ = MakeChoice("Option2", Q(RetireOption2), {180, 4530, 1605, 255},
                                    [this] { ChooseWithdrawal(WithdrawalChoice::FixedAmount); });
}

void RetireCalc::LoadValues() {
    const RetirementLoad load = LoadRetirementState(context_.state);
    Field("InInvest")->SetItems(ToStringList(RetireInvestList));
    Field("InInvest")->SetText(Q(load.investText));
    Field("InRate")->SetItems(ToStringList(RetireRateList));
    Field("InRate")->SetText(Q(load.rateText));
}

void RetireCalc::ChooseWithdrawal(WithdrawalChoice choice) {
    AppState& state = context_.state;
    if (HelpOpen()) {
        HelpBox()->SetText(Q(RetirementHelpText(choice, state.CurrencySymbol)));
    }
    Reset();
    const WithdrawalChoiceSetup setup = SetUpWithdrawalChoice(state, choice);
    drawnCaption_->setText(Q(setup.label4));
    termCaption_->setVisible(setup.termShown);
    EntryField* term = Field("InTerm");
    term->setVisible(setup.termShown);
    // The other form of the field: its display form, and Enter going on to InTerm or to Calculate.
    EntryField* drawn = Field("InRateDrawn");
    drawn->SetRule(FieldRuleFor(WindowName::RetireCalc, "InRateDrawn", setup.rateDrawnVariant));
    drawn->SetItems(ToStringList(setup.rateDrawnList));
    drawn->SetText(Q(setup.rateDrawnText));
    term->SetItems(ToStringList(setup.termList));
    term->SetText(Q(setup.termText));
    if (setup.investText) {
        Field("InInvest")->SetText(Q(*setup.investText));
    }
}

void RetireCalc::Calculate() {
    RunCalculation([this] {
        const RetirementResult result = CalculateRetirement(context_.state);
        if (result.completed) {
            CalcGrid()->ShowRows(result.cells, 1);
            CalcGrid()->SelectFirstCell();
        }
        return result.messages;
    });
}

PrintJob RetireCalc::MakeReport() {
    AppState& state = context_.state;
    // The report writes the page length into its own copy of the settings, so AppState gets it
    // here.
    state.LinesPerPage = static_cast<Integer>(Printout::LinesPerPage(state.PrinterFontChoice));
    return PrintRetirementReport(state);
}

Scenario RetireCalc::InputsScenario() const {
    return RetirementScenarioOf(context_.state);
}

void RetireCalc::ApplyScenario(const Scenario& scenario) {
    const RetirementEntries entries = CheckedRetirementScenario(scenario);
    AppState& state = context_.state;
    // The choice first: its set-up puts its own defaults in the fields, which the scenario's values replace.
    (entries.choice == WithdrawalChoice::FixedAmount ? fixedAmountChoice_ : percentageChoice_)->setChecked(true);
    EnterRetirementValues(state, entries);
    for (const char* name : {"InInvest", "InRate", "InRateDrawn"}) {
        Field(name)->ShowValue(state.InputValues(Field(name)->Rule().slot));
    }
    if (entries.choice == WithdrawalChoice::Percentage) {
        Field("InTerm")->ShowValue(state.InputValues(4));
    }
    state.FieldDirty = Flag::Off;
    Calculate();
}

} // namespace purselane
