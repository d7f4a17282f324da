#pragma once

#include "app/ui/calculator_page.h"
#include "savings/core/savings_plan.h"
#include "savings/core/savings_scenario.h"

#include <QString>

class QPushButton;

namespace purselane {

// The savings calculator for both menu buttons: Mode 1 projects one plan year by year, Mode 2 adds one
// comparison line per calculation (at most 22). The inputs down the left, the grid (or the Quick Help text
// over it) on the right; "&Year" opens the investments-during-the-year dialog. Every number and text comes
// from the savings core; the grid, Quick Help, Show Graph, To Printer and Exit are the calculator kit's, and
// its six fields (SavingsFields) are found with Field.
class SavingsCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit SavingsCalc(AppContext& context, QWidget* parent = nullptr);

    // Opens the investments-during-the-year dialog, which writes the annual amount.
    QPushButton* YearSavings;

    // The comparison lines in the grid (none in single plan mode).
    const SavingsLines& Lines() const { return lines_; }

protected:
    void Calculate() override;
    // A comparison keeps its lines: each line's fields as they were at its Calculate.
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;

private:
    void MakeEntryFields();
    // The fields show what their slots hold.
    void ShowFields();
    void YearInvestments();
    // Lines already in the grid stay there through every reset.
    void KeepLines();

    SavingsLines lines_;
    std::vector<SavingsPlanEntries> lineInputs_; // the fields of each comparison line
};

} // namespace purselane
