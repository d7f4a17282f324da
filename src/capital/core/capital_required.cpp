#include "capital/core/capital_required.h"

#include "app/core/calculator_state.h"
#include "app/core/rate.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <cmath>
#include <limits>

namespace purselane {

const std::array<std::string_view, 4> CapitalColumnHeaders{
    "Year Number", "     Annual       Investment", "Interest/Growth Compounded", "        Current           Value"};

GridSetup CapitalGridSetup() {
    return {.rows = CapitalGridRows,
            .headerHeightTwips = 500,
            .columns = {{CapitalColumnHeaders[0], 365, CellAlign::Centre},
                        {CapitalColumnHeaders[1], 1400},
                        {CapitalColumnHeaders[2], 1400},
                        {CapitalColumnHeaders[3], 1450}}};
}

const std::array<std::string_view, 6> CapitalCapitalList{"100000", "200000", "300000", "400000", "500000", "600000"};
const std::array<std::string_view, 5> CapitalRateList{"10", "12.5", "15", "17.5", "20"};
const std::array<std::string_view, 6> CapitalTermList{"5", "10", "15", "20", "25", "30"};

// FromUnits counts in fractions of 1 / Scale, so each whole amount is multiplied by Scale first.
const std::array<Currency, 3> CapitalLoadValues{Currency::FromUnits(100000 * Currency::Scale),
                                                Currency::FromUnits(20 * Currency::Scale),
                                                Currency::FromUnits(25 * Currency::Scale)};

namespace {

constexpr std::string_view MoneyPattern = "####,,###.00";
constexpr std::string_view TotalsPattern = "####,,##0.00";

double CheckedFinite(double value) {
    // Stops an infinity or a NaN before it is converted to Currency or returned as a payment.
    if (!std::isfinite(value)) {
        throw RuntimeFailure("Division by zero");
    }
    return value;
}

// Slot 3 as the program's 16-bit integer, a half to the even number.
int YearsOf(Currency slot) {
    // 2.5 gives 2 and 3.5 gives 4. The range check keeps the later cast of the years to Integer
    // from changing the value.
    const int years = WholeHalfEven(slot.ToDouble());
    if (years < std::numeric_limits<Integer>::min() || years > std::numeric_limits<Integer>::max()) {
        throw RuntimeFailure("Overflow");
    }
    return years;
}

// The yearly investment P = C / ((1 + r) s) with s = ((1 + r)^N - 1) / r; at 0 % the limit of the formula,
// the capital spread evenly over the years. (1 + r)^N - 1 is taken as expm1(N log1p(r)): 1 + r rounded to a
// double loses the digits of a tiny rate, and the difference from 1 would lose them again.
double YearlyInvestment(double capital, double r, int years) {
    if (years <= 0) {
        throw RuntimeFailure("Division by zero");
    }
    if (r == 0.0) {
        return capital / years;
    }
    const double s = std::expm1(years * std::log1p(r)) / r;
    return CheckedFinite(capital / ((1.0 + r) * s));
}

class Calculation {
public:
    Calculation(AppState& state, bool texts, CapitalResult& result)
        : s_(state), texts_(texts), out_(result), amounts_(AmountRule::Of(state)) {}

    void Run() {
        s_.HelpShown = Flag::Off;
        s_.FieldDirty = Flag::Off;
        s_.RowCount = 0;
        out_.gridRows = CapitalGridRows;
        const double capital = s_.InputValues(1).ToDouble();
        const int years = YearsOf(s_.InputValues(3));
        if (years > CapitalYearsLimit) {
            out_.messages.push_back({std::string(CapitalCaption), "Wrong entry, 100 Years limit."});
            return;
        }
        const double r = s_.InputValues(2).ToDouble() / 100.0;
        double payment = YearlyInvestment(capital, r, years);
        if (amounts_.Cents()) {
            payment = Currency::CentsFromDouble(payment).ToDouble();
            CentYearRows(Currency::FromDouble(payment), years);
        } else {
            YearRows(payment, r, years);
        }
        out_.payment = payment;
        out_.years = years;
        out_.gridRows = years + 4 <= CapitalGridRows ? CapitalGridRows : years + 4;
        out_.totalsRow = years + 2;
        if (texts_) {
            CellTexts(years);
        }
        s_.RowCount = static_cast<Integer>(years);
        s_.GraphTitle = std::string(CapitalGraphTitle);
        out_.completed = true;
    }

private:
    // The accumulation runs on the unrounded interest; only the interest shown for years 2 to N is rounded to
    // whole cents, and the totals add up the unrounded interest.
    void YearRows(double payment, double r, int years) {
        Table<Currency>& t = s_.WorkTable;
        double value = 0;
        double invested = 0;
        double interestTotal = 0;
        double interest = payment * r;
        double shown = payment * r;
        for (int j = 1; j <= years; ++j) {
            // The interest was worked out on the previous value plus this year's payment, because
            // payments are made at the start of the year. With 100 a year at 10 %, year 1 ends at
            // 100 + 10 = 110; the next interest is (110 + 100) * 0.1 = 21, so year 2 ends at 110 +
            // 100 + 21 = 231.
            value += payment + interest;
            invested += payment;
            interestTotal += interest;
            t(1, j) = Currency::FromWhole(j);
            t(2, j) = Currency::FromDouble(payment);
            t(3, j) = Currency::FromDouble(shown);
            t(4, j) = Currency::FromDouble(CheckedFinite(value));
            interest = (value + payment) * r;
            // Rounds a half upwards: 12.346 becomes floor(1235.1) / 100 = 12.35. The result goes
            // only into the table, never back into value.
            shown = std::floor(0.5 + 100.0 * interest) / 100.0;
        }
        // The totals sit directly after the last year, where CellTexts and the printed report look
        // for them.
        t(1, years + 1) = Currency::FromWhole(years + 1);
        t(2, years + 1) = Currency::FromDouble(invested);
        t(3, years + 1) = Currency::FromDouble(interestTotal);
        t(4, years + 1) = Currency::FromDouble(value);
    }

