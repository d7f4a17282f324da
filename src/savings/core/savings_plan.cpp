#include "savings/core/savings_plan.h"

#include "app/core/calculator_state.h"
#include "app/core/field_rules.h"
#include "app/core/rate.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace purselane {

namespace {

constexpr std::string_view Window = "SavingsCalc";
constexpr std::string_view GridMoney = "####,,###.00";
constexpr std::string_view GridTotal = "####,,##0.00";
constexpr std::string_view LineMoney = "###,,###.00";
constexpr std::string_view LineRate = "##.00";
constexpr std::string_view LineTotal = "#####,,##0.00";
constexpr std::string_view ReportTotal = "####,,##0.00";
constexpr std::string_view ReportUnderline =
    " _____________________________________________________________________________";
// Lines 1 to 15 go into ReportPages entry 1, the rest into entry 2 (the report's second page).
constexpr int FirstPageLines = 15;
constexpr int PlanColumns = 4;
constexpr int ComparisonColumns = 8;
// The header and 22 entries: entry k stands in row k, so the line limit must not go past 22.
constexpr int ComparisonGridRows = 23;
// Holds up to 21 years: the header, the years, an empty row, the totals and one more empty row
// make 25.
constexpr int PlanGridRows = 25;
constexpr int YearLimit = 50;

struct LoadValue {
    int slot;
    int whole;
};
// The window starts with 1,000 invested each year for 25 years at 20 %, with no lump sum,
// inflation or yearly increase.
constexpr std::array<LoadValue, 6> LoadValues{{{1, 0}, {2, 1000}, {3, 20}, {4, 25}, {5, 0}, {6, 0}}};

bool IsComparison(const AppState& state) {
    return state.Mode == SavingsMode::Comparison;
}

// A slot as the 16-bit integer of the program: rounded, a tie to the even number; outside the range it is a
// run-time failure.
Integer SixteenBit(Currency value) {
    // Held in a wider int so that the range can be tested before the cast: 2.5 gives 2 and 3.5
    // gives 4, while 40,000 is above 32,767 and throws. CalculateSavings turns the failure into a
    // message.
    const int whole = WholeHalfEven(value.ToDouble());
    if (whole > std::numeric_limits<Integer>::max() || whole < std::numeric_limits<Integer>::min()) {
        throw RuntimeFailure("Overflow");
    }
    return static_cast<Integer>(whole);
}

// One year of the plan, in WorkTable's columns 1 to 4.
struct YearRow {
    int year = 0;
    // The deposit of this year alone, not the sum so far; in year 1 it includes the lump sum.
    Currency invested;
    Currency interest;
    Currency value;
};

// The plan computed into locals: nothing in AppState changes until every value is known.
struct Plan {
    std::vector<YearRow> years; // years 1 to M
    SavingsTotals totals;
};

// Each year's amount goes in at the start of the year and earns the full year's interest; the inflation
// adjustment comes last and takes its share of the whole value, deposits included. Every amount is stored as
// the amount rule says, so under the cent rule each one is whole cents and the columns add up to the totals.
Plan ComputePlan(Currency lump, Currency annual, Rate interest, Rate inflation, Rate increase, int n,
                 AmountRule amounts) {
    Plan plan;
    const int m = std::max(n, 1);
    plan.years.reserve(static_cast<std::size_t>(m));
    lump = amounts.Store(lump);
    annual = amounts.Store(annual);
    Currency base = lump + annual;
    Currency earned = amounts.Of(interest, base);
    Currency value = base + earned;
    value = value - amounts.Of(inflation, value);
    Currency invested = lump + annual;
    Currency amount = annual;
    plan.years.push_back({1, lump + annual, earned, value});
    for (int j = 2; j <= n; ++j) {
        amount = amount + amounts.Of(increase, amount);
        base = value + amount;
        earned = amounts.Of(interest, base);
        value = base + earned;
        value = value - amounts.Of(inflation, value);
        invested = invested + amount;
        plan.years.push_back({j, amount, earned, value});
    }
    plan.totals = SavingsTotals{m, invested, value - invested, value};
    return plan;
}

std::vector<std::string> HeaderRow(Integer mode) {
    std::vector<std::string> headers;
    for (const GridColumn& column : SavingsGridSetup(mode).columns) {
        headers.emplace_back(column.header);
    }
    return headers;
}

// The grid of the comparison: the header and every line so far.
std::vector<std::vector<std::string>> ComparisonCells(const SavingsLines& lines) {
    std::vector<std::vector<std::string>> cells(ComparisonGridRows, std::vector<std::string>(ComparisonColumns));
    cells[0] = HeaderRow(2);
    for (std::size_t k = 0; k < lines.cells.size(); ++k) {
        // The first stored line goes to row 1, below the header; rows without a line stay empty.
        cells[k + 1].assign(lines.cells[k].begin(), lines.cells[k].end());
    }
    return cells;
}

// The grid before anything is added: the header, and in comparison mode the lines so far.
std::vector<std::vector<std::string>> GridAsItStands(const AppState& state, const SavingsLines& lines, int rows) {
    // The comparison has a fixed size, so rows counts for the single plan only.
    if (IsComparison(state)) {
        return ComparisonCells(lines);
    }
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(rows), std::vector<std::string>(PlanColumns));
    cells[0] = HeaderRow(1);
    return cells;
}

