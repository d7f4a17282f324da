#pragma once

#include "app/ui/calculator_page.h"

#include <QString>

class QLabel;
class QPushButton;

namespace purselane {

struct CapitalResult;
class EntryField;
class Grid;
class QuickHelpBox;

// The capital required calculator: the yearly investment that grows to a wanted capital, shown year by year
// with a totals row. Every figure comes from the capital core; the window moves values between its
// controls, AppState and the core. The grid, Quick Help, Show Graph, To Printer and Exit are the calculator
// kit's.
class CapitalReqdCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit CapitalReqdCalc(AppContext& context, QWidget* parent = nullptr);

    // Inputs on the left, each under the cyan box that names it.
    QLabel* Label5;
    EntryField* InLumpInv;
    QLabel* Label2;
    EntryField* InRate;
    QLabel* Label3;
    EntryField* InTerm;
    QLabel* Label1;

    Grid* CGrid;
    QuickHelpBox* CTextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* CExit;
    QPushButton* CPrinter;
    QPushButton* CGraphs;
    QPushButton* CHelp;
    QPushButton* CCalc;

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;

private:
    void MakeEntryFields();
    void SetUpGrid();
    void FillGrid(const CapitalResult& result);
};

} // namespace purselane
