/*
 * Builds the printed report of the last calculation from what AppState still holds. Print fixes
 * the order of the parts, and Inputs must come before YearRows and Totals because it sets the
 * number of years and the starting line count they work with. The years come from a different
 * place for each withdrawal choice. Whether there is anything to print is decided apart from this,
 * by RetirePrintRefusal.
 */
#include "retirement/core/retirement_report.h"

#include "app/core/text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace purselane {

namespace {

constexpr const char* MoneyPattern = "####,,###.00";
constexpr std::string_view Heading = "Year         Interest/Growth         Annual Income         Current Value";
// As wide as Heading, 72 characters, so the rule ends under the last letter of "Current Value".
const std::string Underscores(72, '_');

// Serves one printout: Print hands the finished job away at its end. It keeps a reference to the
// state, which must outlive it.
class RetirementReport {
public:
    explicit RetirementReport(const AppState& state) : s_(state), out_(state.PrinterFontChoice) {
        fixed_ = WithdrawalChoiceOf(state) == WithdrawalChoice::FixedAmount;
    }

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        out_.PrintLineAt(27, RetireCaption);
        out_.EmptyLine();
        out_.EmptyLine();
        Inputs();
        out_.EmptyLine();
        TableHeading();
        YearRows();
        Totals();
        out_.CentRuleNote(s_);
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    // The symbol is joined on before the padding, so it counts towards width.
    std::string Money(Currency value, int width) const {
        return RightJustifyValue(s_.CurrencySymbol + FormatPattern(value, MoneyPattern), width);
    }
    // "###.00%" of slot / 100: the typed percentage with two decimals, without rounding it to currency first.
    static std::string Percent(Currency percent, int width) {
        return RightJustifyValue(FormatPattern(percent, "###.00") + "%", width);
    }

    void InputLine(std::string_view name, int column, const std::string& value) {
        out_.PrintCell(2, std::string(name));
        out_.PrintLastCell(column, value);
        out_.EmptyLine();
    }

    void Inputs() {
        const Table<Currency>& in = s_.InputValues;
        InputLine("Current Value of your Investments on Retirement", 51, Money(in(1), 14));
        // Percentages start one column further right than amounts: 52 with width 14 ends at column
        // 65, 51 ends at 64. The "%" thus stands outside and the last digits line up in column 64.
        InputLine("Annual Interest/Growth Rate (%)", 52, Percent(in(2), 14));
        if (fixed_) {
            InputLine("Monthly Amount of Cash Withdrawn", 51, Money(in(3), 14));
            // Slot 4 is not used with a fixed amount, so the years come from the text the
            // calculation left: " 17" gives 17. That text must still be in place when printing.
            years_ = WholeHalfEven(LeadingNumber(s_.InputDialogText));
            // This form has one InputLine fewer, a value line and an empty line: 20 - 2 = 18.
            counter_ = 18;
        } else {
            InputLine("Annual Income Withdrawn as a (%) of Current Value", 52, Percent(in(3), 14));
            InputLine("Time in Years", 51, RightJustifyValue(FormatPattern(in(4), "###"), 14));
            years_ = WholeHalfEven(in(4).ToDouble());
            counter_ = 20;
        }
    }

    void TableHeading() {
        out_.PrintLineAt(2, Heading);
        out_.PrintLineAt(2, Underscores);
        out_.EmptyLine();
    }

    void YearRows() {
        const Table<Currency>& t = s_.WorkTable;
        for (int i = 1; i <= years_; ++i) {
            out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, i), "###"), 3));
            // Column 17 with width 13 ends at column 29, where "Interest/Growth" (columns 15 to
            // 29) ends too. A change to Heading needs these columns and those in Totals changed
            // with it.
            out_.PrintCell(17, RightJustifyValue(FormatPattern(t(2, i), MoneyPattern), 13));
            out_.PrintCell(39, RightJustifyValue(FormatPattern(t(3, i), MoneyPattern), 14));
            out_.PrintLastCell(61, RightJustifyValue(FormatPattern(t(4, i), MoneyPattern), 13));
            // The callback gives CountLine what to print before the rows go on: three empty lines
            // and the table heading again.
            out_.CountLine(counter_, 6, [this] {
                out_.EmptyLine();
                out_.EmptyLine();
                out_.EmptyLine();
                TableHeading();
            });
        }
    }

    void Totals() {
        const Table<Currency>& t = s_.WorkTable;
        // The totals follow the last year directly in WorkTable: for 20 years they are in row 21,
        // though the grid shows them in row 22.
        const int row = years_ + 1;
        out_.PrintLineAt(2, Underscores);
        out_.EmptyLine();
        out_.PrintCell(2, "Total:");
        out_.PrintCell(17, Money(t(2, row), 13));
        out_.PrintCell(39, Money(t(3, row), 14));
        out_.PrintLastCell(61, Money(t(4, row), 13));
    }

    const AppState& s_;
    Printout out_;
    bool fixed_ = false;
    int years_ = 0;
    int counter_ = 20; // the lines above the first year row, plus 2
};

} // namespace

std::optional<RetirementMessage> RetirePrintRefusal(const AppState& state) {
    if (state.RowCount == 0) {
        return RetireNoPrintData;
    }
    return std::nullopt;
}

PrintJob PrintRetirementReport(const AppState& state) {
    return RetirementReport(state).Print();
}

} // namespace purselane
