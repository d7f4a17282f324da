/*
 * Joins the mortgage window's controls to the application state and the amortization engine. The
 * constructor builds the controls, loads the state and then fills the controls for the loan kind;
 * the state must already hold LoanKind, since the fields and the grid are built from it. Calculate
 * runs the engine on the state and the two list texts, shows the labels and the grid, and keeps
 * the result in last_ for the printout. The option handlers change the state and call Reset,
 * leaving the new figures to the next Calculate. A scenario takes the same path: state first, then
 * controls, then Calculate.
 */
#include "mortgage/ui/mortgage_calc.h"

#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_help.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"
#include "mortgage/core/mortgage_scenario.h"
#include "mortgage/ui/mort_date_input.h"
#include "mortgage/ui/mort_irf_table.h"
#include "mortgage/ui/mort_pre_pay.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <array>

namespace purselane {

namespace {

const QString ViewDatesCaption = QStringLiteral("&View payment date");
const QString ViewNumbersCaption = QStringLiteral("&View payment No.");

// The grid with the Quick Help box over it, and the bar of buttons under them. The mortgage window's message
// for printing without results has a leading blank.
// clang-format off
const CalculatorSetup Setup{
    .window = WindowName::MortgageCalc, .prefix = "M", .firstField = "InPrincipal",
    .noPrintData = " No data to Print. Calculate.", .graphSource = GraphSourceCode::Mortgage,
    .quickHelp = [](const AppState& s) { return MortgageHelpText(s.LoanKind); },
    .leave = LeaveMortgageState,
    .gridPlace = {1935, 780, 7530, 5115}, .barName = "Label7", .barPlace = {1935, 5940, 7525, 420},
    .buttons = {{{2025, 6000, 1485, 330}, {3660, 6000, 1245, 330}, {5070, 6000, 1440, 330}, {6660, 6000, 1395, 330},
                 {8220, 6000, 1155, 330}}}};
// clang-format on

// A white label that shows a result, centred on the label that names it.
QLabel* ResultLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return MakeValueLabel(parent, name, Palette::White, left, top, width, height);
}

} // namespace

MortgageCalc::MortgageCalc(AppContext& context, QWidget* parent) : CalculatorPage(context, Setup, parent) {
    MakeResults();
    MakeEntryFields();
    MakeOptions();
    MakeGridAndButtons(MortgageGridSetup(context_.state.LoanKind));

    // Loading, in order: the arrays and counters, the Annual display, the days in the year, the variant, the
    // two fixed lists.
    AppState& state = context_.state;
    // SetUpVariant further down reads the state and writes to captions and fields, so it needs
    // both this load and the controls made above.
    LoadMortgageState(state);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    annualDisplay_->setChecked(true);
    SetUpVariant();
    for (const CompoundingChoice& choice : CompoundingChoices) {
        Choice("Comperiod")->addItem(Q(choice.text));
    }
    for (const FrequencyChoice& choice : FrequencyChoices) {
        Choice("FreqPmt")->addItem(Q(choice.text));
    }
    // CurrentChoice reads the text the lists show, so each list needs a chosen entry before a
    // calculation.
    Choice("Comperiod")->setCurrentIndex(0);
    Choice("FreqPmt")->setCurrentIndex(0);
    FinishLoad();
}

