/*
 * Projects a 401(k) balance year by year from the eight inputs in AppState and lays the result out
 * as text for a grid. CalculatePlan401k runs one Projection, which reads InputValues, fills
 * WorkTable with year rows and a totals row, and formats the cells from that table.
 * LoadPlan401kState has to allocate InputValues before a calculation or a field text can read it.
 * RowCount drops to 0 at the start and takes the years only at the end, so a refused or failed run
 * leaves it at 0.
 */
#include "plan401k/core/plan401k.h"

#include "app/core/calculator_state.h"
#include "app/core/field_rules.h"
#include "app/core/rate.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <algorithm>
#include <limits>

namespace purselane {

// Projection reads the slots by literal number, so renumbering one here means changing ReadRates
// and Shape as well. The window pairs these entries with its label places by index and hands on
// the names through data(), so the order counts and each name must stay a null-terminated literal.
const std::array<Plan401kField, 8> Plan401kFields{{
    {"InCurrBal", "Label1", " Current balance in the 401(k)  account.", 1, Currency::FromWhole(10000)},
    {"InCurrSal", "Label2", " Your current annual salary.", 2, Currency::FromWhole(50000)},
    {"InCntrbRate", "Label3", " Your annual 401(k) rate(%) of  contribution.", 3, Currency::FromWhole(5)},
    {"InCompRate", "Label4", " The Company contribution      rate(%).", 4, Currency::FromWhole(4)},
    {"InAnnSalRaise", "Label5", " Estimated rate(%) of annual    salary raise.", 5, Currency::FromWhole(4)},
    {"InRetnRate", "Label6", " Annual rate(%)  of return on    your 401(k).", 6, Currency::FromWhole(10)},
    {"InInflRate", "Label7", " Estimated rate(%) of annual    inflation.", 7, Currency::FromWhole(0)},
    {"InNumYears", "Label8", " No. of years to retirement.", 8, Currency::FromWhole(25)},
}};

const std::array<std::string_view, 5> Plan401kColumnHeaders{"Year Number", "  Annual    Salary",
                                                            " Combined Contributions", " Interest/Growth Compounded",
                                                            "      Current        Value"};

GridSetup Plan401kGridSetup() {
    return {.rows = Plan401kGridRows,
            .headerHeightTwips = 550,
            .columns = {{Plan401kColumnHeaders[0], 150, CellAlign::Centre},
                        {Plan401kColumnHeaders[1], 750},
                        {Plan401kColumnHeaders[2], 750},
                        {Plan401kColumnHeaders[3], 1000},
                        {Plan401kColumnHeaders[4], 1000}}};
}

namespace {

constexpr const char* RowMoney = "####,,###.00";
constexpr const char* TotalMoney = "####,,##0.00";
// The 50-year limit needs rows 0 to 51, with the totals of a 50-year run in row 51, so this bound
// leaves ample room.
constexpr int LastWorkRow = 101;

const FieldRule& YearsRule() {
    return FieldRuleFor(Plan401kWindowName, "InNumYears");
}

// Serves a single run: the steps pass their results on through the members, so their order in Run
// matters. It writes straight into the caller's result, which therefore keeps what was set before
// an exception.
class Projection {
public:
    Projection(AppState& state, bool texts, Plan401kResult& result)
        : s_(state), texts_(texts), out_(result), amounts_(AmountRule::Of(state)) {}

    void Run() {
        Start();
        if (!Shape()) {
            return;
        }
        ReadRates();
        YearRows();
        TotalsRow();
        if (texts_) {
            CellTexts();
        }
        // This is the number of years asked for, not of rows made: 0 years still give one year
        // row, but RowCount stays 0.
        s_.RowCount = static_cast<Integer>(years_);
        s_.GraphTitle = std::string(Plan401kGraphTitle);
        out_.completed = true;
    }

private:
    void Start() {
        s_.HelpShown = Flag::Off;
        s_.RowCount = 0;
        s_.FieldDirty = Flag::Off;
    }

