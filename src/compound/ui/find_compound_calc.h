#pragma once

#include "app/core/app_state.h"
#include "app/ui/calculator_page.h"

#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;
class QPushButton;

namespace purselane {

class EntryField;
class Grid;
class QuickHelpBox;

// Holds the investment's name to what its key rule lets through: a pasted, dropped or composed double quote
// or control character is dropped, as the key is refused.
class InvestmentNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The annual compound growth calculator: one line per Calculate in a list that only grows, up to 22 lines,
// with the yearly rate and the total gain of each investment. Every figure comes from the compound core; the
// window moves values between its controls, AppState and the core, and counts the lines of its grid
// (EntryCount). The grid, Quick Help, Show Graph, To Printer and Exit are the calculator kit's.
class FindCompoundCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit FindCompoundCalc(AppContext& context, QWidget* parent = nullptr);

    // Inputs on the left, each under the cyan box that names it.
    QLabel* Label1;
    EntryField* InCost;
    QLabel* Label2;
    EntryField* InValNow;
    QLabel* Label3;
    EntryField* InTerm;
    QLabel* Label4;
    QLineEdit* NamInv;
    QLabel* Label6;

    Grid* FGrid;
    QuickHelpBox* FTextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* FExit;
    QPushButton* FPrinter;
    QPushButton* FGraphs;
    QPushButton* FHelp;
    QPushButton* FCalc;

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;
    void BeforeGraph() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeEntryFields();
    void SetUpGrid();

    // The lines in the grid; the list only grows while the window is loaded.
    Integer entryCount_ = 0;
};

} // namespace purselane