// Each name label is made before its result label because Qt stacks later siblings on top; the
// other way round the name would cover the figure. Label11 and Label8 start empty, as their
// wording depends on the loan kind and comes from SetUpVariant.
void MortgageCalc::MakeResults() {
    MakeNameLabel(this, "Label15", " Days      in year.", 0, 0, 825, 735);
    InDays = ResultLabel(this, "InDays", 45, 450, 720, 240);
    SetColours(InDays, Palette::White, Palette::Red);
    MakeNameLabel(this, "Label14", " Interest rate  factor.", 810, 0, 1215, 735);
    PeriodicR = ResultLabel(this, "PeriodicR", 870, 450, 1095, 240);
    MakeNameLabel(this, "Label9", " No. of payments  each year.", 2010, 0, 1530, 735);
    NumPmtsYear = ResultLabel(this, "NumPmtsYear", 2130, 450, 1260, 240);
    finalPaymentCaption_ = MakeNameLabel(this, "Label11", "", 3540, 0, 1395, 735);
    EndMortYear = ResultLabel(this, "EndMortYear", 3600, 450, 1260, 240);
    MakeNameLabel(this, "Label4", " Principal+Interest  payment.", 4920, 0, 1650, 735);
    InMonthPI = ResultLabel(this, "InMonthPI", 5070, 450, 1410, 240);
    totalPaidCaption_ = MakeNameLabel(this, "Label8", "", 6570, 0, 1500, 735);
    AllPayments = ResultLabel(this, "AllPayments", 6660, 450, 1350, 240);
    MakeNameLabel(this, "Label5", " Total interest    savings.", 8055, 0, 1410, 735);
    TotSavd = ResultLabel(this, "TotSavd", 8100, 450, 1320, 240);
}

// Runs before the state is loaded and takes only LoanKind from it. The three captions that differ
// between mortgage and loan stay empty until SetUpVariant; the other two are the same for both.
void MortgageCalc::MakeEntryFields() {
    const bool loan = context_.state.LoanKind == LoanKindCode::Loan;
    principalCaption_ = MakeNameLabel(this, "Label1", "", 0, 780, 1905, 750);
    rateCaption_ = MakeNameLabel(this, "Label2", "", 0, 1530, 1905, 765);
    termCaption_ = MakeNameLabel(this, "Label3", "", 0, 2280, 1905, 780);
    MakeNameLabel(this, "Label6", " Interest compound     periods per year.", 0, 3060, 1905, 780);
    MakeNameLabel(this, "Label10", " Frequency and type   of each payment.", 0, 3840, 1905, 780);

    const std::array<EntryPlace, 5> inputs{{
        {"InPrincipal", {135, 1230, 1680, 300}},
        {"InRate", {120, 1950, 1680, 315}},
        {"InTerm", {135, 2730, 1680, 315}, loan ? "Loan" : "Mortgage"},
        {"Comperiod", {135, 3510, 1680, 315}},
        {"FreqPmt", {120, 4290, 1680, 315}},
    }};
    MakeInputs(inputs);

    // A new term makes the additional payments typed for the old one meaningless.
    EntryField* term = Field("InTerm");
    term->SetBeforePick([this] { DiscardExtraPayments(); });
    // Only a loan's term is typed in months, so only a loan gets the hook that converts it.
    if (loan) {
        term->SetStoreHook([this](double months) { return StoreLoanMonths(months); });
    }
}

// The silver labels come first so that the buttons and the two options placed over them stay
// visible and can be clicked.
void MortgageCalc::MakeOptions() {
    MakeLabel(this, "Label13", QString(), Palette::Silver, 0, 4635, 1905, 1725);
    MDateNumber = MakeButton(this, "MDateNumber", ViewDatesCaption, 60, 4710, 1785, 300);
    MAddPrePay = MakeButton(this, "MAddPrePay", QStringLiteral("&Additional payment"), 60, 5065, 1785, 300);
    MShowIRF = MakeButton(this, "MShowIRF", QStringLiteral("&Days in year"), 60, 5420, 1785, 300);
    MakeLabel(this, "Label12", QStringLiteral(" Show payments"), Palette::Silver, 60, 5760, 1785, 510);

    allDisplay_ = MakeChoice("Option1", QStringLiteral("All "), {180, 6030, 615, 195},
                             [this] { ChooseDisplay(MortgageDisplay::All); });
    annualDisplay_ = MakeChoice("Option2", QStringLiteral("Annual"), {855, 6030, 915, 195},
                                [this] { ChooseDisplay(MortgageDisplay::Annual); });
    TabEntersAtChecked({allDisplay_, annualDisplay_});

    connect(MDateNumber, &QPushButton::clicked, this, &MortgageCalc::ToggleDates);
    connect(MAddPrePay, &QPushButton::clicked, this, &MortgageCalc::AdditionalPayments);
    connect(MShowIRF, &QPushButton::clicked, this, &MortgageCalc::DaysInYear);
}