    // The years, the grid's rows and the rows the table takes; false when the years are over the limit.
    bool Shape() {
        // A negative count throws before gridRows is set, so the caller gets 0 rows and an empty
        // cell list.
        years_ = Plan401kYears(s_.InputValues(8));
        if (years_ < 0) {
            throw RuntimeFailure("Invalid procedure call");
        }
        out_.years = years_;
        // Header, balance row, blank row and totals need four rows besides the years, and the
        // fifth is spare. Up to 20 years fit the 25 rows; 25 years give 30 rows, with the totals
        // in row 28 at the latest.
        out_.gridRows = years_ + 5 <= Plan401kGridRows ? Plan401kGridRows : years_ + 5;
        if (texts_) {
            out_.cells.assign(static_cast<std::size_t>(out_.gridRows), {});
            for (std::size_t c = 0; c < Plan401kColumnHeaders.size(); ++c) {
                out_.cells[0][c] = std::string(Plan401kColumnHeaders[c]);
            }
        }
        // The size and headers are already set here, so 60 years give an empty grid of 65 rows
        // along with the message. Returning before the allocation leaves the previous WorkTable as
        // it was.
        if (years_ > Plan401kYearLimit) {
            out_.messages.push_back(YearsLimitMessage);
            return false;
        }
        // Afresh, so that nothing of an earlier, longer table stays below this one.
        s_.WorkTable.Allocate2(5, LastWorkRow);
        return true;
    }

    void ReadRates() {
        balance_ = amounts_.Store(s_.InputValues(1));
        salary_ = amounts_.Store(s_.InputValues(2));
        // The two rates are added before they meet the salary, so the contribution is rounded
        // once: 5% and 4% of 50000 are taken as 9%, which is 4500.
        contributionRate_ = Rate::FromPercent(s_.InputValues(3)) + Rate::FromPercent(s_.InputValues(4));
        raise_ = Rate::FromPercent(s_.InputValues(5));
        return_ = Rate::FromPercent(s_.InputValues(6));
        inflation_ = Rate::FromPercent(s_.InputValues(7));
    }

    // Year 1 is computed even for 0 years. The contribution goes in at the start of the year, the return is
    // earned on the whole value, and inflation takes its share of the value at the end of the year.
    void YearRows() {
        Table<Currency>& t = s_.WorkTable;
        // Row 0 holds nothing but this starting value, which the report reads for its balance
        // line.
        t(4, 0) = balance_;
        out_.yearRows = std::max(years_, 1);
        Currency contribution = amounts_.Of(contributionRate_, salary_);
        Currency value = balance_;
        // The starting balance counts as money paid in, so the contributions total includes it and
        // the growth total does not.
        moneyIn_ = balance_;
        for (int year = 1; year <= out_.yearRows; ++year) {
            // Year 1 uses the salary and contribution as entered. Later years raise each from its
            // own rounded predecessor: at 4%, 50000 becomes 52000 and 4500 becomes 4680.
            if (year > 1) {
                salary_ += amounts_.Of(raise_, salary_);
                contribution += amounts_.Of(raise_, contribution);
            }
            moneyIn_ += contribution;
            // With the load values year 1 starts from 10000 + 4500 = 14500, earns 1450 at 10% and
            // ends at 15950. An inflation of 3% would take 478.50 off that and leave 15471.50.
            const Currency principal = value + contribution;
            const Currency interest = amounts_.Of(return_, principal);
            const Currency grown = principal + interest;
            value = grown - amounts_.Of(inflation_, grown);
            t(0, year) = salary_;
            t(1, year) = Currency::FromWhole(year);
            t(2, year) = contribution;
            t(3, year) = interest;
            t(4, year) = value;
        }
        lastValue_ = value;
    }

    void TotalsRow() {
        Table<Currency>& t = s_.WorkTable;
        const int row = out_.yearRows + 1;
        t(1, row) = Currency::FromWhole(out_.yearRows);
        t(2, row) = moneyIn_;
        t(4, row) = lastValue_;
        // Growth is what the final value has over the money paid in, not the sum of the interest
        // column. After one year at 3% inflation that is 15471.50 - 14500 = 971.50, although the
        // interest was 1450.
        t(3, row) = lastValue_ - moneyIn_;
    }

