/*
 * Turns the state left by the last savings calculation into a print job. Print writes the common
 * header, lets the mode choose between the comparison and the single plan, and closes the job the
 * same way for both. The comparison prints report text that CalculateSavings has already laid out
 * in ReportPages, while the plan is formatted here from InputValues and the rows of WorkTable. No
 * figure is recalculated and the state is only read, so those tables must still be allocated and
 * filled when the report is made.
 */
#include "savings/core/savings_report.h"

#include "app/core/text.h"

#include <algorithm>
#include <string>

namespace purselane {

namespace {

constexpr std::string_view MoneyPattern = "####,,###.00";
constexpr std::string_view InputMoney = "##,,###.00";
constexpr std::string_view RatePattern = "###.00";
// Printed from column 2, the 72 underscores end in column 73, where the last value cell also ends
// (13 wide from column 61).
const std::string PlanRule(72, '_');
// Starts in column 2 to line up with the rules inside the ReportPages text, which is printed from
// column 1 but begins each rule with a blank.
const std::string ComparisonRule(77, '_');

constexpr std::string_view PlanHeading = "Year        Annual Investment      Interest/Growth         Current Value";
constexpr std::string_view ComparisonHeading1 =
    "Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current";
constexpr std::string_view ComparisonHeading2 =
    "End  Investment Investment /Growth  Increase Rate(%)     Invested    Value";

// The lines above the first year line count as 25; after a page break the page's own head counts as 6.
constexpr int FirstYearCounter = 25;
// The 6 is the three empty lines printed after a break plus the three lines of Heading; change it
// together with them.
constexpr int NextPageCounter = 6;

class SavingsReport {
public:
    explicit SavingsReport(const AppState& state) : s_(state), out_(state.PrinterFontChoice) {}

    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        if (s_.Mode == SavingsMode::Comparison) {
            Comparison();
        } else {
            Plan();
        }
        // Reached in both modes, also when Comparison returns early, so the note and the closing
        // step belong here and not in the branches.
        out_.CentRuleNote(s_);
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    void Comparison() {
        out_.EmptyLine();
        out_.PrintLineAt(30, "Investment Growth Comparisons");
        out_.EmptyLine();
        out_.EmptyLine();
        out_.PrintLineAt(2, ComparisonHeading1);
        out_.PrintLineAt(2, ComparisonHeading2);
        out_.PrintLineAt(2, ComparisonRule);
        out_.EmptyLine();
        // One string holding up to 15 finished entries with their own line breaks and rules, so it
        // needs no loop or line count.
        out_.PrintLineAt(1, s_.ReportPages(1));
        const std::string& second = s_.ReportPages(2);
        if (second.empty()) {
            // With 15 entries or fewer there is no second page; entry 16 is the first to go into
            // ReportPages(2).
            return;
        }
        // Lines 16 on: a page of their own, under the underscore line and without the two heading lines.
        out_.NewPage();
        out_.SetupPrinterFont();
        out_.EmptyLine();
        out_.EmptyLine();
        out_.PrintLineAt(2, ComparisonRule);
        out_.EmptyLine();
        out_.PrintLineAt(1, second);
    }

    void Plan() {
        out_.EmptyLine();
        out_.PrintLineAt(25, "Investment Growth Calculation");
        out_.EmptyLine();
        out_.EmptyLine();
        Inputs();
        out_.EmptyLine();
        Heading();
        // Rounded as CalculateSavings rounds the same slot, a tie going to the even number (2.5
        // gives 2), so the loop matches the rows in WorkTable as long as the slot still holds the
        // calculated term.
        const int years = WholeHalfEven(s_.InputValues(4).ToDouble());
        int counter = FirstYearCounter;
        for (int j = 1; j <= years; ++j) {
            YearLine(j);
            out_.CountLine(counter, NextPageCounter, [this] {
                out_.EmptyLine();
                out_.EmptyLine();
                out_.EmptyLine();
                Heading();
            });
        }
        out_.PrintLineAt(2, PlanRule);
        out_.EmptyLine();
        // The totals sit one row below the last computed year: row 26 for 25 years. A term of 0
        // still computes one year, so its totals are in row 2, hence the max.
        Totals(std::max(years, 1) + 1);
    }

    void Inputs() {
        const Table<Currency>& in = s_.InputValues;
        const std::string& symbol = s_.CurrencySymbol;
        Input("Amount of Lump Sum Invested at Start", RightJustifyValue(symbol + FormatPattern(in(1), InputMoney), 14));
        Input("Annual Amount Invested each Year", RightJustifyValue(symbol + FormatPattern(in(2), InputMoney), 14));
        // The percent sign is added after the justification, so the digits of rates, amounts and
        // years share one right edge.
        Input("Increase the annual Investment Rate by", RightJustifyValue(FormatPattern(in(6), RatePattern), 14) + "%");
        Input("Annual Interest/Growth Rate(%)", RightJustifyValue(FormatPattern(in(3), RatePattern), 14) + "%");
        Input("Time in Years", RightJustifyValue(FormatPattern(in(4), "###"), 14));
        Input("Adjust for Annual Inflation Rate(%)", RightJustifyValue(FormatPattern(in(5), RatePattern), 14) + "%");
    }

    void Input(std::string_view label, const std::string& value) {
        out_.PrintAt(2, label);
        out_.PrintLastCell(52, value);
        out_.EmptyLine();
    }

    void Heading() {
        out_.PrintLineAt(2, PlanHeading);
        out_.PrintLineAt(2, PlanRule);
        out_.EmptyLine();
    }

    // WorkTable takes the column first and the year second, as CommitPlan fills it.
    void YearLine(int j) {
        const Table<Currency>& t = s_.WorkTable;
        out_.PrintCell(2, RightJustifyValue(FormatPattern(t(1, j), "###"), 3));
        out_.PrintCell(17, RightJustifyValue(FormatPattern(t(2, j), MoneyPattern), 14));
        out_.PrintCell(39, RightJustifyValue(FormatPattern(t(3, j), MoneyPattern), 13));
        out_.PrintLastCell(61, RightJustifyValue(FormatPattern(t(4, j), MoneyPattern), 13));
    }

    // Expects the totals row, not a year: its column 3 holds the total growth. The symbol goes in
    // before justifying, so it uses up part of the cell's width.
    void Totals(int row) {
        const Table<Currency>& t = s_.WorkTable;
        const std::string& symbol = s_.CurrencySymbol;
        out_.PrintCell(2, "Total:");
        out_.PrintCell(17, RightJustifyValue(symbol + FormatPattern(t(2, row), MoneyPattern), 14));
        out_.PrintCell(39, RightJustifyValue(symbol + FormatPattern(t(3, row), MoneyPattern), 13));
        out_.PrintLastCell(61, RightJustifyValue(symbol + FormatPattern(t(4, row), MoneyPattern), 13));
    }

    const AppState& s_;
    Printout out_;
};

} // namespace

PrintJob PrintSavingsReport(const AppState& state) {
    return SavingsReport(state).Print();
}

} // namespace purselane
