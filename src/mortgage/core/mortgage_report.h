#pragma once

#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "app/core/printout.h"
#include "mortgage/core/amortization.h"

#include <string>

namespace purselane {

// What the printout takes from the window besides AppState: the texts of InTerm, Comperiod and FreqPmt and
// the values of the seven summary labels, as the last calculation left them.
struct MortgageReportInput {
    std::string termText;  // the InTerm text (years, or months for a loan)
    MortgageChoice choice; // the Comperiod and FreqPmt texts
    std::string daysText;  // what InDays shows: "Normal", "365", "365.25", ...
    MortgageFigures figures;
    ShortDateForm dateForm;
};

// The report input of a completed calculation, for the term text shown in the window.
MortgageReportInput ReportInputOf(const MortgageResult& result, const std::string& termText,
                                  const MortgageChoice& choice, const ShortDateForm& dateForm);

// The mortgage or loan table as a report, from the printer font set-up to the end of the job. The window
// first checks RowCount (" No data to Print. Calculate.") and asks for the header line (PrintHeaderText),
// then calls this under the hourglass. Reads RowCount-independent values only: CurrentIndex for the payment
// rows of the All display, YearsToPayoff for the yearly rows of the Annual display, so a graph shown in
// between changes nothing. The state is only read.
PrintJob PrintMortgageReport(const AppState& state, const MortgageReportInput& input);

} // namespace purselane