    void CellTexts() {
        const Table<Currency>& t = s_.WorkTable;
        const bool balanceRow = balance_ > Currency::FromWhole(1);
        // A balance of 1.00 or less gets no row of its own, and year 1 moves up to row 1.
        out_.firstYearRow = balanceRow ? 2 : 1;
        if (balanceRow) {
            out_.cells[1][4] = FormatPattern(balance_, RowMoney);
        }
        for (int year = 1; year <= out_.yearRows; ++year) {
            auto& cells = out_.cells[static_cast<std::size_t>(out_.firstYearRow + year - 1)];
            cells[0] = std::to_string(year);
            // The grid starts with the year number and then the salary, while WorkTable has the
            // salary in column 0 and the year in column 1. Grid columns 1 to 4 therefore come from
            // these table columns.
            const int columns[] = {0, 2, 3, 4};
            for (std::size_t c = 1; c <= 4; ++c) {
                cells[c] = FormatPattern(t(columns[c - 1], year), RowMoney);
            }
        }
        // One row stays empty after the last year.
        out_.totalsRow = out_.firstYearRow + out_.yearRows + 1;
        auto& totals = out_.cells[static_cast<std::size_t>(out_.totalsRow)];
        const int row = out_.yearRows + 1;
        totals[0] = "Total:";
        for (std::size_t c = 2; c <= 4; ++c) {
            totals[c] = s_.CurrencySymbol + FormatPattern(t(static_cast<int>(c), row), TotalMoney);
        }
    }

    AppState& s_;
    bool texts_ = true;
    Plan401kResult& out_;
    AmountRule amounts_;
    int years_ = 0;
    // salary_ moves on with each year, while balance_ keeps the starting value because CellTexts
    // tests it after the loop.
    Currency balance_, salary_, moneyIn_, lastValue_;
    Rate contributionRate_, raise_, return_, inflation_;
};

} // namespace

void LoadPlan401kState(AppState& state) {
    state.WorkTable.Allocate2(5, LastWorkRow);
    state.InputValues.Allocate(8);
    state.ReportPages.Allocate(3);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    state.RowCount = 0;
    // The slots exist only after the allocation above, so this loop has to follow it.
    for (const Plan401kField& field : Plan401kFields) {
        state.InputValues(field.slot) = field.loadValue;
    }
}

void LeavePlan401kState(AppState& state) {
    LeaveCalculatorState(state);
}

std::string Plan401kFieldText(const AppState& state, std::string_view field) {
    const FieldRule& rule = FieldRuleFor(Plan401kWindowName, field);
    return FieldDisplayText(rule, state.InputValues(rule.slot), state.CurrencySymbol);
}

Integer Plan401kYears(Currency slotValue) {
    const int years = WholeHalfEven(slotValue.ToDouble());
    // The range is checked while the number is still an int; after the cast an oversized count
    // would already have changed its value.
    if (years > std::numeric_limits<Integer>::max() || years < std::numeric_limits<Integer>::min()) {
        throw RuntimeFailure("Overflow");
    }
    return static_cast<Integer>(years);
}

std::string StorePlan401kYears(AppState& state, double number) {
    // Rounding happens twice, as it does for a stored value: 12.50001 becomes 12.5 as currency and
    // then 12 years, where rounding once would give 13. The slot is written only after both steps
    // succeed, so a failure leaves the old years in place.
    const Integer years = Plan401kYears(Currency::FromDouble(number));
    const Currency value = Currency::FromWhole(years);
    state.InputValues(YearsRule().slot) = value;
    return FieldDisplayText(YearsRule(), value, state.CurrencySymbol);
}

Plan401kResult CalculatePlan401k(AppState& state, CellTexts texts) {
    Plan401kResult result;
    const bool makeTexts = texts == CellTexts::Make;
    try {
        Projection(state, makeTexts, result).Run();
    } catch (const RuntimeFailure&) {
        // The grid keeps its rows, empty below the header.
        result.completed = false;
        if (makeTexts) {
            // The failure may come before the cells were sized or halfway through filling them.
            // Sizing to gridRows and clearing from row 1 on gives the same outcome in both cases,
            // with the headers kept if they were set.
            result.cells.resize(static_cast<std::size_t>(result.gridRows));
            for (std::size_t row = 1; row < result.cells.size(); ++row) {
                result.cells[row] = {};
            }
        }
        result.yearRows = 0;
        result.firstYearRow = 0;
        result.totalsRow = 0;
        result.messages.push_back(WrongEntryMessage());
        state.RowCount = 0;
    }
    return result;
}

} // namespace purselane