// The captions it fills belong to both MakeResults and MakeEntryFields, so it can run only after
// the two of them.
void MortgageCalc::SetUpVariant() {
    const MortgageVariant& variant = VariantOf(context_.state.LoanKind);
    setWindowTitle(Q(variant.caption));
    Field("InPrincipal")->SetText(Q(PrincipalLoadText(variant, context_.state.CurrencySymbol)));
    principalCaption_->setText(Q(variant.label1));
    rateCaption_->setText(Q(variant.label2));
    termCaption_->setText(Q(variant.label3));
    totalPaidCaption_->setText(Q(variant.label8));
    finalPaymentCaption_->setText(Q(variant.label11));
    Field("InRate")->SetItems(ToStringList(RateList));
    Field("InRate")->SetText(Q(variant.rateText));
    Field("InTerm")->SetItems(ToStringList(variant.termList));
    Field("InTerm")->SetText(Q(variant.termText));
}

void MortgageCalc::ClearResults() {
    for (QLabel* label : {InDays, PeriodicR, NumPmtsYear, EndMortYear, InMonthPI, TotSavd, AllPayments}) {
        label->clear();
    }
}

// Stores the choice and resets without calling Calculate itself; the engine and ShowResult read
// Mode at the next calculation.
void MortgageCalc::ChooseDisplay(Integer mode) {
    context_.state.Mode = mode;
    Reset();
    context_.state.FieldDirty = Flag::Off;
}

// The new table has columns up to 2 and rows up to 45, so it takes one amount a year for at most
// 45 years. The count is set to 0 along with it, or it would still speak of the amounts just
// dropped.
void MortgageCalc::DiscardExtraPayments() {
    context_.state.ExtraPayments.Allocate2(2, 45);
    context_.state.ExtraPaymentCount = 0;
}

// The returned text is made from the years just stored, not from the number typed, so the months
// shown agree with the term the calculation uses.
QString MortgageCalc::StoreLoanMonths(double months) {
    // The loan's term is typed in months and held in years.
    const Currency years = LoanYearsFromMonths(months);
    context_.state.InputValues(3) = years;
    return Q(LoanMonthsText(years));
}

// Gives the texts of the lists and not their positions. The calculation, the report and the
// scenario all take this form, and ApplyScenario turns the texts back into positions with
// findText.
MortgageChoice MortgageCalc::CurrentChoice() const {
    return {S(Choice("Comperiod")->currentText()), S(Choice("FreqPmt")->currentText())};
}

// Hands RunCalculation two steps that share one result: the first computes it and returns the
// messages due before the table, the second shows it and returns the rest. Both hold the local
// result by reference, so they must have run before this method returns.
void MortgageCalc::Calculate() {
    MortgageResult result;
    const CalculationStep calculate = [this, &result] {
        result = CalculateMortgage(context_.state, CurrentChoice(), context_.seams.DateForm(), GridTexts::WhenShown);
        // The calculation leaves the fields as it found them: none is being edited.
        context_.state.FieldDirty = Flag::Off;
        return result.beforeTable;
    };
    // The results show once the messages about the inputs have been answered.
    const CalculationStep show = [this, &result] {
        // Showing comes first because the next line empties the cell texts that the grid is filled
        // from.
        ShowResult(result);
        // The cell texts are the grid's; the printout needs only the figures and labels.
        result.gridCells = {};
        // After the move result no longer holds its messages, so they are returned from last_.
        last_ = std::move(result);
        return last_.messages;
    };
    RunCalculation({calculate, show});
}

