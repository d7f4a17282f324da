/*
 * Runs a modal dialog that takes one decimal number as text and leaves it in AppState. Input is
 * checked twice: the event filter sees a key press before the line edit does and beeps at a
 * refused one, while the validator judges the whole text after a change, pastes included. Both use
 * FilterDecimalKey, so they agree on the characters. The constructor reads the prompt from
 * AppState, so the caller must fill that first.
 */
#include "app/ui/fund_cur_val_input.h"

#include "app/core/field_rules.h"
#include "app/core/file_dialogs.h"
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
        // One refused character makes the whole text Invalid, and the line edit then takes the
        // entire change back.
        if (FilterDecimalKey(ch.unicode()) == 0) {
            return Invalid;
        }
    }
    if (program != input) {
        input = program;
        // The rewritten text may be shorter, and the cursor must stay inside it: position 6 in a
        // text now 5 long becomes 5.
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

FundCurValInput::FundCurValInput(AppContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    SetUpDialog(this, WindowName::FundCurValInput, QStringLiteral("Input "), 3405, 4050, 2400, 1695);
    SetColours(this, Palette::Silver);

    Label1 = MakeLabel(this, "Label1", Q(ValueDialogPrompt(context_.state)), Palette::Cyan, 180, 90, 1995, 1005);
    // Cleared only after the prompt above has been built from the state.
    context_.state.InputDialogNumber = 0;

    CurVal = MakeNumberBox(this, "CurVal", 450, 660, 1545, 360);
    CurVal->setFont(SansFont(9.75));
    // The line edit does not own its validator, so CurVal is also made its parent and deletes it.
    CurVal->setValidator(new DecimalTextValidator(context_.seams.DecimalSeparator(), CurVal));
    CurVal->installEventFilter(this);

    NoAccept = MakeButton(this, "NoAccept", QStringLiteral("&Cancel"), 90, 1290, 1050, 325);
    Accept = MakeButton(this, "Accept", QStringLiteral("&OK"), 1260, 1290, 1005, 325);
    // Enter presses the button that has the focus.
    NoAccept->setAutoDefault(true);
    Accept->setAutoDefault(true);
    connect(Accept, &QPushButton::clicked, this, &FundCurValInput::AcceptValue);
    connect(NoAccept, &QPushButton::clicked, this, &FundCurValInput::reject);

    CurVal->setFocus();
}

bool FundCurValInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CurVal && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            // The key is swallowed, or QDialog would press its default button with the same Enter.
            Accept->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Keys that type a character pass the decimal filter; moving, Tab, Escape and shortcuts keep their
        // usual meaning.
        const QString text = key->text();
        // Ctrl+V carries a control character as its text, which must not be taken for typing.
        const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        const bool typed = !text.isEmpty() && !shortcut && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                           key->key() != Qt::Key_Escape;
        if (typed) {
            for (const QChar ch : text) {
                // The comma is mapped for this test only; the key goes on unchanged and the
                // validator rewrites the text.
                if (FilterDecimalKey(DecimalPointKey(ch.unicode(), context_.seams.DecimalSeparator())) == 0) {
                    context_.seams.Beep();
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FundCurValInput::AcceptValue() {
    context_.state.InputDialogText = S(CurVal->text());
    accept();
}

// QDialog routes Escape and closing here as well, so an earlier answer cannot remain.
void FundCurValInput::reject() {
    context_.state.InputDialogText.clear();
    QDialog::reject();
}

void RunValueDialog(AppContext& context) {
    // A fresh dialog each time, so it always opens empty.
    FundCurValInput dialog(context, context.host.Frame());
    context.seams.RunModal(dialog);
}

} // namespace purselane
