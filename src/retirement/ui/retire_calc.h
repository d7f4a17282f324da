#pragma once

#include "app/ui/calculator_page.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace purselane {

class EntryField;
class Grid;
class QuickHelpBox;

// The retirement income calculator: the value on retirement, its growth rate and one of two withdrawal
// choices (a percentage of the value each year for a number of years, or a fixed amount every month until
// the capital is used up), projected year by year in the grid. Every text, default and figure comes from the
// retirement core; the window moves values between its controls, AppState and the core. The grid, Quick Help,
// Show Graph (GraphSource 2 or 3, as the calculation left it), To Printer and Exit are the calculator kit's.
class RetireCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit RetireCalc(AppContext& context, QWidget* parent = nullptr);

    // The entry fields on the left, each inside the cyan label that names it.
    QLabel* Label1;
    EntryField* InInvest;
    QLabel* Label2;
    EntryField* InRate;
    QLabel* Label4;
    EntryField* InRateDrawn;
    QLabel* Label3;
    EntryField* InTerm;

    // The withdrawal choices on the silver panel.
    QLabel* Label5;
    QRadioButton* Option1;
    QRadioButton* Option2;

    Grid* RGrid;
    QuickHelpBox* RTextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* RExit;
    QPushButton* RPrinter;
    QPushButton* RGraphs;
    QPushButton* RHelp;
    QPushButton* RCalc;

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;

private:
    void MakeEntryFields();
    void MakeOptions();
    void SetUpGrid();
    void LoadValues();

    // Option1 or Option2 chosen: the help text of the choice when it shows, the reset, the choice's set-up.
    void ChooseWithdrawal(WithdrawalChoice choice);
    void ShowCells(const RetirementResult& result);
};

} // namespace purselane