// The grid of a single plan: the years, an empty row, "Total:".
std::vector<std::vector<std::string>> PlanCells(const Plan& plan, int gridRows, const std::string& symbol) {
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(gridRows),
                                                std::vector<std::string>(PlanColumns));
    cells[0] = HeaderRow(1);
    for (const YearRow& row : plan.years) {
        auto& c = cells[static_cast<std::size_t>(row.year)];
        c[0] = std::to_string(row.year);
        c[1] = FormatPattern(row.invested, GridMoney);
        c[2] = FormatPattern(row.interest, GridMoney);
        c[3] = FormatPattern(row.value, GridMoney);
    }
    // The grid needs at least years + 3 rows for this index. With 25 years the years fill rows 1
    // to 25, row 26 stays empty and the totals go to row 27.
    auto& totals = cells[static_cast<std::size_t>(plan.totals.years) + 2];
    totals[0] = "Total:";
    totals[1] = symbol + FormatPattern(plan.totals.invested, GridTotal);
    totals[2] = symbol + FormatPattern(plan.totals.growth, GridTotal);
    totals[3] = symbol + FormatPattern(plan.totals.value, GridTotal);
    return cells;
}

std::string RatePercent(Currency slot) {
    // The slot already holds a percentage, so 20 is shown as 20 and not multiplied by 100.
    return FormatPattern(slot, LineRate) + "%";
}

// Slot 6, the increase, comes before slot 5, the inflation, to match the order of the grid's
// headers. ReportLine uses the same order.
std::array<std::string, 8> LineCells(const AppState& state, const SavingsTotals& totals) {
    const Table<Currency>& in = state.InputValues;
    return {FormatPattern(static_cast<double>(totals.years), "###"),
            FormatPattern(in(1), LineMoney),
            FormatPattern(in(2), LineMoney),
            RatePercent(in(3)),
            RatePercent(in(6)),
            RatePercent(in(5)),
            FormatPattern(totals.invested, LineTotal),
            FormatPattern(totals.value, LineTotal)};
}

// A value right-justified in its place; one that fills it or is wider keeps a blank before it, so that it
// never runs into the value before.
std::string Spaced(const std::string& text, int width) {
    // In a place of 12, a text of 6 gets six blanks before it, while a text of 12 becomes 13
    // characters and moves the rest of the line by one.
    return TextWidth(text) >= width ? " " + text : RightJustifyValue(text, width);
}

// The line's report text: a data line of 78 characters (wider only when a value needs it), a blank and 77
// underscores, an empty line.
std::string ReportLine(const AppState& state, const SavingsTotals& totals) {
    const Table<Currency>& in = state.InputValues;
    // The places add up to the 78 characters: 3 + 12 + 12, three rates of 7 with a percent sign
    // each, then 13 + 14.
    std::string text = Spaced(FormatPattern(static_cast<double>(totals.years), "##"), 3);
    text += Spaced(FormatPattern(in(1), LineMoney), 12);
    text += Spaced(FormatPattern(in(2), LineMoney), 12);
    for (int slot : {3, 6, 5}) {
        text += Spaced(FormatPattern(in(slot), LineRate), 7) + "%";
    }
    text += Spaced(FormatPattern(totals.invested, ReportTotal), 13);
    text += Spaced(FormatPattern(totals.value, ReportTotal), 14);
    text += "\r\n";
    text += ReportUnderline;
    text += "\r\n\r\n";
    return text;
}

