#include "mortgage/ui/mortgage_calc.h"

#include "app/core/calculator_texts.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_help.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"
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

// The grid with the Quick Help box over it, and the bar of buttons under them.
CalculatorLayout Layout() {
    CalculatorLayout layout;
    layout.window = WindowName::MortgageCalc;
    layout.gridName = "MGrid";
    layout.helpBoxName = "MTextBox";
    layout.firstField = "InPrincipal";
    layout.gridPlace = {1935, 780, 7530, 5115};
    layout.barName = "Label7";
    layout.barPlace = {1935, 5940, 7525, 420};
    layout.exit = {"MExit", Q(CalculatorText::ExitCaption), {2025, 6000, 1485, 330}, 9.75};
    layout.printer = {"MPrinter", Q(CalculatorText::PrinterCaption), {3660, 6000, 1245, 330}};
    layout.graphs = {"MGraphs", Q(CalculatorText::GraphsCaption), {5070, 6000, 1440, 330}};
    layout.help = {"MHelp", Q(CalculatorText::QuickHelpCaption), {6660, 6000, 1395, 330}};
    layout.calculate = {"MCalc", Q(CalculatorText::CalculateCaption), {8220, 6000, 1155, 330}};
    layout.graphSource = GraphSourceCode::Mortgage;
    return layout;
}

// The mortgage window's message for printing without results has a leading blank.
CalculatorMessages Messages() {
    CalculatorMessages messages;
    messages.noPrintData = QStringLiteral(" No data to Print. Calculate.");
    return messages;
}

// The grid's columns are widened from the control's default width by these twips.
constexpr std::array<int, 6> ColumnWidening{520, 550, 650, 700, 700, 700};

// A white label that shows a result, centred on the label that names it.
QLabel* ResultLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return MakeValueLabel(parent, name, Palette::White, left, top, width, height);
}

} // namespace

MortgageCalc::MortgageCalc(AppContext& context, QWidget* parent)
    : CalculatorPage(context, Layout(), parent, Messages()) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    MakeResults();
    MakeEntryFields();
    MakeOptions();
    MakeGridAndButtons();
    MGrid = CalcGrid();
    MTextBox = HelpBox();
    MExit = ExitButton();
    MPrinter = PrinterButton();
    MGraphs = GraphsButton();
    MHelp = HelpButton();
    MCalc = CalculateButton();

    // Loading, in order: the arrays and counters, the grid, the Annual display, the days in the year, the
    // variant, the two fixed lists.
    AppState& state = context_.state;
    LoadMortgageState(state);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    SetUpGrid();
    Option2->setChecked(true);
    SetUpVariant();
    for (const CompoundingChoice& choice : CompoundingChoices) {
        Comperiod->addItem(Q(choice.text));
    }
    for (const FrequencyChoice& choice : FrequencyChoices) {
        FreqPmt->addItem(Q(choice.text));
    }
    Comperiod->setCurrentIndex(0);
    FreqPmt->setCurrentIndex(0);
    state.FieldDirty = Flag::Off;
    InPrincipal->setFocus();
}

void MortgageCalc::MakeResults() {
    Label15 = MakeNameLabel(this, "Label15", " Days      in year.", 0, 0, 825, 735);
    InDays = ResultLabel(this, "InDays", 45, 450, 720, 240);
    SetColours(InDays, Palette::White, Palette::Red);
    Label14 = MakeNameLabel(this, "Label14", " Interest rate  factor.", 810, 0, 1215, 735);
    PeriodicR = ResultLabel(this, "PeriodicR", 870, 450, 1095, 240);
    Label9 = MakeNameLabel(this, "Label9", " No. of payments  each year.", 2010, 0, 1530, 735);
    NumPmtsYear = ResultLabel(this, "NumPmtsYear", 2130, 450, 1260, 240);
    Label11 = MakeNameLabel(this, "Label11", "", 3540, 0, 1395, 735);
    EndMortYear = ResultLabel(this, "EndMortYear", 3600, 450, 1260, 240);
    Label4 = MakeNameLabel(this, "Label4", " Principal+Interest  payment.", 4920, 0, 1650, 735);
    InMonthPI = ResultLabel(this, "InMonthPI", 5070, 450, 1410, 240);
    Label8 = MakeNameLabel(this, "Label8", "", 6570, 0, 1500, 735);
    AllPayments = ResultLabel(this, "AllPayments", 6660, 450, 1350, 240);
    Label5 = MakeNameLabel(this, "Label5", " Total interest    savings.", 8055, 0, 1410, 735);
    TotSavd = ResultLabel(this, "TotSavd", 8100, 450, 1320, 240);
}

