#pragma once

#include "app/ui/calculator_page.h"

#include <QString>

class QLabel;
class QPushButton;

namespace purselane {

class EntryField;
class Grid;
class QuickHelpBox;

// The 401(k) plan: the balance, the salary, the two contribution rates, the salary raise, the return, the
// inflation and the years down the left, each under the cyan label that names it; the projection year by
// year in the grid. Every number comes from the 401(k) core; the grid, Quick Help, Show Graph, To Printer and
// Exit are the calculator kit's.
class Plan401KCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit Plan401KCalc(AppContext& context, QWidget* parent = nullptr);

    QLabel* Label1;
    EntryField* InCurrBal;
    QLabel* Label2;
    EntryField* InCurrSal;
    QLabel* Label3;
    EntryField* InCntrbRate;
    QLabel* Label4;
    EntryField* InCompRate;
    QLabel* Label5;
    EntryField* InAnnSalRaise;
    QLabel* Label6;
    EntryField* InRetnRate;
    QLabel* Label7;
    EntryField* InInflRate;
    QLabel* Label8;
    EntryField* InNumYears;

    Grid* KGrid;
    QuickHelpBox* KTextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* KExit;
    QPushButton* KPrinter;
    QPushButton* KGraphs;
    QPushButton* KHelp;
    QPushButton* KCalc;

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;

private:
    void MakeEntryFields();
    void SetUpGrid();
    void ShowDefaults();
    QString StoreYears(double number);
};

} // namespace purselane
