/*
 * Prints the 401(k) inputs and the finished projection as a report, and supplies the Quick Help
 * text. Print401kReport builds a Plan401kReport, whose Print sends the heading, the inputs, the
 * year rows and the totals to a Printout in page order and returns the job. It calculates nothing:
 * the amounts come from the WorkTable that CalculatePlan401k filled, while the number of rows
 * comes from the years in slot 8, so table and inputs must belong together.
 */
#include "plan401k/core/plan401k_report.h"

#include "app/core/text.h"
#include "plan401k/core/plan401k.h"

#include <algorithm>

namespace purselane {

// The empty strings are spacing. Adding or removing one shifts every instruction below it away
// from its field, and the array size has to follow the number of lines.
const std::array<std::string_view, 33> Plan401kQuickHelpLines{
    " For results click Calculate. Click any yellow box and type in your figures.",
    "",
    " If you have already have a plan, type the current balance. If none type 0.",
    "",
    "",
    " Type in your current annual salary.",
    "",
    "",
    "",
    " Type in your annual contribution rate.",
    "",
    "",
    "",
    " Your company contribution rate. If none type 0.",
    "",
    "",
    "",
    " Type in the estimated percentage of annual salary increase.",
    "",
    "",
    "",
    " Type in the estimated annual income/growth rate of your plan.",
    "",
    "",
    " Leave at 0 unless you want to see the purchasing power in today's dollars.",
    " Type in inflation rate. Current Value each year will be reduced at this rate.",
    "",
    "",
    " Type in the estimated number of years to retirement.",
    "",
    "",
    "",
    "                                                  End",
};

std::string Plan401kQuickHelpText() {
    return CrLfJoined(Plan401kQuickHelpLines);
}

namespace {

constexpr std::string_view Heading = " Year   Annual Salary   Contributions   Interest/Growth    Current Value";
// One blank and 71 underscores make 72 characters, the length of Heading, and both are printed
// from column 2. They end in column 73, as do the 13-character values printed from column 61.
const std::string Underline = " " + std::string(71, '_');
constexpr const char* Money = "####,,###.00";
// The lines above the first year row, less two; a further page restarts the count at 6.
constexpr int CounterWithBalance = 29;
// One less than with a balance, because the balance line is not printed.
constexpr int CounterWithoutBalance = 28;
// Matches the six lines that the callback in Years prints on a new page: three blank ones, the
// heading with its underline, and another blank one. A change there has to be made here too.
constexpr int CounterOnNewPage = 6;

struct InputLine {
    std::string_view label;
    int slot;
    int column;
};

// Percentages start one column further right to make room for the percent sign. A money value of
// 14 characters from column 52 ends in column 65 with its point in 63; a percentage from column 53
// ends in 66 and also has its point in 63.
constexpr InputLine InputLines[] = {
    {"Current balance in your 401K account", 1, 52},   {"Your current annual salary", 2, 52},
    {"Your annual 401K rate of contribution", 3, 53},  {"The company contribution rate", 4, 53},
    {"Estimated rate of annual salary raises", 5, 53}, {"Annual rate of return on your 401K", 6, 53},
    {"Estimated rate of annual inflation", 7, 53},     {"The number of years to retirement", 8, 52},
};

class Plan401kReport {
public:
    explicit Plan401kReport(const AppState& state) : s_(state), out_(state.PrinterFontChoice) {}

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        out_.PrintLineAt(25, "Investment Growth - 401K Plan");
        out_.EmptyLine();
        out_.EmptyLine();
        Inputs();
        ColumnHeading();
        out_.EmptyLine();
        StartingBalance();
        // Uses the same rounding as the calculation, so a slot value of 12.5 prints the 12 rows
        // that the table has.
        const int rows = Plan401kYears(s_.InputValues(8));
        Years(rows);
        Totals(rows);
        out_.CentRuleNote(s_);
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    // The slot decides the form: 1 and 2 are money with the currency symbol, 8 is a whole number
    // of years, and the rest are percentages.
    std::string InputValue(const InputLine& line) const {
        const Currency value = s_.InputValues(line.slot);
        if (line.slot <= 2) {
            return RightJustifyValue(s_.CurrencySymbol + FormatPattern(value, "##,,###.00"), 14);
        }
        if (line.slot == 8) {
            return RightJustifyValue(FormatPattern(Currency::FromWhole(Plan401kYears(value)), "###"), 14);
        }
        // The point lines up with that of the money values above.
        return RightJustifyValue(FormatPattern(value, "###.00") + "%", 14);
    }

    void Inputs() {
        for (const InputLine& line : InputLines) {
            out_.PrintCell(2, std::string(line.label));
            out_.PrintLastCell(line.column, InputValue(line));
            out_.EmptyLine();
        }
        out_.EmptyLine();
    }

    void ColumnHeading() {
        out_.PrintLineAt(2, Heading);
        out_.PrintLineAt(2, Underline);
    }

    void StartingBalance() {
        const Currency balance = s_.WorkTable(4, 0);
        // The same test as in CellTexts, so the balance line appears on paper exactly when the
        // grid has its balance row. It also sets the line count that Years continues, and so has
        // to run before it.
        if (balance > Currency::FromWhole(1)) {
            out_.PrintLastCell(61, RightJustifyValue(FormatPattern(balance, Money), 13));
            counter_ = CounterWithBalance;
        } else {
            counter_ = CounterWithoutBalance;
        }
    }

    void Years(int rows) {
        const Table<Currency>& t = s_.WorkTable;
        // With 0 years no year row is printed, although the table holds one; the totals still
        // follow.
        for (int i = 1; i <= rows; ++i) {
            out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, i), "###"), 3));
            out_.PrintCell(11, RightJustifyValue(FormatPattern(t(0, i), Money), 12));
            out_.PrintCell(24, RightJustifyValue(FormatPattern(t(2, i), Money), 14));
            out_.PrintCell(44, RightJustifyValue(FormatPattern(t(3, i), Money), 13));
            out_.PrintLastCell(61, RightJustifyValue(FormatPattern(t(4, i), Money), 13));
            out_.CountLine(counter_, CounterOnNewPage, [this] {
                out_.EmptyLine();
                out_.EmptyLine();
                out_.EmptyLine();
                ColumnHeading();
                out_.EmptyLine();
            });
        }
    }

    void Totals(int rows) {
        const Table<Currency>& t = s_.WorkTable;
        // The calculation fills at least one year row, so the totals are in row 2 for 0 years and
        // in row 26 for 25.
        const int row = std::max(rows, 1) + 1;
        const std::string& symbol = s_.CurrencySymbol;
        out_.PrintLineAt(2, Underline);
        out_.EmptyLine();
        out_.PrintCell(2, "Total:");
        out_.PrintCell(24, RightJustifyValue(symbol + FormatPattern(t(2, row), Money), 14));
        out_.PrintCell(44, RightJustifyValue(symbol + FormatPattern(t(3, row), Money), 13));
        out_.PrintLastCell(61, RightJustifyValue(symbol + FormatPattern(t(4, row), Money), 13));
    }

    const AppState& s_;
    Printout out_;
    int counter_ = CounterWithBalance;
};

} // namespace

PrintJob Print401kReport(const AppState& state) {
    return Plan401kReport(state).Print();
}

} // namespace purselane