void MortgageCalc::MakeEntryFields() {
    const bool loan = context_.state.LoanKind == LoanKindCode::Loan;
    Label1 = MakeNameLabel(this, "Label1", "", 0, 780, 1905, 750);
    Label2 = MakeNameLabel(this, "Label2", "", 0, 1530, 1905, 765);
    Label3 = MakeNameLabel(this, "Label3", "", 0, 2280, 1905, 780);
    Label6 = MakeNameLabel(this, "Label6", " Interest compound     periods per year.", 0, 3060, 1905, 780);
    Label10 = MakeNameLabel(this, "Label10", " Frequency and type   of each payment.", 0, 3840, 1905, 780);

    const std::array<EntryPlace, 5> inputs{{
        {"InPrincipal", {135, 1230, 1680, 300}},
        {"InRate", {120, 1950, 1680, 315}},
        {"InTerm", {135, 2730, 1680, 315}, loan ? "Loan" : "Mortgage"},
        {"Comperiod", {135, 3510, 1680, 315}},
        {"FreqPmt", {120, 4290, 1680, 315}},
    }};
    MakeInputs(inputs);
    InPrincipal = Field("InPrincipal");
    InRate = Field("InRate");
    InTerm = Field("InTerm");
    Comperiod = Choice("Comperiod");
    FreqPmt = Choice("FreqPmt");

    // A new term makes the additional payments typed for the old one meaningless.
    InTerm->SetBeforePick([this] { DiscardExtraPayments(); });
    if (loan) {
        InTerm->SetStoreHook([this](double months) { return StoreLoanMonths(months); });
    }
}

void MortgageCalc::MakeOptions() {
    Label13 = MakeLabel(this, "Label13", QString(), Palette::Silver, 0, 4635, 1905, 1725);
    MDateNumber = MakeButton(this, "MDateNumber", ViewDatesCaption, 60, 4710, 1785, 300);
    MAddPrePay = MakeButton(this, "MAddPrePay", QStringLiteral("&Additional payment"), 60, 5065, 1785, 300);
    MShowIRF = MakeButton(this, "MShowIRF", QStringLiteral("&Days in year"), 60, 5420, 1785, 300);
    Label12 = MakeLabel(this, "Label12", QStringLiteral(" Show payments"), Palette::Silver, 60, 5760, 1785, 510);

    Option1 = new QRadioButton(QStringLiteral("All "), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    PlaceTwips(Option1, 180, 6030, 615, 195);
    Option2 = new QRadioButton(QStringLiteral("Annual"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    PlaceTwips(Option2, 855, 6030, 915, 195);
    for (QRadioButton* option : {Option1, Option2}) {
        option->setFont(SansFont(8.25));
        SetColours(option, Palette::Silver);
    }
    TabEntersAtChecked({Option1, Option2});

    connect(MDateNumber, &QPushButton::clicked, this, &MortgageCalc::ToggleDates);
    connect(MAddPrePay, &QPushButton::clicked, this, &MortgageCalc::AdditionalPayments);
    connect(MShowIRF, &QPushButton::clicked, this, &MortgageCalc::DaysInYear);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseDisplay(MortgageDisplay::All);
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseDisplay(MortgageDisplay::Annual);
        }
    });
}

void MortgageCalc::SetUpGrid() {
    const MortgageVariant& variant = VariantOf(context_.state.LoanKind);
    MGrid->SetCols(6);
    MGrid->SetRows(context_.state.CurrentIndex);
    MGrid->SetRowHeight(0, 500);
    for (int col = 0; col < 6; ++col) {
        MGrid->SetColWidth(col, MGrid->ColWidth(col) + ColumnWidening[static_cast<std::size_t>(col)]);
        MGrid->SetColAlignment(col, col == 0 ? 2 : 1);
        MGrid->SetFixedAlignment(col, 2);
    }
    MGrid->SetCellText(0, 0, Q(variant.column0Header));
    for (std::size_t col = 0; col < MortgageColumnHeaders.size(); ++col) {
        MGrid->SetCellText(0, static_cast<int>(col) + 1, Q(MortgageColumnHeaders[col]));
    }
    MGrid->SetRow(1);
    MGrid->SetCol(0);
}