    // The cent rule: the yearly investment is whole cents, each year's interest is the rate times the value and
    // that year's investment rounded to the cent, and the value grows by exactly both, so the columns add up to
    // the totals (and the final value may differ from the capital wanted by the cents the rounding moved).
    void CentYearRows(Currency payment, int years) {
        Table<Currency>& t = s_.WorkTable;
        const Rate rate = Rate::FromPercent(s_.InputValues(2));
        Currency value;
        Currency invested;
        Currency interestTotal;
        for (int j = 1; j <= years; ++j) {
            const Currency interest = rate.CentsOf(value + payment);
            value += payment + interest;
            invested += payment;
            interestTotal += interest;
            t(1, j) = Currency::FromWhole(j);
            t(2, j) = payment;
            t(3, j) = interest;
            t(4, j) = value;
        }
        t(1, years + 1) = Currency::FromWhole(years + 1);
        t(2, years + 1) = invested;
        t(3, years + 1) = interestTotal;
        t(4, years + 1) = value;
    }

    void CellTexts(int years) {
        const Table<Currency>& t = s_.WorkTable;
        // Every row starts with empty texts, so rows not written below stay blank.
        out_.cells.assign(static_cast<std::size_t>(out_.gridRows), {});
        for (std::size_t c = 0; c < CapitalColumnHeaders.size(); ++c) {
            out_.cells[0][c] = std::string(CapitalColumnHeaders[c]);
        }
        for (int j = 1; j <= years; ++j) {
            auto& row = out_.cells[static_cast<std::size_t>(j)];
            row[0] = std::to_string(j);
            for (int c = 1; c <= 3; ++c) {
                // Grid columns count from 0 and table columns from 1, hence c + 1.
                row[static_cast<std::size_t>(c)] = FormatPattern(t(c + 1, j), MoneyPattern);
            }
        }
        // Grid row N + 1 stays empty; the totals go on the row below.
        auto& totals = out_.cells[static_cast<std::size_t>(out_.totalsRow)];
        totals[0] = "Total:";
        for (int c = 1; c <= 3; ++c) {
            totals[static_cast<std::size_t>(c)] = s_.CurrencySymbol + FormatPattern(t(c + 1, years + 1), TotalsPattern);
        }
    }

    AppState& s_;
    bool texts_;
    CapitalResult& out_;
    AmountRule amounts_;
};

} // namespace

void LoadCapitalState(AppState& state) {
    state.WorkTable.Allocate2(5, 101);
    state.InputValues.Allocate(3);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    state.RowCount = 0;
    state.CurrentIndex = CapitalGridRows;
    for (int slot = 1; slot <= 3; ++slot) {
        state.InputValues(slot) = CapitalLoadValues[static_cast<std::size_t>(slot - 1)];
    }
}

void LeaveCapitalState(AppState& state) {
    LeaveCalculatorState(state);
}

CapitalResult CalculateCapital(AppState& state, CellTexts texts) {
    CapitalResult result;
    try {
        Calculation(state, texts == CellTexts::Make, result).Run();
    } catch (const RuntimeFailure&) {
        result = CapitalResult{};
        result.gridRows = CapitalGridRows;
        result.messages.push_back(WrongEntryMessage());
        state.RowCount = 0;
    }
    return result;
}

std::vector<std::string> CapitalQuickHelpLines(std::string_view currencySymbol) {
    std::vector<std::string> lines(28);
    lines[2] = "100,000.00";
    lines[7] = "           20%";
    lines[12] = "            25";
    lines[24] = " Example. Will show how much annual savings are required to build your Capital";
    lines[25] = " to " + std::string(currencySymbol) + "100,000.00 at 20% compounded over 25 Years.";
    lines[27] = std::string(50, ' ') + "End";
    return lines;
}

std::string CapitalQuickHelp(std::string_view currencySymbol) {
    return CrLfJoined(CapitalQuickHelpLines(currencySymbol));
}

} // namespace purselane
