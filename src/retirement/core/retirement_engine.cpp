#include "retirement/core/retirement_engine.h"

#include "app/core/exact_integer.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <cmath>

namespace purselane {

namespace {

// Caps both choices: more typed years are refused under Percentage, while a fixed amount simply
// stops there. The table therefore needs at most 51 rows, the totals included.
constexpr int YearLimit = 50;
constexpr const char* RowPattern = "####,,###.00";
constexpr const char* TotalPattern = "####,,##0.00";

class Projection {
public:
    Projection(AppState& state, CellTexts cells, RetirementResult& result)
        : s_(state), makeCells_(cells == CellTexts::Make), out_(result), amounts_(AmountRule::Of(state)) {}

    void Run() {
        s_.HelpShown = Flag::Off;
        s_.RowCount = 0;
        s_.FieldDirty = Flag::Off;
        value_ = amounts_.Store(s_.InputValues(1));
        rate_ = Rate::FromPercent(s_.InputValues(2));
        fixed_ = WithdrawalChoiceOf(s_) == WithdrawalChoice::FixedAmount;
        const int years = fixed_ ? 0 : WholeHalfEven(s_.InputValues(4).ToDouble());
        if (years > YearLimit) {
            out_.messages.push_back(RetireYearsLimit);
            return;
        }
        if (years < 0) {
            throw RuntimeFailure("Subscript out of range");
        }
        const bool withinSavings = fixed_ ? FixedAmount() : Percentage(years);
        if (!withinSavings) {
            out_.messages.push_back(RetireSavingsMessage);
            return;
        }
        Commit();
        if (makeCells_) {
            CellTexts();
        }
        out_.completed = true;
    }

private:
    // Each year a share of the value at its start; false when a year's withdrawal exceeds the value.
    bool Percentage(int years) {
        const Rate drawn = Rate::FromPercent(s_.InputValues(3));
        const Rate growthLessDrawn = Rate::One() + rate_ - drawn;
        Currency v = value_;
        for (int a = 1; a <= years; ++a) {
            // The extra half-tenth of a cent is kept: it counts in the totals. The cent rule rounds it away.
            const Currency withdrawal = amounts_.Store(CentsFloorPlusHalfTenth(v, drawn));
            if (withdrawal > v) {
                return false;
            }
            const Currency interest = amounts_.Of(rate_, v);
            // Under the cent rule the value is what its row shows it to be, so each year foots.
            const Currency next =
                amounts_.Cents() ? v + interest - withdrawal : CentsFloorPlusHalfTenth(v, growthLessDrawn);
            AddRow(a, interest, withdrawal, next);
            v = next;
        }
        lastValue_ = years > 0 ? v : Currency();
        return true;
    }

    // A fixed amount every month until the capital is used up or for 50 years; false when twelve monthly
    // amounts exceed the value.
    bool FixedAmount() {
        const Currency monthly = amounts_.Store(s_.InputValues(3));
        const Currency yearly = monthly * Currency::FromWhole(12);
        if (yearly > value_) {
            return false;
        }
        const Currency m = MonthlyGrowthRate(s_.InputValues(2));
        Currency v = value_;
        int b = 0;
        while (true) {
            ++b;
            Currency yearInterest;
            for (int month = 0; month < 12; ++month) {
                MonthlyStep(v, m, monthly, yearInterest);
            }
            AddRow(b, yearInterest, yearly, v);
            if (b == YearLimit || v <= yearly) {
                break;
            }
        }
        if (b < YearLimit) {
            // The last year pays out what is left, with the interest of its remaining months.
            const Currency rest = v;
            Currency yearInterest;
            const int months = MonthsPaidOut(rest, monthly);
            for (int month = 0; month < months; ++month) {
                MonthlyStep(v, m, monthly, yearInterest);
            }
            AddRow(b + 1, yearInterest, rest + yearInterest, Currency());
            lastValue_ = Currency();
        } else {
            lastValue_ = v;
        }
        return true;
    }

    void MonthlyStep(Currency& v, Currency m, Currency monthly, Currency& yearInterest) const {
        const Currency interest = amounts_.Times(v, m);
        v = v + interest - monthly;
        yearInterest += interest;
    }

    // Years must count up from 1 without gaps, because Commit and CellTexts use the number as the
    // row index.
    void AddRow(int year, Currency interest, Currency withdrawn, Currency value) {
        rows_.push_back(RetirementRow{year, interest, withdrawn, value});
        totalInterest_ += interest;
        totalWithdrawn_ += withdrawn;
    }

