#include "compound/core/compound_report.h"

#include <string>

namespace purselane {

PrintJob PrintCompoundReport(const AppState& state) {
    // The printout only needs the font choice to set up its pages; the state itself stays as it is.
    Printout out(state.PrinterFontChoice);
    out.SetupPrinterFont();
    out.PrintLineAt(2, state.PrintHeaderText);
    out.EmptyLine();
    out.PrintLineAt(27, "Annual Compounding Comparisons");
    out.EmptyLine();
    out.EmptyLine();
    out.PrintLineAt(2, "Term in          Cost of         Current or      Compounded at   Total Rate(%)");
    out.PrintLineAt(2, " Years        Investment       Future Value     Annual Rate(%)     over Period");
    out.PrintLineAt(2, std::string(78, '_'));
    out.PrintLineAt(1, state.ReportPages(1));
    if (!state.ReportPages(2).empty()) {
        out.NewPage();
        out.SetupPrinterFont();
        out.EmptyLine();
        out.EmptyLine();
        out.EmptyLine();
        out.PrintLineAt(1, state.ReportPages(2));
    }
    out.FinishPrintout();
    return out.TakeJob();
}

} // namespace purselane
