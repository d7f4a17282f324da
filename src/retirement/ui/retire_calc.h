#pragma once

#include "app/ui/calculator_page.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_scenario.h"

#include <QString>

class QLabel;
class QRadioButton;

namespace purselane {

// The retirement income calculator: the value on retirement, its growth rate and one of two withdrawal
// choices (a percentage of the value each year for a number of years, or a fixed amount every month until
// the capital is used up), projected year by year in the grid. Every text, default and figure comes from the
// retirement core; the window moves values between its controls, AppState and the core. The grid, Quick Help,
// Show Graph (GraphSource 2 or 3, as the calculation left it), To Printer and Exit are the calculator kit's;
// its fields (InInvest, InRate, InRateDrawn, InTerm) are found with Field.
class RetireCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit RetireCalc(AppContext& context, QWidget* parent = nullptr);

protected:
    void Calculate() override;
    PrintJob MakeReport() override;
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;

private:
    void MakeEntryFields();
    void MakeOptions();
    void LoadValues();

    // A withdrawal choice made: the help text of the choice when it shows, the reset, the choice's set-up.
    void ChooseWithdrawal(WithdrawalChoice choice);

    QLabel* drawnCaption_ = nullptr;            // names InRateDrawn: a percentage or a monthly amount ("Label4")
    QLabel* termCaption_ = nullptr;             // names InTerm, shown with the Percentage choice only ("Label3")
    QRadioButton* percentageChoice_ = nullptr;  // "Option1"
    QRadioButton* fixedAmountChoice_ = nullptr; // "Option2"
};

} // namespace purselane