// The labels are written even for a calculation that did not complete; the grid is touched only
// for one that did.
void MortgageCalc::ShowResult(const MortgageResult& result) {
    const MortgageLabels& labels = result.labels;
    InDays->setText(Q(labels.InDays));
    PeriodicR->setText(Q(labels.PeriodicR));
    NumPmtsYear->setText(Q(labels.NumPmtsYear));
    EndMortYear->setText(Q(labels.EndMortYear));
    InMonthPI->setText(Q(labels.InMonthPI));
    AllPayments->setText(Q(labels.AllPayments));
    TotSavd->setText(Q(labels.TotSavd));
    if (!result.completed) {
        return;
    }
    // Every payment's row shows its number and its year in one cell; a spreadsheet gets them apart.
    const bool numberAndYear = context_.state.Mode == MortgageDisplay::All && context_.state.ShowDates == Flag::Off;
    // With every payment shown by number, column 0 is split under two headings. In the other views
    // an empty list is passed, which is needed because a split set by an earlier calculation would
    // otherwise stay on the grid.
    CalcGrid()->SetCopySplit(0, numberAndYear ? QStringList{QStringLiteral("Payment No."), QStringLiteral("Year")}
                                              : QStringList{});
    CalcGrid()->ShowRows(result.gridCells);
    CalcGrid()->SelectFirstCell();
}

// The dialog for the date opens only when dates are switched on; going back to numbers needs no
// input. ShowDates and the caption are set before it opens, and the dialog's outcome is not
// consulted, so the view stays switched however it is closed.
void MortgageCalc::ToggleDates() {
    AppState& state = context_.state;
    Reset();
    // The button offers the other view: the payment dates while numbers show, and back.
    const bool showDates = state.ShowDates != Flag::On;
    state.ShowDates = showDates ? Flag::On : Flag::Off;
    MDateNumber->setText(showDates ? ViewNumbersCaption : ViewDatesCaption);
    if (showDates) {
        MortDateInput dialog(context_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    state.FieldDirty = Flag::Off;
}

// Resets before the dialog opens, since the dialog writes amounts into the state while it is still
// open and the results on show would no longer match them.
void MortgageCalc::AdditionalPayments() {
    Reset();
    context_.state.FieldDirty = Flag::Off;
    MortPrePay dialog(context_, context_.host.Frame());
    context_.seams.RunModal(dialog);
}

void MortgageCalc::DaysInYear() {
    {
        // The inner block ends the dialog's life before Reset runs, so the window is reset with
        // the new days already in the state and the dialog gone.
        MortIRFTable dialog(context_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    Reset();
}

// Prints the figures kept by the last calculation and does not calculate again. The term text and
// the two choices are read from the controls at the time of printing.
PrintJob MortgageCalc::MakeReport() {
    const MortgageReportInput input =
        ReportInputOf(last_, S(Field("InTerm")->Text()), CurrentChoice(), context_.seams.DateForm());
    return PrintMortgageReport(context_.state, input);
}

Scenario MortgageCalc::InputsScenario() const {
    return MortgageScenarioOf(context_.state, CurrentChoice());
}

// EnterMortgage fills the state first, and the fields then show what the state holds. Calculate
// comes last because it reads the state and, through CurrentChoice, the two lists.
void MortgageCalc::ApplyScenario(const Scenario& scenario) {
    // The window loaded for the scenario's LoanKind; the entries go where the fields, lists, options and
    // dialogs put them.
    const MortgageEntries entries = CheckedMortgageScenario(scenario);
    AppState& state = context_.state;
    EnterMortgage(state, entries);
    Field("InPrincipal")->ShowValue(state.InputValues(1));
    Field("InRate")->ShowValue(state.InputValues(2));
    // The term is held in years, but a loan's field shows months, so the text is made for the loan
    // kind instead of showing the stored value as the two fields above do.
    Field("InTerm")->SetText(Q(TermFieldText(state.LoanKind, state.InputValues(3))));
    // findText gives -1 for a text that is not in the list, which would leave nothing chosen, so
    // the scenario's texts must be among those the constructor added.
    Choice("Comperiod")->setCurrentIndex(Choice("Comperiod")->findText(Q(entries.choice.compounding)));
    Choice("FreqPmt")->setCurrentIndex(Choice("FreqPmt")->findText(Q(entries.choice.frequency)));
    (entries.all ? allDisplay_ : annualDisplay_)->setChecked(true);
    MDateNumber->setText(state.ShowDates == Flag::On ? ViewNumbersCaption : ViewDatesCaption);
    state.FieldDirty = Flag::Off;
    Calculate();
}

} // namespace purselane
