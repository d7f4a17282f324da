#pragma once

#include "app/ui/calculator_page.h"
#include "mortgage/core/amortization.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace purselane {

class ChoiceList;
class EntryField;
class Grid;
class QuickHelpBox;

// The mortgage and personal loan calculator (LoanKind 1 or 2, set by the main menu before it opens the
// window). The inputs on the left, the seven results along the top, the table in the grid; from here the
// option dialogs, the graph window, the printout and Quick Help. Every number shown comes from the
// amortization engine; the window moves values between its controls, AppState and the engine. The grid,
// Quick Help, Show Graph, To Printer and Exit are the calculator kit's.
class MortgageCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit MortgageCalc(AppContext& context, QWidget* parent = nullptr);

    // The Quick Help text of a variant (LoanKind 1 or 2), lines ended by a carriage return and line feed.
    static QString HelpText(int loanKind);

    // Results along the top, each on the cyan label that names it.
    QLabel* Label15;
    QLabel* InDays;
    QLabel* Label14;
    QLabel* PeriodicR;
    QLabel* Label9;
    QLabel* NumPmtsYear;
    QLabel* Label11;
    QLabel* EndMortYear;
    QLabel* Label4;
    QLabel* InMonthPI;
    QLabel* Label8;
    QLabel* AllPayments;
    QLabel* Label5;
    QLabel* TotSavd;

    // Inputs on the left.
    QLabel* Label1;
    EntryField* InPrincipal;
    QLabel* Label2;
    EntryField* InRate;
    QLabel* Label3;
    EntryField* InTerm;
    QLabel* Label6;
    ChoiceList* Comperiod;
    QLabel* Label10;
    ChoiceList* FreqPmt;

    // The option buttons on the silver panel.
    QLabel* Label13;
    QPushButton* MDateNumber;
    QPushButton* MAddPrePay;
    QPushButton* MShowIRF;
    QLabel* Label12;
    QRadioButton* Option1;
    QRadioButton* Option2;

    Grid* MGrid;
    QuickHelpBox* MTextBox;

    // The bar of buttons under the grid (the kit's).
    QPushButton* MExit;
    QPushButton* MPrinter;
    QPushButton* MGraphs;
    QPushButton* MHelp;
    QPushButton* MCalc;

protected:
    void Calculate() override;
    QString QuickHelpText() const override;
    PrintJob MakeReport() override;
    void LeaveState() override;
    // The seven result labels, cleared whenever an input, a choice, a display option or a dialog setting
    // changes.
    void ClearResults() override;

private:
    void MakeResults();
    void MakeEntryFields();
    void MakeOptions();
    void SetUpGrid();
    void SetUpVariant();

    void ChooseDisplay(Integer mode);
    void DiscardExtraPayments();
    QString StoreLoanMonths(double months);
    MortgageChoice CurrentChoice() const;

    void ShowResult(const MortgageResult& result);
    void ShowMessages(const std::vector<MortgageMessage>& messages);
    void ToggleDates();
    void AdditionalPayments();
    void DaysInYear();

    // What the last calculation gave, for the printout; valid while RowCount is not 0.
    MortgageResult last_;
};

} // namespace purselane
