/*
 * Takes one extra payment for each year of the term through a year box and an amount box, and
 * lists them in a grid. Keys and focus changes of both boxes come through eventFilter: leaving the
 * year box checks the number and keeps it in currentYear_, and leaving the amount box then writes
 * to that year's grid row and to ExtraPayments. The amounts therefore sit in the shared state
 * before the dialog closes; what is left for Ok is the count. The constructor has to set the
 * number of years before the grid is sized and filled, because both steps read it from the state.
 */
#include "mortgage/ui/mort_pre_pay.h"

#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/grid.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_options.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace purselane {

namespace {

// The least number of grid rows, the heading included. A term of 15 years needs 16 rows and gets
// 20; a term of 30 years gets 31.
constexpr int MinimumRows = 20;

// A typed character goes through the filter (in a comma locale the comma key is the decimal point's); keys that
// type nothing (arrows, Delete, Tab, Escape) and shortcuts such as paste pass, and the field's validator holds
// what they bring in to the same characters.
bool Refused(const QKeyEvent* event, int (*filter)(int), char decimalSeparator) {
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return false;
    }
    // The first character of the event's text decides for the whole key press.
    const char16_t code = text.at(0).unicode();
    // Tab moves on and Escape leaves the dialog; neither types a character.
    if (code < 32 && code != 8) {
        return false;
    }
    // Backspace (8) goes through the filter like a typed character. Codes above 127 are refused
    // before the filter is called, so it gets plain ASCII keys only.
    return code > 127 || filter(DecimalPointKey(code, decimalSeparator)) == 0;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& allowed, int maxLength, Qt::Alignment alignment,
                   char decimalSeparator, int left, int top, int width, int height) {
    QLineEdit* box = MakeNumberBox(parent, name, left, top, width, height);
    box->setAlignment(alignment);
    // A paste is read with the user's decimal separator, then keeps the characters the box takes by key and
    // drops the others, up to the box's length.
    box->setValidator(new TypedTextValidator(
        box,
        [allowed, decimalSeparator](const QString& inserted) {
            // When no number text comes back, the loop runs over an empty string and nothing of
            // the paste is kept.
            const std::optional<std::string> text = ProgramNumberText(S(inserted), decimalSeparator);
            QString kept;
            for (QChar ch : text ? Q(*text) : QString()) {
                if (allowed.contains(ch)) {
                    kept += ch;
                }
            }
            return kept;
        },
        maxLength));
    return box;
}

} // namespace

MortPrePay::MortPrePay(AppContext& context, QWidget* parent)
    : OkOnCloseDialog(context, WindowName::MortPrePay, QStringLiteral("Additional Payments"), 3675, 675, 2295, 5580,
                      parent) {

    const char separator = context_.seams.DecimalSeparator();
    InYear = MakeBox(this, "InYear", QStringLiteral("0123456789"), 2, Qt::AlignCenter, separator, 120, 30, 780, 330);
    InPayment = MakeBox(this, "InPayment", QStringLiteral("0123456789."), 8, Qt::AlignRight | Qt::AlignVCenter,
                        separator, 900, 30, 1035, 330);
    // Both boxes send their events through this dialog first, which is how a key can be refused
    // before the box sees it and how leaving a box is noticed.
    InYear->installEventFilter(this);
    InPayment->installEventFilter(this);

    PGrid = new Grid(this);
    PGrid->setObjectName(QStringLiteral("PGrid"));
    PGrid->SetSeams(context_.seams, context_.state.CurrencySymbol);
    PlaceTwips(PGrid, 120, 330, 2085, 4815);

    MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5160, 2295, 420);
    UsePrePay = MakeButton(this, "UsePrePay", QStringLiteral("&OK"), 90, 5220, 705, 315, 9.75);
    DoNotUse = MakeButton(this, "DoNotUse", QStringLiteral("&Erase all"), 1110, 5220, 1125, 315, 9.75);
    SetOkButton(UsePrePay);
    connect(DoNotUse, &QPushButton::clicked, this, &MortPrePay::EraseAll);

    AppState& state = context_.state;
    // ExtraPaymentYears is the highest year LeaveYear accepts and the last row ShowYears fills.
    // CurrentIndex is one more, for the heading row: 30 years give 31. SetUpGrid sizes the grid
    // from it, so both are set before the grid calls below.
    const int years = ExtraPaymentYearsOf(state);
    state.ExtraPaymentYears = static_cast<Integer>(years);
    state.CurrentIndex = static_cast<Integer>(years + 1);
    SetUpGrid();
    ShowYears();
    InYear->setFocus();
}

