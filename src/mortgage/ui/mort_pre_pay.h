#pragma once

#include "app/ui/ok_on_close_dialog.h"

class QLineEdit;
class QPushButton;

namespace purselane {

struct AppContext;
class Grid;

// The additional payments dialog: one amount a year, paid at the start of that year on top of the payment.
// It opens on the years of the term in InputValues slot 3 and writes each amount into ExtraPayments as soon
// as it is typed; "&OK" counts the years with an amount (ExtraPaymentCount), "&Erase all" sets every amount
// back to 0. Escape and a close from the desktop leave as "&OK" does, after the field being typed has been
// read, so no amount typed is lost and the count always matches the amounts.
class MortPrePay : public OkOnCloseDialog {
    Q_OBJECT
public:
    explicit MortPrePay(AppContext& context, QWidget* parent = nullptr);

    QLineEdit* InYear;
    QLineEdit* InPayment;
    Grid* PGrid;
    QPushButton* UsePrePay;
    QPushButton* DoNotUse;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGrid();
    void ShowYears();
    bool YearKey(QKeyEvent* event);
    bool PaymentKey(QKeyEvent* event);
    void LeaveYear();
    void LeavePayment();
    // "&OK" counts the years with an amount.
    void Ok() override;
    void EraseAll();

    int currentYear_ = 0;
};

} // namespace purselane
