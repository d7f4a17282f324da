/*
 * Builds the explanatory text shown beside the input fields from one of two fixed line tables,
 * chosen by the loan kind. Each table entry becomes one line of the text, so an entry's position
 * in its table decides which field it stands next to. The figures in the tables are plain text and
 * are not read from the calculator's state.
 */
#include "mortgage/core/mortgage_help.h"

#include "app/core/app_state.h"

#include <span>

namespace purselane {

namespace {

// The lines of Quick Help, as the user reads them beside the fields they explain.
const char* const MortgageHelpLines[] = {
    "To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. Results shown "
    "in white cells.  Read 'How to Use Programs' for details.",
    "",
    "100,000.00",
    "",
    "",
    "       6.125",
    "",
    "",
    "",
    "           25",
    "",
    "",
    "Click down arrow to select different compound interest periods.",
    "American = Monthly.  Canadian = Semi-Annual.",
    "",
    "Click down arrow to select different payment frequencies.",
    "Accelerated payments. 26 instead of 12 annual payments at half the monthly principal + Interest. Mortgage "
    "retired earlier.",
    "",
    "Click 'View Payment Date' to show dates, toggles to 'View Payment No.' for numbers.",
    "",
    "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all changes, 'Erase all' sets "
    "all cells to 0. Effects all calculations unless Amortization changed or 'Erase all'. Amounts added at start of "
    "that year to Principal Payment.",
    "",
    "Click 'Days in Year' to change the way interest is computed. Does not apply to Monthly payments. Read 'How to "
    "use Program' for explanation.",
    "",
    "Show payments. Click option to show All payments or just the Annual totals.",
    "",
};

// Spacer entries count as lines too: adding or removing one entry moves every later explanation up
// or down against its field.
const char* const LoanHelpLines[] = {
    "                          How to use for Car, Consumer or Personal loans.",
    "",
    "10,000.00",
    "",
    "",
    "",
    "      6.125",
    "",
    "",
    "",
    "          60",
    "",
    "",
    "",
    "Monthly.   Almost all Loans are based on monthly compounding.",
    "",
    "",
    "Monthly.   Normally all Loans are based on one payment each month during the",
    "               payback period.",
    "",
    "Click 'View Payment Dates' to show dates, toggles to 'View Payment No.' for",
    "        numbers.",
    "",
    "Normally financial institutions do not allow Additional Payments. Use if allowed.",
    "",
    "When using accelerated payments, change the Days in Year. Use if allowed.",
    "",
    "Show Payments. Click option to show All payments or just the Annual totals.",
    "",
};

} // namespace

// Any kind other than Loan gets the mortgage text, the same fallback VariantOf uses.
std::string MortgageHelpText(int loanKind) {
    // The tables differ in length, 26 and 29 entries. Without the explicit spans both arrays would
    // decay to plain pointers in the conditional and the loop below would not know where to stop.
    const std::span<const char* const> lines = loanKind == LoanKindCode::Loan
                                                   ? std::span<const char* const>(LoanHelpLines)
                                                   : std::span<const char* const>(MortgageHelpLines);
    std::string text;
    for (const char* line : lines) {
        text += line;
        // The line end follows the last entry as well, so the text has exactly as many line ends
        // as the table has entries.
        text += "\r\n";
    }
    return text;
}

} // namespace purselane