// Every table the commit writes must be there and large enough, so that the commit itself cannot fail half
// way. The window allocates them at load, so a missing one is a fault of the program, not of the input.
void CheckTables(const AppState& state, int lastRow, int line) {
    const Table<Currency>& w = state.WorkTable;
    if (w.Dimensions() != 2 || w.Upper(1) < 4 || w.Upper(2) < lastRow) {
        throw std::logic_error("Subscript out of range");
    }
    if (line == 0) {
        return;
    }
    const Table<Currency>& s = state.SummaryTable;
    const Table<std::string>& n = state.SummaryNames;
    const Table<std::string>& r = state.ReportPages;
    if (s.Dimensions() != 2 || s.Upper(1) < 5 || s.Upper(2) < line || n.Dimensions() != 2 || n.Upper(2) < line ||
        r.Dimensions() != 1 || r.Upper() < 2) {
        throw std::logic_error("Subscript out of range");
    }
}

void CommitPlan(AppState& state, const Plan& plan) {
    Table<Currency>& t = state.WorkTable;
    for (const YearRow& row : plan.years) {
        t(1, row.year) = Currency::FromWhole(row.year);
        t(2, row.year) = row.invested;
        t(3, row.year) = row.interest;
        t(4, row.year) = row.value;
    }
    // Rows below the totals are not cleared: after 30 years and then 10, rows 12 to 31 still hold
    // old values. A reader must stop at the totals row.
    const int totalsRow = plan.totals.years + 1;
    t(1, totalsRow) = Currency::FromWhole(plan.totals.years);
    t(2, totalsRow) = plan.totals.invested;
    t(3, totalsRow) = plan.totals.growth;
    t(4, totalsRow) = plan.totals.value;
}

class Calculation {
public:
    Calculation(AppState& state, SavingsLines& lines, SavingsResult& result)
        : s_(state), lines_(lines), out_(result), comparison_(IsComparison(state)) {}

    void Run() {
        Start();
        if (lines_.EntryCount >= SavingsLineLimit) {
            out_.messages.push_back({"Help", "Limit is 22 entries"});
            s_.RowCount = lines_.EntryCount;
            return;
        }
        const Table<Currency>& in = s_.InputValues;
        const Integer n = SixteenBit(in(4));
        PrepareGrid(n);
        if (n > YearLimit) {
            out_.messages.push_back({std::string(SavingsCaption(s_.Mode)), "Wrong entry, 50 Years limit."});
            return;
        }
        const Plan plan = ComputePlan(in(1), in(2), Rate::FromPercent(in(3)), Rate::FromPercent(in(5)),
                                      Rate::FromPercent(in(6)), n, AmountRule::Of(s_));
        if (comparison_) {
            AddLine(plan);
        } else {
            ShowPlan(plan, n);
        }
        out_.totals = plan.totals;
        out_.completed = true;
    }

private:
    void Start() {
        s_.HelpShown = Flag::Off;
        s_.RowCount = 0;
        s_.FieldDirty = Flag::Off;
        out_.gridRows = comparison_ ? ComparisonGridRows : PlanGridRows;
        out_.cells = GridAsItStands(s_, lines_, out_.gridRows);
    }

    // A single plan's grid grows to the years + 4 rows when they do not fit its 25; a term past the limit
    // leaves it at 25 instead of growing it for nothing.
    void PrepareGrid(int n) {
        if (comparison_ || lines_.EntryCount != 0) {
            return;
        }
        // 21 years still fit in 25 rows, 25 years need 29, and a refused 60 stays at 25.
        out_.gridRows = n + 4 <= PlanGridRows || n > YearLimit ? PlanGridRows : n + 4;
        out_.cells = GridAsItStands(s_, lines_, out_.gridRows);
    }

    void ShowPlan(const Plan& plan, int n) {
        // The texts come before the check and the commit, so a failure while making them leaves
        // WorkTable alone.
        std::vector<std::vector<std::string>> cells = PlanCells(plan, out_.gridRows, s_.CurrencySymbol);
        CheckTables(s_, plan.totals.years + 1, 0);
        CommitPlan(s_, plan);
        out_.cells = std::move(cells);
        // A term of 0 or less leaves RowCount at 0, although year 1 is shown and stored.
        s_.RowCount = static_cast<Integer>(std::max(n, 0));
        s_.GraphTitle = std::string(SavingsGraphTitlePlan);
    }

