#pragma once

#include <QDialog>
#include <QValidator>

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

// The one-value dialog ("Input "): asks for one number. The caller sets Mode (1 or 2: the insert-line
// prompt with InputDialogNumber, which the dialog then sets to 0; any other value: the price per share)
// and runs it with RunValueDialog. The answer is InputDialogText: the text typed after "&OK", empty after
// "&Cancel", Escape or a close from the desktop; the caller turns it into a number.
//
// CurVal takes digits, "." (and the comma key in a comma locale) and Backspace; any other typed character is swallowed
// with a beep; Enter moves the focus to "&OK".
class FundCurValInput : public QDialog {
    Q_OBJECT
public:
    explicit FundCurValInput(AppContext& context, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* CurVal;
    QPushButton* NoAccept;
    QPushButton* Accept;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AcceptValue();

    AppContext& context_;
};

// Shows the value dialog modally over the program's window; InputDialogText holds the answer afterwards.
void RunValueDialog(AppContext& context);

} // namespace purselane
