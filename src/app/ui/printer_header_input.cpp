/*
 * Asks for a single header line in a small dialog and holds it in answer_ when the user continues.
 * Text passes two gates: eventFilter handles Enter and a typed quote before the line edit sees
 * them, and HeaderLineValidator filters whatever a change brings in and limits the length. The
 * dialog ends through ContinuePrintout, which stores the line, or through reject, which clears the
 * answer.
 */
#include "app/ui/printer_header_input.h"

#include "app/core/printout.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purselane {

HeaderLineValidator::HeaderLineValidator(QLineEdit* edit, int maxLength)
    : TypedTextValidator(edit, &HeaderLineValidator::Keep, maxLength) {}

// For example, A"B, CR, LF, C becomes "AB C": the quote goes, CR gives the blank, and LF is
// dropped because a break stands before it in the input.
QString HeaderLineValidator::Keep(const QString& input) {
    QString kept;
    kept.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        const bool lineBreak = ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
        // CR LF (or any run of breaks) becomes a single blank.
        const bool dropped =
            ch == QLatin1Char('"') ||
            (lineBreak && i > 0 && (input.at(i - 1) == QLatin1Char('\r') || input.at(i - 1) == QLatin1Char('\n')));
        if (!dropped) {
            kept += lineBreak ? QLatin1Char(' ') : ch;
        }
    }
    return kept;
}

PrinterHeaderInput::PrinterHeaderInput(int fontChoice, QWidget* parent) : QDialog(parent) {
    // As a dialog with a parent it has no task bar entry.
    SetUpDialog(this, "PrinterHeaderInput", QStringLiteral("Input"), 2565, 4050, 3990, 1425);

    prompt_ = MakeLabel(this, "FName", QStringLiteral(" Type in one line header information."), Palette::Cyan, 120, 105,
                        3735, 300);
    headerLine_ = new QLineEdit(this);
    headerLine_->setObjectName(QStringLiteral("InFName"));
    headerLine_->setFont(SansFont(8.25));
    SetColours(headerLine_, Palette::Yellow);
    // The length limit depends on the font chosen for the printout. The line edit is the
    // validator's parent and deletes it.
    validator_ = new HeaderLineValidator(headerLine_, Printout::HeaderLength(fontChoice));
    headerLine_->setValidator(validator_);
    headerLine_->installEventFilter(this);
    PlaceTwips(headerLine_, 120, 480, 3735, 330);

    acceptButton_ = MakeButton(this, "Acept", QStringLiteral("Continue &Printout"), 120, 915, 2055, 405);
    cancelButton_ = MakeButton(this, "NAcept", QStringLiteral("&Cancel"), 2295, 915, 1560, 405);
    // Enter presses the button that has the focus, as on every dialog.
    acceptButton_->setAutoDefault(true);
    cancelButton_->setAutoDefault(true);
    connect(acceptButton_, &QPushButton::clicked, this, &PrinterHeaderInput::ContinuePrintout);
    connect(cancelButton_, &QPushButton::clicked, this, &PrinterHeaderInput::reject);

    headerLine_->setFocus();
}

void PrinterHeaderInput::SetRefusedBeep(std::function<void()> beep) {
    validator_->SetOnCut(std::move(beep));
}

void PrinterHeaderInput::SetPrompt(const QString& prompt) {
    prompt_->setText(prompt);
}

void PrinterHeaderInput::SetAcceptCaption(const QString& caption) {
    acceptButton_->setText(caption);
}

void PrinterHeaderInput::SetLineValidator(QValidator* validator) {
    // Replaces HeaderLineValidator, and with it the length limit, the filtering of pasted text and
    // the SetRefusedBeep callback; eventFilter still swallows a typed quote. The line edit does
    // not take ownership, so the validator must be kept alive by its owner.
    headerLine_->setValidator(validator);
}

bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == headerLine_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            // The first Enter only moves to the Continue button, and a second one presses it.
            // Without the return of true, the key would go on to the dialog and could press a
            // button at once.
            acceptButton_->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->text() == QStringLiteral("\"")) {
            return true; // swallowed, no beep
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterHeaderInput::ContinuePrintout() {
    // Stored before accept() ends the dialog. An empty line is still an answer, unlike the reset
    // in reject.
    answer_ = headerLine_->text();
    accept();
}

void PrinterHeaderInput::reject() {
    // Escape and closing the window also arrive here, so they count as Cancel.
    answer_.reset();
    QDialog::reject();
}

} // namespace purselane