// Row 0 is the heading, so a year's number is also its grid row. The widths are added to what the
// columns already have; a second call on the same grid would widen them again.
void MortPrePay::SetUpGrid() {
    PGrid->SetRows(std::max<int>(context_.state.CurrentIndex, MinimumRows));
    PGrid->SetCols(2);
    PGrid->SetRowHeight(0, 460);
    PGrid->SetColWidth(0, PGrid->ColWidth(0) + 200);
    PGrid->SetColWidth(1, PGrid->ColWidth(1) + 460);
    PGrid->SetColAlignment(0, CellAlign::Centre);
    PGrid->SetColAlignment(1, CellAlign::Right);
    PGrid->SetFixedAlignment(0, CellAlign::Centre);
    PGrid->SetFixedAlignment(1, CellAlign::Centre);
    PGrid->SetCellText(0, 0, QStringLiteral("Year Number"));
    PGrid->SetCellText(0, 1, QStringLiteral("Amount of Payment"));
}

// Column 1 of ExtraPayments holds the year number and column 2 the amount; they show in grid
// columns 0 and 1. The first loop finds out whether there is an amount at all: with none, the
// numbers are written afresh as 1, 2, 3 and so on, otherwise only those that are still 0 are
// filled in.
void MortPrePay::ShowYears() {
    AppState& state = context_.state;
    const int years = state.ExtraPaymentYears;
    Table<Currency>& extra = state.ExtraPayments;
    bool anyAmount = false;
    for (int year = 1; year <= years; ++year) {
        anyAmount = anyAmount || extra(2, year) != Currency();
    }
    for (int year = 1; year <= years; ++year) {
        // Years added to the term since the amounts were typed get their number too, so no row reads 0.
        if (!anyAmount || extra(1, year) == Currency()) {
            extra(1, year) = Currency::FromWhole(year);
        }
        PGrid->SetCellText(year, 0, Q(FormatPattern(extra(1, year), "0")));
        PGrid->SetCellText(year, 1, Q(FormatPattern(extra(2, year), "###,###.00")));
    }
}

// For a key press in either box the answer is final: true swallows the key, false lets the box
// handle it, and the base class's filter is not asked. A focus change is acted on but still passed
// on, so the box does its own work on losing focus.
bool MortPrePay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InYear || watched == InPayment) {
        const bool year = watched == InYear;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            return year ? YearKey(key) : PaymentKey(key);
        }
        if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            if (year) {
                LeaveYear();
            } else {
                LeavePayment();
            }
        }
    }
    return OkOnCloseDialog::eventFilter(watched, event);
}

// Enter moves to the amount box, and that move raises the focus-out event through which LeaveYear
// checks the number.
bool MortPrePay::YearKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        InPayment->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (Refused(event, FilterWholeNumberKey, context_.seams.DecimalSeparator())) {
        context_.seams.Beep();
        return true;
    }
    return false;
}

// Enter goes back to the year box, which stores the amount by way of LeavePayment, so year, Enter,
// amount, Enter can be repeated for a series of years.
bool MortPrePay::PaymentKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        InYear->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (Refused(event, FilterDecimalKey, context_.seams.DecimalSeparator())) {
        context_.seams.Beep();
        return true;
    }
    return false;
}

// With a term of 30, year 31 brings the message and the focus back, while 30 is kept. A year of 0
// passes here and is refused by LeavePayment once an amount is typed. The test comes before the
// assignment, so currentYear_ stays between 0 and ExtraPaymentYears.
void MortPrePay::LeaveYear() {
    const double year = LeadingNumber(S(InYear->text()));
    if (year > context_.state.ExtraPaymentYears || year < 0) {
        context_.seams.Message(Q(NoSuchYearMessage), QStringLiteral("Help"));
        InYear->setFocus(Qt::OtherFocusReason);
        return;
    }
    currentYear_ = static_cast<int>(year);
}

void MortPrePay::LeavePayment() {
    // With no amount there is nothing to store, so the user can step through the box without a
    // message.
    if (InPayment->text().isEmpty()) {
        return;
    }
    // Without this test an amount with no year would go to row 0, which is the grid's heading.
    if (LeadingNumber(S(InYear->text())) <= 0) {
        context_.seams.Message(Q(NeedYearMessage), QStringLiteral("Help"));
        InPayment->clear();
        InYear->setFocus(Qt::OtherFocusReason);
        return;
    }
    const double amount = LeadingNumber(S(InPayment->text()));
    // Year 5 with 1200 writes grid row 5 and the same year in ExtraPayments, so the grid and the
    // state stay in step without a redraw.
    PGrid->SetCellText(currentYear_, 1, Q(FormatPattern(amount, "##,,###.00")));
    SetExtraPayment(context_.state, currentYear_, Currency::FromDouble(amount));
    // Emptying the amount box also keeps the amount from being stored again: the next time the
    // focus leaves it, the first test returns.
    InYear->clear();
    InPayment->clear();
}

void MortPrePay::Ok() {
    CountExtraPayments(context_.state);
    accept();
}

// Closes through accept directly, without the count that Ok makes.
void MortPrePay::EraseAll() {
    EraseExtraPayments(context_.state);
    accept();
}

} // namespace purselane
