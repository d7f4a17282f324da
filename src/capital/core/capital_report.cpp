/*
 * Lays out the yearly capital table as a print job from figures that are already in WorkTable.
 * Print writes the blocks from top to bottom through one Printout, so the order of its calls is
 * the order on the page. The year count is worked out again from input slot 3, so the slots must
 * still be those the table was calculated from.
 */
#include "capital/core/capital_report.h"

#include "app/core/currency.h"
#include "app/core/text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace purselane {

namespace {

constexpr std::string_view MoneyPattern = "####,,###.00";
constexpr std::string_view Heading = "Year        Annual Investment      Interest/Growth         Current Value";
const std::string Rule(72, '_');

// The lines above the first year line, and on every further page.
constexpr int FirstPageLines = 18;
// Three empty lines plus the three of HeadingBlock, as printed by the callback in YearLines;
// change them together.
constexpr int FurtherPageLines = 6;

class CapitalReport {
public:
    // The printout only needs the font choice to set up its pages; the state itself stays as it is.
    explicit CapitalReport(const AppState& state) : s_(state), out_(state.PrinterFontChoice) {}

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        out_.PrintLineAt(22, "Amount of Annual Investment Required");
        out_.EmptyLine();
        out_.EmptyLine();
        Inputs();
        HeadingBlock();
        // Must round just as the calculation does, or the totals row is missed: 12.5 gives 12 in
        // both, with the totals in row 13.
        const int years = WholeHalfEven(s_.InputValues(3).ToDouble());
        YearLines(years);
        Totals(years);
        out_.CentRuleNote(s_);
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    // The symbol is added before the padding, so it counts towards the width and the amounts stay
    // right-aligned.
    std::string Money(Currency value, std::string_view pattern, int width) const {
        return RightJustifyValue(s_.CurrencySymbol + FormatPattern(value, pattern), width);
    }

    void Inputs() {
        out_.PrintCell(2, "Amount of Capital I want on Retirement.");
        out_.PrintLastCell(52, Money(s_.InputValues(1), "##,,###.00", 14));
        out_.EmptyLine();
        out_.PrintCell(2, "Annual Interest/Growth Rate(%).");
        // The slot holds a percentage and the % pattern multiplies by 100, so 12.5 is passed as
        // 0.125.
        out_.PrintLastCell(53, RightJustifyValue(FormatPattern(s_.InputValues(2).ToDouble() / 100.0, "###.00%"), 14));
        out_.EmptyLine();
        out_.PrintCell(2, "At the end of how many Years.");
        out_.PrintLastCell(52, RightJustifyValue(FormatPattern(s_.InputValues(3), "###"), 14));
        out_.EmptyLine();
        out_.EmptyLine();
    }

    void HeadingBlock() {
        out_.PrintLineAt(2, Heading);
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
    }

    // WorkTable is indexed by column first, then by year.
    void YearLines(int years) {
        const Table<Currency>& t = s_.WorkTable;
        int counter = FirstPageLines;
        for (int j = 1; j <= years; ++j) {
            out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, j), "###"), 3));
            out_.PrintCell(17, RightJustifyValue(FormatPattern(t(2, j), MoneyPattern), 14));
            out_.PrintCell(39, RightJustifyValue(FormatPattern(t(3, j), MoneyPattern), 13));
            out_.PrintLastCell(61, RightJustifyValue(FormatPattern(t(4, j), MoneyPattern), 13));
            out_.CountLine(counter, FurtherPageLines, [this] {
                out_.EmptyLine();
                out_.EmptyLine();
                out_.EmptyLine();
                HeadingBlock();
            });
        }
    }

    // The totals are read from the row after the last year, not added up from the printed lines.
    // Without the cent rule they sum unrounded interest, so they can differ by cents from the
    // column above.
    void Totals(int years) {
        const Table<Currency>& t = s_.WorkTable;
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        out_.PrintCell(2, "Total:");
        out_.PrintCell(17, Money(t(2, years + 1), MoneyPattern, 14));
        out_.PrintCell(39, Money(t(3, years + 1), MoneyPattern, 13));
        out_.PrintLastCell(61, Money(t(4, years + 1), MoneyPattern, 13));
    }

    const AppState& s_;
    Printout out_;
};

} // namespace

PrintJob PrintCapitalReport(const AppState& state) {
    return CapitalReport(state).Print();
}

} // namespace purselane
