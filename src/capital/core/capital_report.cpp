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
constexpr int FurtherPageLines = 6;

class CapitalReport {
public:
    // The printout only needs the font choice to set up its pages; the state itself stays as it is.
    explicit CapitalReport(const AppState& state) : s_(state), out_(fontState_) {
        fontState_.PrinterFontChoice = state.PrinterFontChoice;
    }

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        out_.PrintLineAt(22, "Amount of Annual Investment Required");
        out_.EmptyLine();
        out_.EmptyLine();
        Inputs();
        HeadingBlock();
        const int years = WholeHalfEven(s_.InputValues(3).ToDouble());
        YearLines(years);
        Totals(years);
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    // A value wider than its width (it is never cut) may reach past the next column; the next one then goes on
    // along the same line after a blank, so that a row stays one printed line and the page count holds.
    void Cell(int column, const std::string& text) {
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        const int visibleAt = column + static_cast<int>(blanks);
        std::string placed = text;
        if (used_ > 1 && visibleAt <= used_) {
            placed.assign(1, ' ');
            placed.append(text, blanks);
            column = used_;
        } else if (used_ > column) {
            placed = text.substr(static_cast<std::size_t>(used_ - column));
            column = used_;
        }
        out_.PrintAt(column, placed);
        used_ = column + TextWidth(placed);
    }
    void LastCell(int column, const std::string& text) {
        Cell(column, text);
        out_.EndLine();
        used_ = 1;
    }

    std::string Money(Currency value, std::string_view pattern, int width) const {
        return RightJustifyValue(s_.CurrencySymbol + FormatPattern(value, pattern), width);
    }

    void Inputs() {
        Cell(2, "Amount of Capital I want on Retirement.");
        LastCell(52, Money(s_.InputValues(1), "##,,###.00", 14));
        out_.EmptyLine();
        Cell(2, "Annual Interest/Growth Rate(%).");
        LastCell(53, RightJustifyValue(FormatPattern(s_.InputValues(2).ToDouble() / 100.0, "###.00%"), 14));
        out_.EmptyLine();
        Cell(2, "At the end of how many Years.");
        LastCell(52, RightJustifyValue(FormatPattern(s_.InputValues(3), "###"), 14));
        out_.EmptyLine();
        out_.EmptyLine();
    }

    void HeadingBlock() {
        out_.PrintLineAt(2, Heading);
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
    }

    void YearLines(int years) {
        const Table<Currency>& t = s_.WorkTable;
        int counter = FirstPageLines;
        for (int j = 1; j <= years; ++j) {
            Cell(2, RightJustifyValue(FormatPattern(t(1, j), "###"), 3));
            Cell(17, RightJustifyValue(FormatPattern(t(2, j), MoneyPattern), 14));
            Cell(39, RightJustifyValue(FormatPattern(t(3, j), MoneyPattern), 13));
            LastCell(61, RightJustifyValue(FormatPattern(t(4, j), MoneyPattern), 13));
            out_.CountLine(counter, FurtherPageLines, [this] {
                out_.EmptyLine();
                out_.EmptyLine();
                out_.EmptyLine();
                HeadingBlock();
            });
        }
    }

    void Totals(int years) {
        const Table<Currency>& t = s_.WorkTable;
        out_.PrintLineAt(2, Rule);
        out_.EmptyLine();
        Cell(2, "Total:");
        Cell(17, Money(t(2, years + 1), MoneyPattern, 14));
        Cell(39, Money(t(3, years + 1), MoneyPattern, 13));
        LastCell(61, Money(t(4, years + 1), MoneyPattern, 13));
    }

    const AppState& s_;
    AppState fontState_;
    Printout out_;
    int used_ = 1; // the next free column of the line being placed
};

} // namespace

PrintJob PrintCapitalReport(const AppState& state) {
    return CapitalReport(state).Print();
}

} // namespace purselane
