#include "mortgage/ui/mortgage_calc.h"

#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/report_frame.h"
#include "app/ui/ui_style.h"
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
#include <span>

namespace purselane {

namespace {

const QString WindowName = QStringLiteral("MortgageCalc");
const QString QuickHelpCaption = QStringLiteral("Quick &Help");
const QString CloseHelpCaption = QStringLiteral("Close &Help");
const QString ViewDatesCaption = QStringLiteral("&View payment date");
const QString ViewNumbersCaption = QStringLiteral("&View payment No.");
const QString HelpTitle = QStringLiteral("Help");
const QString WrongEntry = QStringLiteral("Wrong entry, try again");

// The grid's columns are widened from the control's default width by these twips.
constexpr std::array<int, 6> ColumnWidening{520, 550, 650, 700, 700, 700};

QStringList ToList(const auto& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list << Q(text);
    }
    return list;
}

// The lines of Quick Help, as the user reads them beside the fields they explain.
const char* const MortgageHelpLines[] = {
    "To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. Results shown "
    "in white cells.  Read 'How to Use Programs' for details.",
    "",
    "100,000.00",
    "",
    "",
    "       6.125",
    "",
    "",
    "",
    "           25",
    "",
    "",
    "Click down arrow to select different compound interest periods.",
    "American = Monthly.  Canadian = Semi-Annual.",
    "",
    "Click down arrow to select different payment frequencies.",
    "Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. Mortgage "
    "retired earlier.",
    "",
    "Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers.",
    "",
    "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all changes, 'Erase all' sets "
    "all cells to 0. Effects all calculations unless Amortization changed or 'Erase all'. Amounts added at start of "
    "that year to Principal Payment.",
    "",
    "Click 'Days in Year' to change the way interest is computed. Does not apply to Monthly payments. Read 'How to "
    "use Program' for explanation.",
    "",
    "Show payments. Click option to show All payments or just the Annual totals.",
    "",
};

const char* const LoanHelpLines[] = {
    "                          How to use for Car, Consumer or Personal loans.",
    "",
    "10,000.00",
    "",
    "",
    "",
    "      6.125",
    "",
    "",
    "",
    "          60",
    "",
    "",
    "",
    "Monthly.   Almost all Loans are based on monthly compounding.",
    "",
    "",
    "Monthly.   Normally all Loans are based on one payment each month during the",
    "               payback period.",
    "",
    "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for",
    "        numbers.",
    "",
    "Normally financial institutions do not allow Additional Payments. Use if allowed.",
    "",
    "When using accelerated payments, change the Days in Year. Use if allowed.",
    "",
    "Show Payments. Click option to show All payments or just the Annual totals.",
    "",
};

// A cyan label that names a result or an input.
QLabel* NameLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height) {
    return MakeLabel(parent, name, QString::fromLatin1(caption), Palette::Cyan, left, top, width, height);
}

// A white label that shows a result, centred on the label that names it.
QLabel* ResultLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QLabel* label =
        MakeLabel(parent, name, QString(), Palette::White, left, top, width, height, false, Qt::AlignCenter);
    label->setWordWrap(false);
    return label;
}

} // namespace

MortgageCalc::MortgageCalc(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    MakeResults();
    MakeInputs();
    MakeOptions();
    MakeButtons();

    // Loading, in order: the arrays and counters, the grid, the Annual display, the days in the year, the
    // variant, the two fixed lists.
    AppState& state = context_.state;
    LoadMortgageState(state);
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
    state.FieldDirty = 0;
    InPrincipal->setFocus();
}

void MortgageCalc::MakeResults() {
    Label15 = NameLabel(this, "Label15", " Days      in year.", 0, 0, 825, 735);
    InDays = ResultLabel(this, "InDays", 45, 450, 720, 240);
    SetColours(InDays, Palette::White, Palette::Red);
    Label14 = NameLabel(this, "Label14", " Interest rate  factor.", 810, 0, 1215, 735);
    PeriodicR = ResultLabel(this, "PeriodicR", 870, 450, 1095, 240);
    Label9 = NameLabel(this, "Label9", " No. of payments  each year.", 2010, 0, 1530, 735);
    NumPmtsYear = ResultLabel(this, "NumPmtsYear", 2130, 450, 1260, 240);
    Label11 = NameLabel(this, "Label11", "", 3540, 0, 1395, 735);
    EndMortYear = ResultLabel(this, "EndMortYear", 3600, 450, 1260, 240);
    Label4 = NameLabel(this, "Label4", " Principal+Interest  payment.", 4920, 0, 1650, 735);
    InMonthPI = ResultLabel(this, "InMonthPI", 5070, 450, 1410, 240);
    Label8 = NameLabel(this, "Label8", "", 6570, 0, 1500, 735);
    AllPayments = ResultLabel(this, "AllPayments", 6660, 450, 1350, 240);
    Label5 = NameLabel(this, "Label5", " Total interest    savings.", 8055, 0, 1410, 735);
    TotSavd = ResultLabel(this, "TotSavd", 8100, 450, 1320, 240);
}

