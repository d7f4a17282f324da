/*
 * Asks for one decimal number in a small modal dialog and hands it back as text, or as nothing. A
 * key press meets the event filter first, which swallows unwanted characters with a beep. What
 * gets past it, and text that arrives without a key press, meets the validator, which can also
 * rewrite it. AcceptValue and reject both settle answer_ before the dialog closes, and AskValue
 * reads it afterwards.
 */
#include "app/ui/value_input_dialog.h"

#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <string>

namespace purselane {

QValidator::State DecimalTextValidator::validate(QString& input, int& pos) const {
    const std::optional<std::string> text = ProgramNumberText(S(input), decimalSeparator_);
    if (!text) {
        return Invalid;
    }
    const QString program = Q(*text);
    for (const QChar ch : program) {
        if (FilterDecimalKey(ch.unicode()) == 0) {
            return Invalid;
        }
    }
    // Changing input in place makes the line edit take the converted text. The cursor position is
    // clamped because it must not lie beyond the end of a text that came out shorter.
    if (program != input) {
        input = program;
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

ValueInputDialog::ValueInputDialog(AppContext& context, const QString& prompt, QWidget* parent)
    : QDialog(parent), context_(context) {
    SetUpDialog(this, WindowName::FundCurValInput, QStringLiteral("Input "), 3405, 4050, 2400, 1695);
    SetColours(this, Palette::Silver);

    prompt_ = MakeLabel(this, "Label1", prompt, Palette::Cyan, 180, 90, 1995, 1005);

    value_ = MakeNumberBox(this, "CurVal", 450, 660, 1545, 360);
    value_->setFont(SansFont(9.75));
    value_->setValidator(new DecimalTextValidator(context_.seams.DecimalSeparator(), value_));
    value_->installEventFilter(this);

    cancelButton_ = MakeButton(this, "NoAccept", QStringLiteral("&Cancel"), 90, 1290, 1050, 325);
    okButton_ = MakeButton(this, "Accept", QStringLiteral("&OK"), 1260, 1290, 1005, 325);
    // Enter presses the button that has the focus.
    cancelButton_->setAutoDefault(true);
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ValueInputDialog::AcceptValue);
    connect(cancelButton_, &QPushButton::clicked, this, &ValueInputDialog::reject);

    value_->setFocus();
}

bool ValueInputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == value_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            // The key is consumed here, so QDialog doesn't also press the default button with it.
            // The first Enter only moves the focus, and a second one presses OK.
            okButton_->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Keys that type a character pass the decimal filter; moving, Tab, Escape and shortcuts keep their
        // usual meaning.
        const QString text = key->text();
        const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        const bool typed = !text.isEmpty() && !shortcut && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                           key->key() != Qt::Key_Escape;
        if (typed) {
            for (const QChar ch : text) {
                // Only this check sees the comma as a point. The event itself goes on unchanged,
                // so in a comma locale the box receives "," and the validator turns it into ".".
                if (FilterDecimalKey(DecimalPointKey(ch.unicode(), context_.seams.DecimalSeparator())) == 0) {
                    context_.seams.Beep();
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty box still closes the dialog with accept(), so the dialog's result code can't tell an
// answer from none; callers have to look at Answer().
void ValueInputDialog::AcceptValue() {
    const QString typed = value_->text();
    if (typed.isEmpty()) {
        answer_.reset();
    } else {
        answer_ = typed;
    }
    accept();
}

void ValueInputDialog::reject() {
    answer_.reset();
    QDialog::reject();
}

// The answer is returned by value, which copies it before the local dialog it belongs to is
// destroyed.
std::optional<QString> AskValue(AppContext& context, const QString& prompt) {
    ValueInputDialog dialog(context, prompt, context.host.Frame());
    context.seams.RunModal(dialog);
    return dialog.Answer();
}

} // namespace purselane
