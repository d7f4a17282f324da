/*
 * Runs the dialog that edits the first payment date held in the shared state. An event filter on
 * the date field handles its keys and its loss of focus, and the typed text is read when focus
 * leaves, not while typing. FieldDirty in the state tells whether typing has begun since the date
 * was last shown.
 */
#include "mortgage/ui/mort_date_input.h"

#include "app/core/dates.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_options.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purselane {

MortDateInput::MortDateInput(AppContext& context, QWidget* parent)
    : OkOnCloseDialog(context, WindowName::MortDateInput, QStringLiteral("Date Input"), 3240, 2595, 2985, 1725,
                      parent) {

    MakeLabel(this, "Label1", QStringLiteral(" Type in the date of   the first payment"), Palette::Cyan, 510, 60, 1815,
              495);
    InDate = MakeTextBox(this, "InDate", 870, 660, 1185, 315);
    InDate->installEventFilter(this);

    OkExit = MakeButton(this, "OkExit", QStringLiteral("&OK"), 840, 1290, 1245, 345);
    SetOkButton(OkExit);

    context_.state.FieldDirty = Flag::Off;
    ShowFirstPaymentDate();
    InDate->setFocus();
}

bool MortDateInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InDate) {
        // Returning false passes the key on to the field.
        if (event->type() == QEvent::KeyPress) {
            return DateKey(static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            LeaveDate();
        }
    }
    return OkOnCloseDialog::eventFilter(watched, event);
}

bool MortDateInput::DateKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Moving the focus makes the field lose it, which is what gets the date read. Returning
        // true stops the key here, so it does not reach the dialog as well.
        OkExit->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The first key typed replaces the date shown.
    if (IsTypingKey(event) && context_.state.FieldDirty == Flag::Off) {
        // The key itself is not inserted here: the field adds it to the emptied text afterwards.
        InDate->clear();
        context_.state.FieldDirty = Flag::On;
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
        context_.seams.Message(Q(NotADateMessage), Q(NotADateTitle));
        ShowFirstPaymentDate();
        InDate->setFocus(Qt::OtherFocusReason);
    }
    // Reset after a valid and an invalid date alike, so the next key typed replaces the date shown
    // again.
    state.FieldDirty = Flag::Off;
}

void MortDateInput::ShowFirstPaymentDate() {
    InDate->setText(Q(FormatShortDate(context_.state.FirstPaymentDate, context_.seams.DateForm())));
}

} // namespace purselane