void MortgageCalc::MakeInputs() {
    const auto reset = [this] { Reset(); };
    const bool loan = context_.state.LoanKind == 2;

    Label1 = NameLabel(this, "Label1", "", 0, 780, 1905, 750);
    InPrincipal = new EntryField(FieldRuleFor("MortgageCalc", "InPrincipal"), context_, reset, this);
    PlaceTwips(InPrincipal, 135, 1230, 1680, 300);

    Label2 = NameLabel(this, "Label2", "", 0, 1530, 1905, 765);
    InRate = new EntryField(FieldRuleFor("MortgageCalc", "InRate"), context_, reset, this);
    PlaceTwips(InRate, 120, 1950, 1680, 315);

    Label3 = NameLabel(this, "Label3", "", 0, 2280, 1905, 780);
    InTerm = new EntryField(FieldRuleFor("MortgageCalc", "InTerm", loan ? "Loan" : "Mortgage"), context_, reset, this);
    PlaceTwips(InTerm, 135, 2730, 1680, 315);
    // A new term makes the additional payments typed for the old one meaningless.
    InTerm->SetBeforePick([this] { DiscardExtraPayments(); });
    if (loan) {
        InTerm->SetStoreHook([this](double months) { return StoreLoanMonths(months); });
    }

    Label6 = NameLabel(this, "Label6", " Interest compound     periods per year.", 0, 3060, 1905, 780);
    Comperiod = new ChoiceList(FieldRuleFor("MortgageCalc", "Comperiod"), context_, reset, this);
    PlaceTwips(Comperiod, 135, 3510, 1680, 315);

    Label10 = NameLabel(this, "Label10", " Frequency and type   of each payment.", 0, 3840, 1905, 780);
    FreqPmt = new ChoiceList(FieldRuleFor("MortgageCalc", "FreqPmt"), context_, reset, this);
    PlaceTwips(FreqPmt, 120, 4290, 1680, 315);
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

    connect(MDateNumber, &QPushButton::clicked, this, &MortgageCalc::ToggleDates);
    connect(MAddPrePay, &QPushButton::clicked, this, &MortgageCalc::AdditionalPayments);
    connect(MShowIRF, &QPushButton::clicked, this, &MortgageCalc::DaysInYear);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseDisplay(2);
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ChooseDisplay(1);
        }
    });
}

void MortgageCalc::MakeButtons() {
    MGrid = new Grid(this);
    MGrid->setObjectName(QStringLiteral("MGrid"));
    PlaceTwips(MGrid, 1935, 780, 7530, 5115);
    MTextBox = new QuickHelpBox(QStringLiteral("MTextBox"), QStringLiteral("InPrincipal"), context_, this);
    PlaceTwips(MTextBox, 1935, 780, 7530, 5115);
    MTextBox->hide();

    Label7 = MakeLabel(this, "Label7", QString(), Palette::Silver, 1935, 5940, 7525, 420);
    MExit = MakeButton(this, "MExit", QStringLiteral("E&xit to Menu"), 2025, 6000, 1485, 330, 9.75);
    MPrinter = MakeButton(this, "MPrinter", QStringLiteral("To &Printer"), 3660, 6000, 1245, 330);
    MGraphs = MakeButton(this, "MGraphs", QStringLiteral("&Show Graph"), 5070, 6000, 1440, 330);
    MHelp = MakeButton(this, "MHelp", QuickHelpCaption, 6660, 6000, 1395, 330);
    MCalc = MakeButton(this, "MCalc", QStringLiteral("&Calculate"), 8220, 6000, 1155, 330);

    connect(MExit, &QPushButton::clicked, this, &MortgageCalc::Exit);
    connect(MPrinter, &QPushButton::clicked, this, &MortgageCalc::Print);
    connect(MGraphs, &QPushButton::clicked, this, &MortgageCalc::ShowGraph);
    connect(MHelp, &QPushButton::clicked, this, &MortgageCalc::QuickHelp);
    connect(MCalc, &QPushButton::clicked, this, &MortgageCalc::Calculate);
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
    InRate->SetItems(ToList(RateList));
    InRate->SetText(Q(variant.rateText));
    InTerm->SetItems(ToList(variant.termList));
    InTerm->SetText(Q(variant.termText));
}