    void AddLine(const Plan& plan) {
        // The number of the new line, counted from 1, serves as grid row and as index in both
        // summary tables.
        const int k = lines_.EntryCount + 1;
        std::array<std::string, 8> cells = LineCells(s_, plan.totals);
        std::string report = ReportLine(s_, plan.totals);
        std::string label = "Row " + SignPlaceText(k);
        CheckTables(s_, plan.totals.years + 1, k);

        CommitPlan(s_, plan);
        s_.SummaryNames(0, k) = std::move(label);
        s_.SummaryTable(5, k) = plan.totals.value;
        s_.ReportPages(k <= FirstPageLines ? 1 : 2) += report;
        out_.cells[static_cast<std::size_t>(k)].assign(cells.begin(), cells.end());
        // The cells are moved away here, so the grid row above has to copy them first.
        lines_.cells.push_back(std::move(cells));
        // Raised together with the stored cells, so that the count and the number of lines agree
        // for the next call.
        lines_.EntryCount = static_cast<Integer>(k);
        out_.line = k;
        // In the comparison RowCount counts lines; for a single plan it counts years.
        s_.RowCount = lines_.EntryCount;
        s_.GraphTitle = std::string(SavingsGraphTitleComparison);
    }

    AppState& s_;
    SavingsLines& lines_;
    SavingsResult& out_;
    bool comparison_ = false;
};

} // namespace

std::string_view SavingsCaption(Integer mode) {
    return mode == SavingsMode::Comparison ? SavingsCaptionComparison : SavingsCaptionPlan;
}

std::vector<std::string_view> SavingsListItems(std::string_view field) {
    if (field == "InLumpInv") {
        return {"10000", "15000", "20000", "25000", "30000", "35000"};
    }
    if (field == "InInvest") {
        return {"1000", "1500", "2000", "2500", "3000", "3500"};
    }
    // The names are compared exactly, and the second one begins with a small letter.
    if (field == "InIncrRate" || field == "inInflatRate") {
        return {"3", "4", "5", "6", "7"};
    }
    if (field == "InRate") {
        return {"10", "12.5", "15", "17.5", "20"};
    }
    if (field == "InTerm") {
        return {"5", "10", "15", "20", "25", "30"};
    }
    // An unknown field gets an empty list, not a failure.
    return {};
}

std::string SavingsLoadText(const AppState& state, std::string_view field) {
    const FieldRule& rule = FieldRuleFor(Window, field);
    const Currency value = state.InputValues(rule.slot);
    // The two money fields are justified here to widths of their own, 15 and 13; the others take
    // the display form of their rule.
    if (field == "InLumpInv") {
        return RightJustifyValue(state.CurrencySymbol + FormatPattern(value, "###,,###.00"), 15);
    }
    if (field == "InInvest") {
        return RightJustifyValue(state.CurrencySymbol + FormatPattern(value, "###,,###.00"), 13);
    }
    return FieldDisplayText(rule, value, state.CurrencySymbol);
}

GridSetup SavingsGridSetup(Integer mode) {
    if (mode == 2) {
        return {.rows = ComparisonGridRows,
                .headerHeightTwips = 510,
                .startWidthTwips = 540,
                .columns = {{"End Year", -80, CellAlign::Centre},
                            {"Lump Sum Investment", 410},
                            {"Annual Investment", 400},
                            {"Interest/ Growth", 225},
                            {"Increase Rate", 225},
                            {"Inflation Rate", 225},
                            {"Total Invested", 500},
                            {"Current  Value", 660}}};
    }
    return {.rows = PlanGridRows,
            .headerHeightTwips = 500,
            .columns = {{" Year Number", 300, CellAlign::Centre},
                        {"     Annual       Investment", 1400},
                        {" Interest/Growth  Compounded", 1400},
                        {"        Current          Value", 1510}}};
}

void LoadSavingsState(AppState& state) {
    state.WorkTable.Allocate2(5, 101);
    state.SummaryNames.Allocate2(1, 24);
    state.SummaryTable.Allocate2(5, 24);
    state.InputValues.Allocate(8);
    state.ReportPages.Allocate(3);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    state.RowCount = 0;
    state.CurrentIndex = 25;
    for (const LoadValue& v : LoadValues) {
        state.InputValues(v.slot) = Currency::FromWhole(v.whole);
    }
}

void LeaveSavingsState(AppState& state) {
    LeaveCalculatorState(state);
}

SavingsResult CalculateSavings(AppState& state, SavingsLines& lines) {
    SavingsResult result;
    try {
        Calculation(state, lines, result).Run();
    } catch (const RuntimeFailure&) {
        // Nothing was committed: the grid stays as the reset left it.
        result = SavingsResult{};
        result.gridRows = IsComparison(state) ? ComparisonGridRows : PlanGridRows;
        result.cells = GridAsItStands(state, lines, result.gridRows);
        result.messages.push_back(WrongEntryMessage());
        state.RowCount = 0;
    }
    return result;
}

} // namespace purselane
