#pragma once

#include "app/core/app_state.h"
#include "app/ui/calculator_page.h"
#include "compound/core/compound_scenario.h"

#include <string>
#include <vector>

class QLineEdit;

namespace purselane {

struct CompoundResult;

// The annual compound growth calculator: one line per Calculate in a list that only grows, up to 22 lines,
// with the yearly rate and the total gain of each investment. Every figure comes from the compound core; the
// window moves values between its controls, AppState and the core, and counts the lines of its grid
// (EntryCount). The grid, Quick Help, Show Graph, To Printer and Exit are the calculator kit's; its fields
// (InCost, InValNow, InTerm) are found with Field.
class FindCompoundCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit FindCompoundCalc(AppContext& context, QWidget* parent = nullptr);

    // The investment's name, under the three figures: an input like them, kept as typed.
    QLineEdit* NamInv;

protected:
    void Calculate() override;
    void BeforeGraph() override;
    // The lines in the grid are kept: each line's fields as they were at its Calculate.
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeEntryFields();
    void ShowLine(const CompoundResult& result);
    // The fields show what their slots and `name` hold.
    void ShowFields(const std::string& name);

    // The lines in the grid; the list only grows while the window is loaded.
    Integer entryCount_ = 0;
    std::vector<CompoundLineEntries> lineInputs_; // the fields of each line in the grid
};

} // namespace purselane
