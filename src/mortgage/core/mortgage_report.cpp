/*
 * Lays out a finished mortgage or personal loan calculation as a print job: inputs, summary,
 * table, totals and, if there is one, the list of additional payments. PrintMortgageReport builds
 * a short-lived report object that reads the state and the input and sends each line to its
 * Printout, whose job it hands back. The blocks run in a fixed order: the table passes its last
 * row number to the totals, and the line counter it uses is read again to decide whether the
 * additional payments still fit the page.
 */
#include "mortgage/core/mortgage_report.h"

#include "app/core/text.h"

#include <algorithm>
#include <string_view>

namespace purselane {

namespace {

constexpr std::string_view Rule = "___________________________________________________________________________";
constexpr const char* MoneyPattern = "####,,###.00";

// The headings are fixed texts printed from column 2, while the values below them are placed by
// column number in TitleAndInputs and Summary. Moving a word here means moving its cell there, for
// both variants.
struct ReportTexts {
    std::string_view title;
    std::string_view input[3];
    std::string_view summary[3];
};

constexpr ReportTexts MortgageTexts{
    " Mortgage Table",
    {"Principal      Annual        Amortization   Interest           Frequency",
     "amount of      interest      period in      compounding        and type of",
     "mortgage.      rate(%).      years.         periods in year.   each payment"},
    {"Days   Interest    No. of     No. years  Principal   Total paid    Total of",
     "in     rate        payments   to final   + Interest  over life     interest",
     "year   factor      each year  payment    payment     of mortgage   savings"},
};

constexpr ReportTexts LoanTexts{
    " Personal Loan Table",
    {"Principal      Annual        Length of      Interest           Frequency",
     "amount of      interest      the loan       compounding        and type of",
     "the loan.      rate(%).      in months.     periods in year.   each payment"},
    {"Days   Interest    No. of     No. months Principal   Total paid    Total of",
     "in     rate        payments   to final   + Interest  over life     interest",
     "year   factor      each year  payment    payment     of the loan   savings"},
};

// The first heading line is common to all displays. The second is one of the three below, which
// differ only in what stands over the first cell, so the amount columns keep their places.
constexpr std::string_view TableHeading1 =
    " Payment    Interest   Principal     Remaining    Cumulative     Cumulative";
constexpr std::string_view TableHeadingAnnual =
    "  Year       Payment     Payment       Balance      Interest      Principal";
constexpr std::string_view TableHeadingAll =
    "No. Year     Payment     Payment       Balance      Interest      Principal";
constexpr std::string_view TableHeadingDates =
    "   Date      Payment     Payment       Balance      Interest      Principal";

// The footer's page length for the additional payments block, whatever the font.
constexpr int BlockPageLines = 53;

// The symbol is joined on before justifying, so it stands directly at the figure and counts
// towards the width.
std::string Money(const std::string& symbol, Currency value, int width) {
    return RightJustifyValue(symbol + FormatPattern(value, MoneyPattern), width);
}

class MortgageReport {
public:
    // Both texts are constants of one type, so texts_ binds to one of them and not to a temporary.
    // Every mode other than All is treated as annual.
    MortgageReport(const AppState& state, const MortgageReportInput& input)
        : s_(state), in_(input), out_(state.PrinterFontChoice),
          texts_(state.LoanKind == LoanKindCode::Loan ? LoanTexts : MortgageTexts) {
        annual_ = state.Mode != MortgageDisplay::All;
        showDates_ = state.ShowDates == Flag::On;
        tableHeading2_ = annual_ ? TableHeadingAnnual : (showDates_ ? TableHeadingDates : TableHeadingAll);
    }

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        TitleAndInputs();
        Summary();
        TableHeading();
        const int last = Rows();
        Totals(last);
        out_.CentRuleNote(s_);
        AdditionalPayments();
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    void TitleAndInputs() {
        out_.PrintLineAt(32, texts_.title);
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        for (std::string_view line : texts_.input) {
            out_.PrintLineAt(2, line);
        }
        out_.EmptyLine();
        const std::string& symbol = s_.CurrencySymbol;
        out_.PrintCell(2, RightJustifyValue(symbol + FormatPattern(s_.InputValues(1), "###,,###.00"), 11));
        out_.PrintCell(15, RightJustifyValue(FormatPattern(s_.InputValues(2), "###.000"), 8) + "%");
        // The term is read from the field's text and not from slot 3, which holds years even for a
        // loan: 50 months are 4.1667 there and would print as 4 under a heading that says months.
        out_.PrintCell(29, RightJustifyValue(FormatPattern(LeadingNumber(in_.termText), "###"), 4));
        out_.PrintCell(40, RightJustify(in_.choice.compounding, 16));
        out_.PrintLastCell(61, RightJustify(in_.choice.frequency, 16));
    }

