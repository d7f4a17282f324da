#pragma once

#include <QDialog>
#include <QString>
#include <QValidator>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace purselane {

struct AppContext;

// Keeps a typed, pasted, dropped or composed text to what the decimal key filter lets through: digits and ".";
// read with the user's decimal separator first, so that in a comma locale "20,5" becomes "20.5".
class DecimalTextValidator : public QValidator {
public:
    DecimalTextValidator(char decimalSeparator, QObject* parent)
        : QValidator(parent), decimalSeparator_(decimalSeparator) {}
    State validate(QString& input, int& pos) const override;

private:
    char decimalSeparator_;
};

// The value dialog ("Input "): asks for one number under a prompt the caller gives (the record keepers ask
// for a line number to insert at and for a price per share). Its object name is the form's, "FundCurValInput".
//
// The number box (CurVal) takes digits, "." (and the comma key in a comma locale) and Backspace; any other typed
// character is swallowed with a beep; Enter moves the focus to "&OK".
class ValueInputDialog : public QDialog {
    Q_OBJECT
public:
    ValueInputDialog(AppContext& context, const QString& prompt, QWidget* parent = nullptr);

    // The text typed when "&OK" closed the dialog; nothing after "&Cancel", Escape or a close from the desktop,
    // and nothing when OK found the box empty, which is the same as a cancel.
    const std::optional<QString>& Answer() const { return answer_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AcceptValue();

    AppContext& context_;
    QLabel* prompt_;            // Label1
    QLineEdit* value_;          // CurVal
    QPushButton* cancelButton_; // NoAccept
    QPushButton* okButton_;     // Accept
    std::optional<QString> answer_;
};

// Shows a fresh value dialog modally over the program's window, so it always opens empty; its answer.
std::optional<QString> AskValue(AppContext& context, const QString& prompt);

} // namespace purselane
