#pragma once

#include "app/ui/ok_on_close_dialog.h"

class QLineEdit;
class QPushButton;

namespace purselane {

struct AppContext;

// The first payment date dialog. It shows FirstPaymentDate in the short date form and keeps every date
// typed that exists; a text that is no date brings a message and the last valid date back. Escape and a
// close from the desktop leave as "&OK" does, after the date typed has been read.
class MortDateInput : public OkOnCloseDialog {
    Q_OBJECT
public:
    explicit MortDateInput(AppContext& context, QWidget* parent = nullptr);

    QLineEdit* InDate;
    QPushButton* OkExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DateKey(QKeyEvent* event);
    void LeaveDate();
    void ShowFirstPaymentDate();
};

} // namespace purselane
