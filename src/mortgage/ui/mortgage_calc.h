#pragma once

#include "app/ui/calculator_page.h"
#include "mortgage/core/amortization.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace purselane {

// The mortgage and personal loan calculator (LoanKind 1 or 2, set by the main menu before it opens the
// window). The inputs on the left, the seven results along the top, the table in the grid; from here the
// option dialogs, the graph window, the printout and Quick Help. Every number shown comes from the
// amortization engine; the window moves values between its controls, AppState and the engine. The grid,
// Quick Help, Show Graph, To Printer and Exit are the calculator kit's; the fields InPrincipal, InRate and
// InTerm are found with Field, the fixed lists Comperiod and FreqPmt with Choice.
class MortgageCalc : public CalculatorPage {
    Q_OBJECT
public:
    explicit MortgageCalc(AppContext& context, QWidget* parent = nullptr);

    // Results along the top, each on the cyan label that names it.
    QLabel* InDays;
    QLabel* PeriodicR;
    QLabel* NumPmtsYear;
    QLabel* EndMortYear;
    QLabel* InMonthPI;
    QLabel* AllPayments;
    QLabel* TotSavd;

    // The option buttons on the silver panel: the payment dates or numbers, the additional payments and the
    // days in the year.
    QPushButton* MDateNumber;
    QPushButton* MAddPrePay;
    QPushButton* MShowIRF;

protected:
    void Calculate() override;
    PrintJob MakeReport() override;
    // The seven result labels, cleared whenever an input, a choice, a display option or a dialog setting
    // changes.
    void ClearResults() override;
    Scenario InputsScenario() const override;
    void ApplyScenario(const Scenario& scenario) override;

private:
    void MakeResults();
    void MakeEntryFields();
    void MakeOptions();
    void SetUpVariant();

    void ChooseDisplay(Integer mode);
    void DiscardExtraPayments();
    QString StoreLoanMonths(double months);
    MortgageChoice CurrentChoice() const;

    void ShowResult(const MortgageResult& result);
    void ToggleDates();
    void AdditionalPayments();
    void DaysInYear();

    // The captions the variant gives (mortgage or loan): "Label1", "Label2", "Label3", "Label8", "Label11".
    QLabel* principalCaption_ = nullptr;
    QLabel* rateCaption_ = nullptr;
    QLabel* termCaption_ = nullptr;
    QLabel* totalPaidCaption_ = nullptr;
    QLabel* finalPaymentCaption_ = nullptr;
    // "Show payments": every payment ("Option1") or one line a year ("Option2").
    QRadioButton* allDisplay_ = nullptr;
    QRadioButton* annualDisplay_ = nullptr;

    // What the last calculation gave, for the printout; valid while RowCount is not 0.
    MortgageResult last_;
};

} // namespace purselane
