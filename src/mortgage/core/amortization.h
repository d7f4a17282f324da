#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/cell_texts.h"
#include "app/core/currency.h"
#include "app/core/dates.h"
#include "app/core/grid_cells.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The amortization engine of the mortgage and personal loan calculator.
//
// CalculateMortgage reads from AppState: InputValues slots 1 to 3 (principal, annual rate in percent, term in
// years), LoanKind, Mode (MortgageDisplay), ShowDates, FirstPaymentDate, BiweeklyPerYear, WeeklyPerYear,
// DaysInYear, ExtraPayments and ExtraPaymentCount, CurrencySymbol. It writes WorkTable, AnnualTable (allocated
// afresh), PaymentsPerYear, YearsToPayoff, RowCount, CurrentIndex, GraphTitle, ExtraAppliedCount, ReportPages
// entry 1. WorkTable, ExtraPayments, InputValues and ReportPages must be allocated (LoadMortgageState).
//
// When the calculation completed, `cells` holds every grid row (row 0 the six header texts) and gridRows the
// grid's Rows. A calculation that stopped leaves RowCount 0 and its messages in order; labels it had already
// worked out are in `labels` (the others are empty).
//
// The last row settles the balance (takes back an overpayment, or pays what is left with it) only when what the
// last scheduled payment leaves is less than one regular payment: that remainder is the residue of the
// eight-decimal rate factor. A larger one stays in the last row and the totals as the balance still owed, and a
// completed table then carries one "Advisory" for the window: the payment-below-interest one before the table
// when the first payment does not cover the first interest (the balance grows from the start, which says why
// the loan is not paid off), otherwise the balance-owed one after it.

// The texts of the Comperiod and FreqPmt lists, leading blanks included.
struct MortgageChoice {
    std::string compounding = "      Monthly";
    std::string frequency = "      Monthly";
};

using MortgageMessage = CalculatorMessage;

inline constexpr std::string_view PaymentBelowInterestText =
    "The payment does not cover the interest: the balance grows.";
// "The payments do not pay off the loan: $47,124.82 is still owed after the last payment.": the amount with the
// currency symbol, as the labels and the totals line show money.
std::string BalanceOwedText(const std::string& currencySymbol, Currency owed);

// The seven summary labels as the window shows them.
struct MortgageLabels {
    std::string InDays;
    std::string PeriodicR;
    std::string NumPmtsYear;
    std::string EndMortYear;
    std::string InMonthPI;
    std::string AllPayments;
    std::string TotSavd;
};

// The values behind the labels, for the printout and the command line.
struct MortgageFigures {
    bool daysApply = false; // false for the Monthly frequency ("Normal")
    double monthlyRate = 0; // m, unrounded
    double discount = 0;    // D = (1 + m) ^ (-12 T), unrounded
    double periodRate = 0;  // rate per payment period p, unrounded
    int paymentsPerYear = 0;
    double toFinalPayment = 0;         // years, or months for a loan
    double payment = 0;                // A
    Currency totalPaid;                // S: what the rows paid
    double savings = 0;                // base total - S, 0 when below 10
    Currency balanceOwed;              // left after the last payment of a table that does not pay off the loan; else 0
    bool paymentBelowInterest = false; // the first payment does not cover the first interest
};

struct AppliedExtraPayment {
    int year = 0;
    Currency amount;
    bool operator==(const AppliedExtraPayment&) const = default;
};

struct MortgageResult {
    bool completed = false;
    // Shown before the table is put on screen (the table is still shown).
    std::vector<MortgageMessage> beforeTable;
    // Shown after the table: what stopped the calculation, or the balance still owed.
    std::vector<MortgageMessage> messages;
    MortgageLabels labels;
    MortgageFigures figures;
    std::string column0Header;
    int gridRows = 0;  // the grid's Rows, header row included
    int dataRows = 0;  // K: payment rows, or yearly rows in the Annual display
    int totalsRow = 0; // K + 2
    // One entry per grid row (index = grid row; row 0 the headers); columns 0 to 5.
    std::vector<std::array<std::string, 6>> cells;
    // With GridTexts::WhenShown, in place of `cells`: the same texts, each row's made when the grid asks for it.
    GridCells gridCells;
    // The additional payments applied in the payment loop, in year order.
    std::vector<AppliedExtraPayment> applied;
};

// Whether the result carries the grid's cell texts. The state, the labels, the figures and the row counts are
// the same either way; the command line, which reads WorkTable, does without the texts.
using GridTexts = CellTexts;

MortgageResult CalculateMortgage(AppState& state, const MortgageChoice& choice, const ShortDateForm& dateForm,
                                 GridTexts texts = GridTexts::Make);

} // namespace purselane
