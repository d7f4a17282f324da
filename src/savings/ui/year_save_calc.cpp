/*
 * Shows the dialog that turns deposits made during the year into one annual amount. Its two fields
 * feed the shared state; typing clears the shown result, and the Calculate button or a click on an
 * option computes it anew through ComputeYearDeposit. insertAmount_ carries the last computed
 * amount from Compute to Insert, which passes it to the savings window's slot and field. Leaving
 * through Ok resets the dialog's own slots.
 */
#include "savings/ui/year_save_calc.h"

#include "app/core/field_rules.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/ui_style.h"
#include "savings/core/year_deposit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace purselane {

namespace {

constexpr double ButtonPoints = 9.75;
// The line under the result takes a row of its own: the dialog, its bottom bar and buttons are that much lower.
constexpr int NoteRow = 240;

QLabel* Caption(QWidget* parent, const char* name, const char* caption, int top) {
    return MakeLabel(parent, name, QString::fromLatin1(caption), Palette::Cyan, 90, top, 2535, 315, false,
                     Qt::AlignLeft | Qt::AlignVCenter);
}

// The button carries the caption of its choice but not the Invested value, so Compute has to map
// the checked button back to it.
QRadioButton* Option(QWidget* parent, const char* name, Invested invested, int top, int height) {
    auto* option = new QRadioButton(Q(InvestedCaption(invested)), parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(SansFont(8.25));
    SetColours(option, Palette::Cyan);
    PlaceTwips(option, 4140, top, 1440, height);
    return option;
}

} // namespace

// annualAmount is the caller's field and may be null; Insert then writes the slot alone. The
// height is 1950 + 240 = 2190.
YearSaveCalc::YearSaveCalc(AppContext& context, EntryField* annualAmount, QWidget* parent)
    : OkOnCloseDialog(context, WindowName::YearSaveCalc, Q(YearDepositCaption), 2940, 2730, 5790, 1950 + NoteRow,
                      parent),
      annualAmount_(annualAmount) {
    setFont(SansFont(ButtonPoints));
    MakeFields();
    MakeOptions();
    MakeButtons();

    // Loading: Monthly is chosen, which computes (with the rate 0 nothing is shown).
    context_.state.FieldDirty = Flag::Off;
    // setChecked does not emit clicked, so the connection made in MakeOptions does not compute
    // here and Compute is called directly.
    monthly_->setChecked(true);
    Compute();
    inDeposit->setFocus();
}

void YearSaveCalc::MakeFields() {
    // Both fields share this handler, since a change in either makes the shown result out of date.
    const auto typed = [this] { FieldTyped(); };
    Caption(this, "Label2", " Amount of each Investment", 135);
    inDeposit = new EntryField(FieldRuleFor(WindowName::YearSaveCalc, "inDeposit"), context_, typed, this);
    PlaceTwips(inDeposit, 2655, 135, 1365, 315);
    Caption(this, "Label3", " Annual Interest/Growth (%)", 585);
    inRate = new EntryField(FieldRuleFor(WindowName::YearSaveCalc, "inRate"), context_, typed, this);
    PlaceTwips(inRate, 2655, 585, 1365, 315);
    Caption(this, "Label4", " Amount at end of Year", 1035);
    ResultAnt = MakeValueLabel(this, "ResultAnt", Palette::Green, 2655, 1035, 1365, 315,
                               Qt::AlignRight | Qt::AlignVCenter, true);
    InsertNote =
        MakeValueLabel(this, "InsertNote", Palette::Green, 90, 1395, 5550, 285, Qt::AlignLeft | Qt::AlignVCenter);
}

void YearSaveCalc::MakeOptions() {
    // Made before the options so that it lies behind them: Qt draws later siblings on top. It
    // reaches from 120 to 1350, and the last option ends at 1275.
    MakeLabel(this, "Label1", QStringLiteral("       Invested"), Palette::Cyan, 4095, 120, 1545, 1230);
    monthly_ = Option(this, "Option1", Invested::Monthly, 360, 285);
    quarterly_ = Option(this, "Option2", Invested::Quarterly, 630, 315);
    semiannually_ = Option(this, "Option3", Invested::Semiannually, 930, 345);
    // The options share one parent, so Qt keeps a single one checked. clicked fires once for a
    // change of choice, where toggled would fire for both the old and the new button.
    for (QRadioButton* option : {monthly_, quarterly_, semiannually_}) {
        connect(option, &QRadioButton::clicked, this, &YearSaveCalc::Compute);
    }
}

void YearSaveCalc::MakeButtons() {
    // The bar comes before its buttons for the same reason as the box behind the options. It runs
    // from 1770 to 2190 and the buttons from 1830 to 2155.
    MakeLabel(this, "Label5", QString(), Palette::Silver, 0, 1530 + NoteRow, 5775, 420);
    YExit = MakeButton(this, "YExit", QStringLiteral("E&xit"), 135, 1590 + NoteRow, 1215, 325, ButtonPoints);
    YInsert = MakeButton(this, "YInsert", QStringLiteral("&Insert"), 2205, 1590 + NoteRow, 1365, 325, ButtonPoints);
    YCalc = MakeButton(this, "YCalc", QStringLiteral("&Calculate"), 4365, 1590 + NoteRow, 1215, 325, ButtonPoints);
    SetOkButton(YExit);
    connect(YInsert, &QPushButton::clicked, this, &YearSaveCalc::Insert);
    connect(YCalc, &QPushButton::clicked, this, &YearSaveCalc::Compute);
}

void YearSaveCalc::FieldTyped() {
    ResultAnt->clear();
    InsertNote->clear();
    context_.state.FieldDirty = Flag::On;
}

void YearSaveCalc::Compute() {
    // Set to 0 first, so that after a failure or a zero rate Insert puts in 0 and not an earlier
    // amount.
    insertAmount_ = Currency();
    // The note tells what Insert would put in now: nothing computed, no note.
    InsertNote->clear();
    // Monthly is what remains when neither of the other two is checked.
    const Invested invested = semiannually_->isChecked() ? Invested::Semiannually
                              : quarterly_->isChecked()  ? Invested::Quarterly
                                                         : Invested::Monthly;
    const YearDepositResult result = ComputeYearDeposit(context_.state, invested);
    // Tested before computed, which is false after a failure as well as for a zero rate; a failure
    // alone has a message to show.
    if (!result.errorText.empty()) {
        context_.seams.Message(Q(result.errorText), Q(result.errorTitle));
        return;
    }
    if (!result.computed) {
        return;
    }
    insertAmount_ = result.InsertAmount;
    ResultAnt->setText(Q(result.ResultAnt));
    InsertNote->setText(Q(result.InsertNote));
}

void YearSaveCalc::Insert() {
    // The slot is written first, and the field then shows the text made from the same amount, so
    // the two agree.
    const QString shown = Q(InsertYearAmount(context_.state, insertAmount_));
    if (annualAmount_ != nullptr) {
        annualAmount_->SetText(shown);
    }
}

void YearSaveCalc::Ok() {
    // Clears the deposit and the rate but not slot 2, so an inserted annual amount outlives the
    // dialog.
    LeaveYearDeposit(context_.state);
    accept();
}

} // namespace purselane
