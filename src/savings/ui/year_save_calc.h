#pragma once

#include "app/core/currency.h"
#include "app/ui/ok_on_close_dialog.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

namespace purselane {

struct AppContext;
class EntryField;

// The investments-during-the-year dialog, modal over the savings window: the amount of each deposit and the
// rate (InputValues slots 8 and 7) and how often the deposits are made give the amount they are worth at the
// end of the year. "&Insert" puts that amount's worth at the start of the year into the savings window's
// annual amount (slot 2 and its field), since that window invests it at the start of each year and gives it
// the year's growth itself, and keeps the dialog open; "E&xit" sets slots 8 and 7 back to 0 and closes it. Escape and a
// close from the desktop leave as "E&xit" does. Created afresh for each showing: empty fields, Monthly, no result.
class YearSaveCalc : public OkOnCloseDialog {
    Q_OBJECT
public:
    // annualAmount: the savings window's InInvest field, which Insert writes to.
    YearSaveCalc(AppContext& context, EntryField* annualAmount, QWidget* parent = nullptr);

    EntryField* inDeposit;
    EntryField* inRate;
    QLabel* ResultAnt;
    // Under the result: what Insert puts into the annual amount, the result's worth at the start of the year.
    QLabel* InsertNote;
    QPushButton* YExit;
    QPushButton* YInsert;
    QPushButton* YCalc;

private:
    void MakeFields();
    void MakeOptions();
    void MakeButtons();
    // The first key typed into a field empties the result shown; the amount computed stays until the next
    // computation.
    void FieldTyped();
    void Compute();
    void Insert();
    void Ok() override;

    // How often the deposits are made: "Option1", "Option2" and "Option3".
    QRadioButton* monthly_ = nullptr;
    QRadioButton* quarterly_ = nullptr;
    QRadioButton* semiannually_ = nullptr;
    QPointer<EntryField> annualAmount_;
    // What Insert puts in: the last computation's amount at the start of the year (0 before any).
    Currency insertAmount_;
};

} // namespace purselane
