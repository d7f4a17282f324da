#pragma once

#include "app/ui/calculator_page.h"
#include "savings/core/savings_plan.h"

#include <QString>

class QLabel;
class QPushButton;

namespace purselane {

class EntryField;
class Grid;
class QuickHelpBox;

// The savings calculator for both menu buttons: Mode 1 projects one plan year by year, Mode 2 adds one
// comparison line per calculation (at most 22). The inputs down the left, the grid (or the Quick Help text
// over it) on the right; "&Year" opens the investments-during-the-year dialog. Every number and text comes
// from the savings core; the grid, Quick Help, Show Graph, To Printer and Exit are the calculator kit's.
class SavingsCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit SavingsCalc(AppContext& context, QWidget* parent = nullptr);

    // The caption boxes with the entry fields in their lower part, top to bottom.
    QLabel* Label5;
    EntryField* InLumpInv;
    QLabel* Label1;
    EntryField* InInvest;
    QLabel* Label8;
    EntryField* InIncrRate;
    QLabel* Label2;
    EntryField* InRate;
    QLabel* Label4;
    EntryField* inInflatRate;
    QLabel* Label3;
    EntryField* InTerm;
    QLabel* Label6;
    QPushButton* YearSavings;

    Grid* SGrid;
    QuickHelpBox* STextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* SExit;
    QPushButton* SPrinter;
    QPushButton* SGraphs;
    QPushButton* SHelp;
    QPushButton* SCalc;

    // The comparison lines in the grid (none in single plan mode).
    const SavingsLines& Lines() const { return lines_; }

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;

private:
    void MakeEntryFields();
    void SetUpGrid();
    void FillFields();
    void ShowGrid(const SavingsResult& result);
    void YearInvestments();
    // Lines already in the grid stay there through every reset.
    void KeepLines();

    SavingsLines lines_;
};

} // namespace purselane
