#pragma once

#include <QDialog>
#include <QValidator>

#include <functional>

#include "app/ui/key_events.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace purselane {

struct AppState;

// Keeps a typed line to one line without double quotes: pasted or dropped quotes are dropped and a line
// break becomes one blank, so what the key filter swallows cannot come in another way; then the line is held
// to maxLength characters (0: any length).
class HeaderLineValidator : public TypedTextValidator {
public:
    explicit HeaderLineValidator(QLineEdit* edit, int maxLength = 0);
    // What a one-line text without quotes keeps of a pasted text.
    static QString Keep(const QString& inserted);
};

// The header-line dialog: asks for the one line printed at the head of a report. Its answer is
// PrintHeaderText: the text typed, or "1" when the dialog was cancelled (the cancel button, Escape or
// closing it). It takes at most the characters a report line holds at the printer font (PrinterFontChoice),
// typed or pasted, so a header always fits the page. Callers may change the captions of FName and Acept before showing
// it.
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    explicit PrinterHeaderInput(AppState& state, QWidget* parent = nullptr);

    // Where a character past the header's length is refused (the program's beep).
    void SetRefusedBeep(std::function<void()> beep);

    QLabel* FName;
    QLineEdit* InFName;
    QPushButton* Acept;
    QPushButton* NAcept;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ContinuePrintout();

    AppState& state_;
    HeaderLineValidator* validator_ = nullptr;
};

} // namespace purselane