void MortgageCalc::SetUpVariant() {
    const MortgageVariant& variant = VariantOf(context_.state.LoanKind);
    setWindowTitle(Q(variant.caption));
    InPrincipal->SetText(Q(PrincipalLoadText(variant, context_.state.CurrencySymbol)));
    Label1->setText(Q(variant.label1));
    Label2->setText(Q(variant.label2));
    Label3->setText(Q(variant.label3));
    Label8->setText(Q(variant.label8));
    Label11->setText(Q(variant.label11));
    InRate->SetItems(ToStringList(RateList));
    InRate->SetText(Q(variant.rateText));
    InTerm->SetItems(ToStringList(variant.termList));
    InTerm->SetText(Q(variant.termText));
}

void MortgageCalc::ClearResults() {
    for (QLabel* label : {InDays, PeriodicR, NumPmtsYear, EndMortYear, InMonthPI, TotSavd, AllPayments}) {
        label->clear();
    }
}

void MortgageCalc::ChooseDisplay(Integer mode) {
    context_.state.Mode = mode;
    Reset();
    context_.state.FieldDirty = Flag::Off;
}

void MortgageCalc::DiscardExtraPayments() {
    context_.state.ExtraPayments.Allocate2(2, 45);
    context_.state.ExtraPaymentCount = 0;
}

QString MortgageCalc::StoreLoanMonths(double months) {
    // The loan's term is typed in months and held in years.
    const Currency years = LoanYearsFromMonths(months);
    context_.state.InputValues(3) = years;
    return Q(LoanMonthsText(years));
}

MortgageChoice MortgageCalc::CurrentChoice() const {
    return {S(Comperiod->currentText()), S(FreqPmt->currentText())};
}

void MortgageCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = Flag::Off;
    Reset();
    MortgageResult result;
    {
        WaitCursor wait;
        result = CalculateMortgage(state, CurrentChoice(), context_.seams.DateForm());
        // The calculation leaves the fields as it found them: none is being edited.
        state.FieldDirty = Flag::Off;
    }
    ShowMessages(result.beforeTable);
    {
        WaitCursor wait;
        ShowResult(result);
        // The cell texts are on screen; the printout needs only the figures and labels.
        result.cells.clear();
        last_ = std::move(result);
    }
    ShowMessages(last_.messages);
}

void MortgageCalc::ShowMessages(const std::vector<MortgageMessage>& messages) {
    for (const MortgageMessage& message : messages) {
        context_.seams.Message(Q(message.text), Q(message.title));
    }
}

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
    MGrid->SetCopySplit(0, numberAndYear ? QStringList{QStringLiteral("Payment No."), QStringLiteral("Year")}
                                         : QStringList{});
    MGrid->SetRows(result.gridRows);
    QStringList texts;
    for (std::size_t row = 0; row < result.cells.size(); ++row) {
        texts.clear();
        for (const std::string& cell : result.cells[row]) {
            texts << Q(cell);
        }
        MGrid->SetRowTexts(static_cast<int>(row), texts);
    }
    MGrid->SetFillStyle(0);
    MGrid->SetRow(1);
    MGrid->SetCol(0);
    MGrid->SetSelStartRow(1);
    MGrid->SetSelEndRow(1);
    MGrid->SetSelStartCol(0);
    MGrid->SetSelEndCol(0);
    MGrid->scrollToTop();
}

void MortgageCalc::ToggleDates() {
    AppState& state = context_.state;
    Reset();
    if (MDateNumber->text() == ViewDatesCaption) {
        MDateNumber->setText(ViewNumbersCaption);
        state.ShowDates = Flag::On;
        MortDateInput dialog(context_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    } else {
        MDateNumber->setText(ViewDatesCaption);
        state.ShowDates = Flag::Off;
    }
    state.FieldDirty = Flag::Off;
}

void MortgageCalc::AdditionalPayments() {
    Reset();
    context_.state.FieldDirty = Flag::Off;
    MortPrePay dialog(context_, context_.host.Frame());
    context_.seams.RunModal(dialog);
}

void MortgageCalc::DaysInYear() {
    {
        MortIRFTable dialog(context_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    Reset();
}

QString MortgageCalc::QuickHelpText() const {
    return HelpText(context_.state.LoanKind);
}

PrintJob MortgageCalc::MakeReport() {
    const MortgageReportInput input =
        ReportInputOf(last_, S(InTerm->Text()), CurrentChoice(), context_.seams.DateForm());
    return PrintMortgageReport(context_.state, input);
}

void MortgageCalc::LeaveState() {
    LeaveMortgageState(context_.state);
    context_.state.FieldDirty = Flag::Off;
}

QString MortgageCalc::HelpText(int loanKind) {
    return Q(MortgageHelpText(loanKind));
}

} // namespace purselane
