/*
 * Asks for one header line and leaves the answer in state_.PrintHeaderText. Two guards work on the
 * input: the event filter handles Enter and the quote key before the line edit sees them, and the
 * validator filters and shortens what any other change brings in. ContinuePrintout stores the
 * text, while reject stores the cancel mark.
 */
#include "app/ui/printer_header_input.h"

#include "app/core/app_state.h"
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

QString HeaderLineValidator::Keep(const QString& input) {
    QString kept;
    kept.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        // For a, CR, LF, quote, b the CR becomes a blank, the LF is dropped because a break
        // precedes it, and the quote is dropped, which gives "a b". The i > 0 test keeps a leading
        // break from reading before the start.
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

PrinterHeaderInput::PrinterHeaderInput(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    // As a dialog with a parent it has no task bar entry.
    SetUpDialog(this, "PrinterHeaderInput", QStringLiteral("Input"), 2565, 4050, 3990, 1425);

    FName = MakeLabel(this, "FName", QStringLiteral(" Type in one line header information."), Palette::Cyan, 120, 105,
                      3735, 300);
    InFName = new QLineEdit(this);
    InFName->setObjectName(QStringLiteral("InFName"));
    InFName->setFont(SansFont(8.25));
    SetColours(InFName, Palette::Yellow);
    // The limit is taken once, here, so PrinterFontChoice must be set before the dialog is built.
    validator_ = new HeaderLineValidator(InFName, Printout::HeaderLength(static_cast<int>(state_.PrinterFontChoice)));
    InFName->setValidator(validator_);
    InFName->installEventFilter(this);
    PlaceTwips(InFName, 120, 480, 3735, 330);

    Acept = MakeButton(this, "Acept", QStringLiteral("Continue &Printout"), 120, 915, 2055, 405);
    NAcept = MakeButton(this, "NAcept", QStringLiteral("&Cancel"), 2295, 915, 1560, 405);
    // Enter presses the button that has the focus, as on every dialog.
    Acept->setAutoDefault(true);
    NAcept->setAutoDefault(true);
    connect(Acept, &QPushButton::clicked, this, &PrinterHeaderInput::ContinuePrintout);
    connect(NAcept, &QPushButton::clicked, this, &PrinterHeaderInput::reject);

    InFName->setFocus();
}

// Runs only when the length limit cuts something; a swallowed quote key stays silent.
void PrinterHeaderInput::SetRefusedBeep(std::function<void()> beep) {
    validator_->SetOnCut(std::move(beep));
}

bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InFName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            // Enter only moves on to the button, and a second Enter presses it. Returning true
            // keeps the key from the dialog, which would otherwise press its default button at
            // once.
            Acept->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key->text() == QStringLiteral("\"")) {
            return true; // swallowed, no beep
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterHeaderInput::ContinuePrintout() {
    // An empty line is accepted too and stored as an empty text, distinct from the cancel mark.
    state_.PrintHeaderText = S(InFName->text());
    accept();
}

void PrinterHeaderInput::reject() {
    // assign(1, ...) rather than = "1": g++ 12 warns falsely (-Wrestrict) on assigning a one-character literal.
    state_.PrintHeaderText.assign(1, '1');
    // Called last, so whoever is told of the rejection already finds the mark in the state.
    QDialog::reject();
}

} // namespace purselane