    // Only a completed projection reaches the tables, so a refusal or a failure leaves nothing half-written.
    void Commit() {
        Table<Currency>& t = s_.WorkTable;
        const int n = static_cast<int>(rows_.size());
        // The farthest cell first: when the table cannot hold the totals row, nothing is written.
        t(4, n + 1) = lastValue_;
        t(1, n + 1) = Currency::FromWhole(n);
        for (const RetirementRow& row : rows_) {
            t(1, row.year) = Currency::FromWhole(row.year);
            t(2, row.year) = row.interest;
            t(3, row.year) = row.withdrawn;
            t(4, row.year) = row.value;
        }
        t(2, n + 1) = totalInterest_;
        t(3, n + 1) = totalWithdrawn_;

        out_.years = n;
        out_.gridRows = n + 5 <= 25 ? 25 : n + 4;
        out_.totalsRow = n + 2;
        s_.RowCount = static_cast<Integer>(n);
        s_.GraphSource = fixed_ ? GraphSourceCode::RetireFixed : GraphSourceCode::RetirePercentage;
        s_.GraphTitle = std::string(fixed_ ? FixedAmountGraphTitle : PercentageGraphTitle);
        s_.InputDialogText = SignPlaceText(static_cast<double>(n));
    }

    void CellTexts() {
        out_.cells.assign(static_cast<std::size_t>(out_.gridRows), {});
        const GridSetup grid = RetireGridSetup();
        for (std::size_t c = 0; c < grid.columns.size(); ++c) {
            out_.cells[0][c] = std::string(grid.columns[c].header);
        }
        for (const RetirementRow& row : rows_) {
            auto& cells = out_.cells[static_cast<std::size_t>(row.year)];
            cells[0] = std::to_string(row.year);
            cells[1] = FormatPattern(row.interest, RowPattern);
            cells[2] = FormatPattern(row.withdrawn, RowPattern);
            cells[3] = FormatPattern(row.value, RowPattern);
        }
        const std::string& symbol = s_.CurrencySymbol;
        auto& totals = out_.cells[static_cast<std::size_t>(out_.totalsRow)];
        totals[0] = "Total:";
        totals[1] = symbol + FormatPattern(totalInterest_, TotalPattern);
        totals[2] = symbol + FormatPattern(totalWithdrawn_, TotalPattern);
        totals[3] = symbol + FormatPattern(lastValue_, TotalPattern);
    }

    AppState& s_;
    bool makeCells_ = true;
    RetirementResult& out_;
    AmountRule amounts_;

    Currency value_;
    Rate rate_;
    bool fixed_ = false;
    std::vector<RetirementRow> rows_;
    Currency totalInterest_;
    Currency totalWithdrawn_;
    Currency lastValue_;
};

} // namespace

// For example, 1234.56 at 8 % is 98.7648, cut to 98.76 and returned as 98.7605. Five units are
// 0.0005.
Currency CentsFloorPlusHalfTenth(Currency value, Rate factor) {
    return factor.FloorCentsOf(value) + Currency::FromUnits(5);
}

int MonthsPaidOut(Currency rest, Currency monthly) {
    if (monthly.Units() == 0) {
        throw RuntimeFailure("Division by zero");
    }
    if (monthly.Units() < 0) {
        throw RuntimeFailure("Invalid procedure call");
    }
    // Both amounts are in the same units, so the scale cancels out: 5300 over 1000 gives 5.
    // FixedAmount passes at most twelve monthly amounts, so 12 is reached when the rest equals
    // them exactly.
    const __int128 months = exact::FloorDivide(rest.Units(), monthly.Units());
    if (months < 0 || months > 12) {
        throw RuntimeFailure("Overflow");
    }
    return static_cast<int>(months);
}

Currency MonthlyGrowthRate(Currency annualPercent) {
    const double r = Rate::FromPercent(annualPercent).ToDouble();
    // (1 + r)^(1/12) - 1 as expm1(log1p(r) / 12), which keeps the digits of a small rate. FromDouble refuses a
    // NaN or an infinity as well as a value out of range.
    return Currency::FromDouble(std::expm1(std::log1p(r) / 12.0));
}

RetirementResult CalculateRetirement(AppState& state, CellTexts cells) {
    RetirementResult result;
    try {
        Projection(state, cells, result).Run();
    } catch (const RuntimeFailure&) {
        result = RetirementResult{};
        result.messages.push_back(WrongEntryMessage());
        state.RowCount = 0;
    }
    return result;
}

} // namespace purselane
