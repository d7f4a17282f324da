#pragma once

#include <QDialog>
#include <QValidator>

#include <functional>
#include <optional>

#include "app/ui/key_events.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace purselane {

// Keeps a typed line to one line without double quotes: pasted or dropped quotes are dropped and a line
// break becomes one blank, so what the key filter swallows cannot come in another way; then the line is held
// to maxLength characters (0: any length).
class HeaderLineValidator : public TypedTextValidator {
public:
    explicit HeaderLineValidator(QLineEdit* edit, int maxLength = 0);
    // What a one-line text without quotes keeps of a pasted text.
    static QString Keep(const QString& inserted);
};

// The header-line dialog: asks for the one line printed at the head of a report. It takes at most the characters
// a report line holds at the printer font, typed or pasted, so a header always fits the page. Callers may put
// their own prompt, button caption and line rule in place of the dialog's (the record entry window asks for a
// fund name with it).
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    explicit PrinterHeaderInput(int fontChoice, QWidget* parent = nullptr);

    // Where a character past the header's length is refused (the program's beep).
    void SetRefusedBeep(std::function<void()> beep);
    void SetPrompt(const QString& prompt);
    void SetAcceptCaption(const QString& caption);
    // Replaces the header line's rule; the line box owns the validator.
    void SetLineValidator(QValidator* validator);
    QLineEdit* LineBox() const { return headerLine_; }

    // The text typed when "Continue &Printout" closed the dialog; nothing after the cancel button, Escape or
    // closing it.
    const std::optional<QString>& Answer() const { return answer_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ContinuePrintout();

    QLabel* prompt_;            // FName
    QLineEdit* headerLine_;     // InFName
    QPushButton* acceptButton_; // Acept
    QPushButton* cancelButton_; // NAcept
    HeaderLineValidator* validator_ = nullptr;
    std::optional<QString> answer_;
};

} // namespace purselane
