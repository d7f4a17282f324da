#pragma once

#include "app/ui/calculator_page.h"

#include <QString>

namespace purselane {

// The 401(k) plan: the balance, the salary, the two contribution rates, the salary raise, the return, the
// inflation and the years down the left, each under the cyan label that names it (Plan401kFields); the
// projection year by year in the grid. Every number comes from the 401(k) core; the grid, Quick Help, Show
// Graph, To Printer and Exit are the calculator kit's, and its fields are found with Field.
class Plan401KCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit Plan401KCalc(AppContext& context, QWidget* parent = nullptr);

protected:
    void Calculate() override;
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;

private:
    void MakeEntryFields();
};

} // namespace purselane
