#include "mortgage/ui/mort_date_input.h"

#include "app/core/dates.h"
#include "app/ui/app_context.h"
#include "app/ui/ui_style.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purselane {

namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A key that types or deletes a character (or pastes), as opposed to one that moves or leaves.
bool IsTypingKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        return true;
    }
    const QString text = event->text();
    return !text.isEmpty() && (text.at(0) >= QLatin1Char(' ') || text.at(0) == QLatin1Char('\b'));
}

// Focus lost to another program or to a menu is not leaving the field.
bool IsLeaving(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

MortDateInput::MortDateInput(AppContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    SetUpDialog(this, "MortDateInput", QStringLiteral("Date Input"), 3240, 2595, 2985, 1725);
    SetColours(this, Palette::Silver);

    Label1 = MakeLabel(this, "Label1", QStringLiteral(" Type in the date of   the first payment"), Palette::Cyan, 510,
                       60, 1815, 495);
    InDate = new QLineEdit(this);
    InDate->setObjectName(QStringLiteral("InDate"));
    InDate->setFont(SansFont(8.25));
    SetColours(InDate, Palette::Yellow);
    PlaceTwips(InDate, 870, 660, 1185, 315);
    InDate->installEventFilter(this);

    OkExit = MakeButton(this, "OkExit", QStringLiteral("&OK"), 840, 1290, 1245, 345);
    connect(OkExit, &QPushButton::clicked, this, &MortDateInput::Exit);

    context_.state.FieldDirty = 0;
    ShowFirstPaymentDate();
    InDate->setFocus();
}

bool MortDateInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InDate) {
        if (event->type() == QEvent::KeyPress) {
            return DateKey(static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut && IsLeaving(static_cast<QFocusEvent*>(event))) {
            LeaveDate();
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool MortDateInput::DateKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        OkExit->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The first key typed replaces the date shown.
    if (IsTypingKey(event) && context_.state.FieldDirty == 0) {
        InDate->clear();
        context_.state.FieldDirty = 1;
    }
    return false;
}

void MortDateInput::LeaveDate() {
    AppState& state = context_.state;
    const std::optional<DateNumber> date = ParseShortDate(S(InDate->text()), context_.seams.DateForm());
    if (date) {
        state.FirstPaymentDate = *date;
        ShowFirstPaymentDate();
    } else {
        context_.seams.Message(QStringLiteral("Not a valid date, try again. "), QStringLiteral("Entry error"));
        ShowFirstPaymentDate();
        InDate->setFocus(Qt::OtherFocusReason);
    }
    state.FieldDirty = 0;
}

void MortDateInput::ShowFirstPaymentDate() {
    InDate->setText(Q(FormatShortDate(context_.state.FirstPaymentDate, context_.seams.DateForm())));
}

void MortDateInput::Exit() {
    // The date being typed is read first, also when the button was pressed without taking the focus.
    if (InDate->hasFocus()) {
        OkExit->setFocus(Qt::OtherFocusReason);
    }
    accept();
}

void MortDateInput::reject() {
    Exit();
}

} // namespace purselane
