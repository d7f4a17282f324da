#pragma once

#include "app/ui/calculator_page.h"

#include <QString>

namespace purselane {

// The capital required calculator: the yearly investment that grows to a wanted capital, shown year by year
// with a totals row. Every figure comes from the capital core; the window moves values between its
// controls, AppState and the core. The grid, Quick Help, Show Graph, To Printer and Exit are the calculator
// kit's; its fields (InLumpInv, InRate, InTerm) are found with Field.
class CapitalReqdCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit CapitalReqdCalc(AppContext& context, QWidget* parent = nullptr);

protected:
    void Calculate() override;
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;

private:
    void MakeEntryFields();
};

} // namespace purselane
