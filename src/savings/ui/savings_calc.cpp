/*
 * Builds the savings window on the shared calculator page and connects it to the savings core.
 * Field values, scenario values and the dialog's annual amount meet in the state's InputValues,
 * from which Calculate gets its cells and messages. In a comparison lines_ serves the calculation
 * and lineInputs_ the saving, and both grow by one entry per completed line. A scenario is
 * restored by running Calculate again for its lines, so restored and typed lines take the same
 * path.
 */
#include "savings/ui/savings_calc.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ui_style.h"
#include "savings/core/savings_help.h"
#include "savings/core/savings_report.h"
#include "savings/ui/year_save_calc.h"

#include <QPushButton>

#include <array>
#include <string>
#include <vector>

namespace purselane {

namespace {

// The buttons use the window's own font; the fields, caption boxes and help text the smaller one.
constexpr double ButtonPoints = 9.75;

// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::SavingsCalc, .prefix = "S", .firstField = "InLumpInv",
    .points = ButtonPoints, .exitPoints = ButtonPoints, .buttonPoints = ButtonPoints,
    .noPrintData = SavingsNoDataToPrint, .graphSource = SavingsGraphSource,
    .quickHelp = [](const AppState& s) { return SavingsHelpText(s.Mode, s.CurrencySymbol); },
    .report = PrintSavingsReport, .leave = LeaveSavingsState,
    .gridPlace = {2295, 60, 7170, 5835}, .barName = "Label7", .barPlace = {0, 5940, 9480, 420},
    .buttons = {{{225, 6000, 1500, 325}, {2340, 6000, 1320, 325}, {4050, 6000, 1445, 325}, {6030, 6000, 1445, 325},
                 {7830, 6000, 1445, 325}}}};
// clang-format on

// A cyan caption box; its entry field lies in its lower part. The runs of blanks wrap the caption at fixed
// places.
QLabel* CaptionBox(QWidget* parent, const char* name, const char* caption, int top, int height) {
    // Left edge and width are fixed, so the boxes form one column.
    return MakeNameLabel(parent, name, caption, 0, top, 2265, height);
}

} // namespace

SavingsCalc::SavingsCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    // The fields and the grid have to exist before the loading below fills them.
    MakeEntryFields();
    MakeGridAndButtons(SavingsGridSetup(context_.state.Mode));

    // Loading, in order: the tables and counters, the caption, the six fields.
    AppState& state = context_.state;
    // Comes before the loop because SavingsLoadText takes each field's text from the state.
    LoadSavingsState(state);
    setWindowTitle(Q(SavingsCaption(state.Mode)));
    for (std::string_view name : SavingsFields) {
        EntryField* field = Field(std::string(name).c_str());
        field->SetItems(ToStringList(SavingsListItems(name)));
        field->SetText(Q(SavingsLoadText(state, name)));
    }
    KeepLines();
    FinishLoad();
}

void SavingsCalc::MakeEntryFields() {
    CaptionBox(this, "Label5", " Amount of  Lump Sum      Invested at Start.", 60, 825);
    CaptionBox(this, "Label1", " Annual Amount Invested   each Year.", 900, 825);
    CaptionBox(this, "Label8", " Increase the annual         Investment rate(%) by", 1740, 825);
    CaptionBox(this, "Label2", " Annual Interest/Growth     Rate (%).", 2580, 825);
    CaptionBox(this, "Label4", " Adjust for Annual             Inflation Rate (%).     ", 3420, 855);
    CaptionBox(this, "Label3", " Time in Years.", 4290, 780);
    CaptionBox(this, "Label6", " Calculate for Amounts      Invested throughout         each:", 5070, 825);

    // Each field must stay inside its caption box: the first box runs from 60 to 885 and its field
    // from 510 to 825. The names are those that Field looks up.
    const std::array<EntryPlace, 6> inputs{{
        {"InLumpInv", {270, 510, 1700, 315}},
        {"InInvest", {270, 1350, 1700, 315}},
        {"InIncrRate", {270, 2190, 1700, 315}},
        {"InRate", {270, 3030, 1700, 315}},
        {"inInflatRate", {270, 3930, 1700, 315}},
        {"InTerm", {270, 4710, 1700, 315}},
    }};
    MakeInputs(inputs);

    // Lies in the lower part of the last caption box, which runs from 5070 to 5895; the button
    // ends at 5850.
    YearSavings = MakeButton(this, "YearSavings", QStringLiteral("&Year"), 630, 5520, 1005, 330, ButtonPoints);
    connect(YearSavings, &QPushButton::clicked, this, &SavingsCalc::YearInvestments);
}

void SavingsCalc::KeepLines() {
    ResetSteps steps;
    // No lines are counted for a single plan, so its resets clear the grid; from the first
    // comparison line on they leave it alone.
    steps.clearGrid = lines_.EntryCount == 0;
    SetResetSteps(steps);
}

void SavingsCalc::Calculate() {
    RunCalculation([this] {
        const SavingsResult result = CalculateSavings(context_.state, lines_);
        // A calculation that stops adds no entry. Otherwise a line refused at the limit would be
        // saved with the scenario, and the whole scenario would then be refused when opened.
        if (result.completed && context_.state.Mode == SavingsMode::Comparison) {
            lineInputs_.push_back(SavingsPlanOf(context_.state));
        }
        // Repeated after each calculation, because the first comparison line takes EntryCount from
        // 0 to 1 and changes what a reset may clear.
        KeepLines();
        CalcGrid()->ShowRows(result.cells);
        CalcGrid()->SelectFirstCell();
        return result.messages;
    });
}

void SavingsCalc::YearInvestments() {
    {
        // The inner block destroys the dialog before the reset below. The dialog gets the InInvest
        // field itself, so that its Insert can change the text shown there.
        YearSaveCalc dialog(context_, Field("InInvest"), context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    Reset();
    // Typing in the dialog turns this shared flag on; turned off here, it does not carry over into
    // this window.
    context_.state.FieldDirty = Flag::Off;
}

Scenario SavingsCalc::InputsScenario() const {
    return SavingsScenarioOf(context_.state, lineInputs_);
}

void SavingsCalc::ShowFields() {
    for (std::string_view name : SavingsFields) {
        EntryField* field = Field(std::string(name).c_str());
        // The slot comes from the field's own rule, so the order of SavingsFields does not matter
        // here.
        field->ShowValue(context_.state.InputValues(field->Rule().slot));
    }
}

void SavingsCalc::ApplyScenario(const Scenario& scenario) {
    // Checks the whole scenario before anything in the window changes; a refusal leaves fields and
    // lines as they were.
    const SavingsEntries entries = CheckedSavingsScenario(scenario);
    AppState& state = context_.state;
    // A comparison is built again line by line, as its Calculates made it; then the fields show what they
    // held. A plan, or a comparison saved before its first line, calculates its fields.
    const bool replay = state.Mode == SavingsMode::Comparison && !entries.lines.empty();
    // The conditional yields a copy of the lines or an empty list, and the loop keeps that copy
    // alive until it ends.
    for (const SavingsPlanEntries& line : replay ? entries.lines : std::vector<SavingsPlanEntries>{}) {
        EnterSavingsPlan(state, line);
        ShowFields();
        Calculate();
    }
    // Has to follow the replay, since each line overwrote the slots. A field the scenario does not
    // give keeps what its slot holds, after a replay the value of the last line.
    EnterSavingsPlan(state, entries.fields);
    ShowFields();
    state.FieldDirty = Flag::Off;
    // Calculating after a replay would add a line the scenario does not have: three saved lines
    // would become four.
    if (!replay) {
        Calculate();
    }
}

} // namespace purselane