void MortgageCalc::Reset() {
    AppState& state = context_.state;
    for (QLabel* label : {InDays, PeriodicR, NumPmtsYear, EndMortYear, InMonthPI, TotSavd, AllPayments}) {
        label->clear();
    }
    state.FieldDirty = 1;
    // A help text on screen stays, and so do the results under it, until the help is closed.
    if (state.HelpShown == 1) {
        return;
    }
    MTextBox->SetText(QString());
    MGrid->ClearDataArea();
    if (MHelp->text() == CloseHelpCaption) {
        MHelp->setText(QuickHelpCaption);
        MPrinter->setEnabled(true);
        MGraphs->setEnabled(true);
        MTextBox->hide();
        MGrid->show();
        state.FieldDirty = 0;
    }
    state.HelpShown = 0;
    state.RowCount = 0;
}

void MortgageCalc::ChooseDisplay(int mode) {
    context_.state.Mode = static_cast<Integer>(mode);
    Reset();
    context_.state.FieldDirty = 0;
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

void MortgageCalc::Calculate() {
    AppState& state = context_.state;
    state.HelpShown = 0;
    Reset();
    {
        WaitCursor wait;
        const MortgageChoice choice{S(Comperiod->currentText()), S(FreqPmt->currentText())};
        MortgageResult result = CalculateMortgage(state, choice, context_.seams.DateForm());
        ShowResult(result);
        // The cell texts are on screen; the printout needs only the figures and labels.
        result.cells.clear();
        last_ = std::move(result);
    }
    for (const MortgageMessage& message : last_.messages) {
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
        state.ShowDates = 1;
        MortDateInput dialog(context_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    } else {
        MDateNumber->setText(ViewDatesCaption);
        state.ShowDates = 0;
    }
    state.FieldDirty = 0;
}

void MortgageCalc::AdditionalPayments() {
    Reset();
    context_.state.FieldDirty = 0;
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

void MortgageCalc::ShowGraph() {
    AppState& state = context_.state;
    if (state.RowCount == 0) {
        context_.seams.Message(QStringLiteral("No Data to work with. Calculate."), QStringLiteral("Advisory"));
        return;
    }
    state.GraphSource = 4;
    WindowHost& host = context_.host;
    host.Hide(WindowName);
    // The graph window shows this window again when it closes.
    if (host.Show(QStringLiteral("GraphsAll")) == nullptr) {
        host.Show(WindowName);
    }
}

void MortgageCalc::QuickHelp() {
    AppState& state = context_.state;
    state.HelpShown = state.HelpShown != 1 ? 1 : 0;
    if (MHelp->text() != QuickHelpCaption) {
        // The reset closes the help; the table under it is cleared with it.
        Reset();
        return;
    }
    MHelp->setText(CloseHelpCaption);
    MPrinter->setEnabled(false);
    MGraphs->setEnabled(false);
    MGrid->hide();
    MTextBox->show();
    MTextBox->setFocus();
    MTextBox->SetText(HelpText(state.LoanKind));
}

void MortgageCalc::Print() {
    AppState& state = context_.state;
    if (state.RowCount == 0) {
        context_.seams.Message(QStringLiteral(" No data to Print. Calculate."), HelpTitle);
        return;
    }
    const MortgageChoice choice{S(Comperiod->currentText()), S(FreqPmt->currentText())};
    const MortgageReportInput input = ReportInputOf(last_, S(InTerm->Text()), choice, context_.seams.DateForm());
    try {
        PrintReport(context_, [&] { return PrintMortgageReport(state, input); });
    } catch (const RuntimeFailure&) {
        context_.seams.Message(WrongEntry, HelpTitle);
    }
}

void MortgageCalc::ExitRequested() {
    // The field being typed in is read while the arrays it writes to are still there.
    MExit->setFocus(Qt::OtherFocusReason);
    Exit();
}

void MortgageCalc::Exit() {
    LeaveMortgageState(context_.state);
    MTextBox->SetText(QString());
    // The host outlives this page: the unload deletes it once the click has been handled.
    WindowHost& host = context_.host;
    host.Unload(WindowName);
    host.Show(QStringLiteral("MenuMain"));
}

QString MortgageCalc::HelpText(int loanKind) {
    QString text;
    const std::span<const char* const> lines =
        loanKind == 2 ? std::span<const char* const>(LoanHelpLines) : std::span<const char* const>(MortgageHelpLines);
    for (const char* line : lines) {
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace purselane