    void Summary() {
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        for (std::string_view line : texts_.summary) {
            out_.PrintLineAt(2, line);
        }
        out_.EmptyLine();
        const MortgageFigures& f = in_.figures;
        const std::string& symbol = s_.CurrencySymbol;
        out_.PrintCell(2, in_.daysText);
        out_.PrintCell(9, RightJustifyValue(FormatPattern(f.periodRate, "0.########"), 10));
        out_.PrintCell(19, RightJustifyValue(FormatPattern(static_cast<double>(f.paymentsPerYear), "###.00"), 7));
        // Printed as the calculation left it, under "No. years" or "No. months"; nothing is
        // converted here.
        out_.PrintCell(31, RightJustifyValue(FormatPattern(f.toFinalPayment, "###.00"), 6));
        out_.PrintCell(40, RightJustifyValue(symbol + FormatPattern(f.payment, "##,,###.00"), 10));
        out_.PrintCell(53, RightJustifyValue(symbol + FormatPattern(f.totalPaid, "###,,###.00"), 12));
        out_.PrintLastCell(65, RightJustifyValue(symbol + FormatPattern(f.savings, "####,,###.00"), 12));
    }

    void TableHeading() {
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        PageHeading();
    }

    // Repeated at the top of every further page, after its empty first line.
    void PageHeading() {
        out_.PrintLineAt(2, TableHeading1);
        out_.PrintLineAt(2, tableHeading2_);
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
    }

    // The table rows; returns the last one printed.
    int Rows() {
        const Table<Currency>& t = s_.WorkTable;
        // Adding 0.49 before rounding gives a last, partly used year its own row without adding
        // one after a full year: 12.4 becomes 12.89 and gives 13 rows, 12 becomes 12.49 and gives
        // 12. In the All display there is one row per payment.
        const int rows = annual_ ? WholeHalfEven(s_.YearsToPayoff + 0.49) : s_.CurrentIndex;
        for (int i = 1; i <= rows; ++i) {
            if (showDates_) {
                // The first index of WorkTable is the column, the second the row. Column 7 holds
                // the date as a number in a Currency cell, hence the conversion before formatting.
                out_.PrintCell(2, FormatShortDate(static_cast<DateNumber>(t(7, i).ToDouble()), in_.dateForm));
            } else if (annual_) {
                out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, i), "####"), 5));
            } else {
                // Column 1 holds the year in the annual display but the payment number here, with
                // the year in column 0. Payment 13 in year 2 prints as "  13  2".
                out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, i), "####"), 4) +
                                      RightJustifyValue(FormatPattern(t(0, i), "###"), 3));
            }
            out_.PrintCell(13, RightJustifyValue(FormatPattern(t(2, i), MoneyPattern), 9));
            out_.PrintCell(25, RightJustifyValue(FormatPattern(t(3, i), MoneyPattern), 9));
            out_.PrintCell(36, RightJustifyValue(FormatPattern(t(4, i), MoneyPattern), 12));
            out_.PrintCell(50, RightJustifyValue(FormatPattern(t(5, i), MoneyPattern), 12));
            out_.PrintLastCell(65, RightJustifyValue(FormatPattern(t(6, i), MoneyPattern), 12));
            out_.CountLine(counter_, 7, [this] {
                out_.EmptyLine();
                PageHeading();
            });
        }
        return rows;
    }

    // Nothing is added up here: the balance and the two cumulative columns already run on from row
    // to row, so the last row holds the totals. The cells use the columns and widths of the table
    // rows to line up with them.
    void Totals(int last) {
        const Table<Currency>& t = s_.WorkTable;
        const std::string& symbol = s_.CurrencySymbol;
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        out_.PrintCell(2, "Total:");
        out_.PrintCell(36, Money(symbol, t(4, last), 12));
        out_.PrintCell(50, Money(symbol, t(5, last), 12));
        out_.PrintLastCell(65, Money(symbol, t(6, last), 12));
    }

    void AdditionalPayments() {
        // This entry holds the finished text of the list; when it is empty the whole block is left
        // out.
        const std::string& list = s_.ReportPages(1);
        if (list.empty()) {
            return;
        }
        // The note under the totals takes a line of the page too.
        if (s_.ExtraAppliedCount + counter_ + Printout::CentRuleNoteLines(s_) > BlockPageLines) {
            out_.PageFooter();
        }
        out_.EmptyLine();
        out_.PrintLineAt(2, list);
    }

    // The state and the input are held by reference, so both must outlive the report object.
    const AppState& s_;
    const MortgageReportInput& in_;
    Printout out_;
    const ReportTexts& texts_;
    bool annual_ = true;
    bool showDates_ = false;
    std::string_view tableHeading2_;
    int counter_ = 24; // the lines above the first table row
};

} // namespace

// The braces fill the struct by position. The term text and the days text are both strings, so
// swapping those members in the struct would still compile and print one in place of the other.
MortgageReportInput ReportInputOf(const MortgageResult& result, const std::string& termText,
                                  const MortgageChoice& choice, const ShortDateForm& dateForm) {
    return MortgageReportInput{termText, choice, result.labels.InDays, result.figures, dateForm};
}

PrintJob PrintMortgageReport(const AppState& state, const MortgageReportInput& input) {
    return MortgageReport(state, input).Print();
}

} // namespace purselane
