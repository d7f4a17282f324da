/*
 * Prepares the calculators' result tables for drawing and reads them into GraphDrawing values.
 * LoadGraph picks the kind, lets PrepareGraph fill the columns to be drawn, and then Draw2D joins
 * the titles from Heading with the points from ReadPoints. The tables are reached through Cell and
 * Slot, whose RuntimeFailure LoadGraph and Draw2D turn into a drawing with a note. AppState
 * carries the data between these steps, so preparation has to come before Draw2D for the yearly
 * kinds. Draw3D works from an earlier drawing and needs no tables.
 */
#include "graph/core/graph_data.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "app/core/window_names.h"

namespace purselane {

namespace {

// A cell the graph reads or prepares. A result larger than the tables it was left in, or tables already
// released, cannot be drawn: the drawing says so instead of showing part of it.
template <class T> T& Cell(Table<T>& table, int col, int row) {
    if (!table.Contains(col, row)) {
        throw RuntimeFailure(UnreadableGraphNote);
    }
    return table(col, row);
}
template <class T> const T& Cell(const Table<T>& table, int col, int row) {
    if (!table.Contains(col, row)) {
        throw RuntimeFailure(UnreadableGraphNote);
    }
    return table(col, row);
}
template <class T> const T& Slot(const Table<T>& table, int index) {
    if (!table.Contains(index)) {
        throw RuntimeFailure(UnreadableGraphNote);
    }
    return table(index);
}

// Mode also holds the mortgage display choice, so here it counts only together with the savings
// source. Compound growth is a comparison whatever Mode says.
bool IsComparison(const AppState& state) {
    return state.GraphSource == GraphSourceCode::CompoundGrowth ||
           (state.GraphSource == GraphSourceCode::Savings && state.Mode == SavingsMode::Comparison);
}

// WorkTable column 5 = column 4 for the rows of the result.
void CopyValuesToGraphColumn(AppState& state) {
    for (int i = 1; i <= state.RowCount; ++i) {
        Cell(state.WorkTable, 5, i) = Cell(state.WorkTable, 4, i);
    }
}

// The values at the start of each year: each year's end value moves one row down, the first year starts with
// the capital.
void ShiftToStartOfYear(AppState& state) {
    // Column 4 is only read and column 5 only written, so no value is lost on the way down. The
    // last pass writes row RowCount + 1, so the table needs one row more than the result. With a
    // capital of 1000 and end values 900 and 800, column 5 becomes 1000, 900, 800, and the two
    // points drawn are 1000 and 900.
    for (int i = 1; i <= state.RowCount; ++i) {
        Cell(state.WorkTable, 5, i + 1) = Cell(state.WorkTable, 4, i);
    }
    Cell(state.WorkTable, 5, 1) = Slot(state.InputValues, 1);
}

ChartType ChartOf(GraphKind kind) {
    switch (kind) {
    case GraphKind::FundValues:
        return ChartType::Pie3D;
    case GraphKind::Funds3D:
    case GraphKind::Yearly3D:
    case GraphKind::Comparison3D:
        return ChartType::Bar3D;
    default:
        return ChartType::Bar2D;
    }
}

// Everything of a 2D drawing that does not come from the tables.
GraphDrawing Heading(const AppState& state, GraphKind kind, int printStyle) {
    GraphDrawing d;
    d.kind = kind;
    d.chart = ChartOf(kind);
    d.printStyle = printStyle;
    d.currencySymbol = state.CurrencySymbol;
    // The savings comparison compares money; the other comparisons compare rates.
    const bool moneyCompared = state.Mode == SavingsMode::Comparison;
    switch (kind) {
    case GraphKind::FundGains:
        d.title = "Current Value ";
        d.valueAxisTitle = "Gain %";
        d.legend = true;
        d.unit = ValueUnit::Percent;
        break;
    case GraphKind::FundValues:
        d.title = "Distribution";
        d.valueAxisTitle = "Value";
        d.legend = true;
        d.unit = ValueUnit::Money;
        break;
    case GraphKind::Comparison:
        d.title = state.GraphTitle;
        d.valueAxisTitle = moneyCompared ? state.CurrencySymbol + "Value " : "Gain %";
        d.legend = true;
        d.unit = moneyCompared ? ValueUnit::Money : ValueUnit::Percent;
        break;
    default:
        d.title = state.GraphTitle;
        d.unit = ValueUnit::Money;
        break;
    }
    return d;
}

void ReadPoints(const AppState& state, GraphDrawing& d) {
    // A RowCount of zero or less gives a drawing with no points and no note, which is not treated
    // as a failure.
    const int n = GraphPointCount(state.RowCount);
    for (int i = 1; i <= n; ++i) {
        switch (d.kind) {
        case GraphKind::FundGains:
        case GraphKind::Comparison:
            d.texts.push_back(Cell(state.SummaryNames, 0, i));
            d.values.push_back(Cell(state.SummaryTable, 5, i).ToDouble());
            break;
        case GraphKind::FundValues: {
            d.texts.push_back(Cell(state.SummaryNames, 0, i));
            // The whole part of the value: ten-thousandths divided toward zero.
            const std::int64_t whole = Cell(state.SummaryTable, 3, i).Units() / Currency::Scale;
            // A value of 1234.99 is drawn as 1234, and -0.50 as 0.
            d.values.push_back(static_cast<double>(whole));
            break;
        }
        default: {
            // PrepareMortgageGraph leaves its years and balances in SummaryTable, while the other
            // yearly sources have theirs in WorkTable. In both, column 1 is the text under the bar
            // and column 5 its height.
            const Table<Currency>& table =
                state.GraphSource == GraphSourceCode::Mortgage ? state.SummaryTable : state.WorkTable;
            d.texts.push_back(FormatPattern(Cell(table, 1, i), "0"));
            d.values.push_back(Cell(table, 5, i).ToDouble());
            break;
        }
        }
    }
}

// ReadPoints may have added some points before it failed, even a text without its value, so both
// lists are emptied and only the headings and the note remain.
GraphDrawing Unreadable(GraphDrawing d) {
    d.texts.clear();
    d.values.clear();
    d.note = UnreadableGraphNote;
    return d;
}

} // namespace

int GraphPointCount(Integer rowCount) {
    return rowCount < 0 ? 0 : rowCount;
}

void PrepareMortgageGraph(AppState& state) {
    // Adding 0.49 before rounding makes a part year count as a whole one: 12.25 becomes 12.74 and
    // then 13, while 12 stays 12.
    const int years = WholeHalfEven(state.YearsToPayoff + 0.49);
    const int perYear = state.PaymentsPerYear;
    const Currency paidOff = Currency::FromWhole(1);
    for (int i = 1; i <= years; ++i) {
        if (state.Mode == MortgageDisplay::All) {
            // One row per payment: the year's last balance, or the first one that has paid the loan off.
            const int first = i == 1 ? 1 : (i - 1) * perYear;
            for (int k = first; k <= i * perYear; ++k) {
                const Currency balance = Cell(state.WorkTable, 4, k);
                // Every pass overwrites the same row, so the balance of the last payment looked at
                // is the one that stays. It goes to row i + 1 because the end of one year is the
                // start of the next.
                Cell(state.SummaryTable, 5, i + 1) = balance;
                Cell(state.SummaryTable, 1, i + 1) = Currency::FromWhole(i + 1);
                if (balance <= paidOff) {
                    break;
                }
            }
        } else {
            // In the other display modes WorkTable is read as one row per year, so no search is
            // needed.
            Cell(state.SummaryTable, 5, i + 1) = Cell(state.WorkTable, 4, i);
            Cell(state.SummaryTable, 1, i + 1) = Currency::FromWhole(i + 1);
        }
    }
    // The loop fills rows 2 to years + 1, and the first year's opening balance comes from the
    // inputs instead.
    Cell(state.SummaryTable, 5, 1) = Slot(state.InputValues, 1);
    Cell(state.SummaryTable, 1, 1) = Currency::FromWhole(1);
    // RowCount changes only after every cell is written, so a failure leaves the old count
    // although some rows may already be new. Row years + 1, the balance after the last year, falls
    // outside the count and is not drawn.
    state.RowCount = static_cast<Integer>(years);
}

// Fund tables, compound growth and savings comparisons need no step here, since ReadPoints takes
// their values straight from SummaryTable.
void PrepareGraph(AppState& state) {
    switch (state.GraphSource) {
    case GraphSourceCode::Savings:
        if (state.Mode == SavingsMode::Single) {
            CopyValuesToGraphColumn(state);
        }
        break;
    case GraphSourceCode::RetirePercentage:
    case GraphSourceCode::CapitalRequired:
    case GraphSourceCode::Plan401K:
        CopyValuesToGraphColumn(state);
        break;
    case GraphSourceCode::RetireFixed:
        ShiftToStartOfYear(state);
        break;
    case GraphSourceCode::Mortgage:
        PrepareMortgageGraph(state);
        break;
    default:
        break;
    }
}

GraphKind LoadKind(const AppState& state) {
    switch (state.GraphSource) {
    case GraphSourceCode::FundTable:
        return GraphKind::FundGains;
    case GraphSourceCode::Savings:
        return state.Mode == SavingsMode::Single ? GraphKind::Yearly : GraphKind::Comparison;
    case GraphSourceCode::CompoundGrowth:
        return GraphKind::Comparison;
    default:
        return GraphKind::Yearly;
    }
}

GraphKind ThreeDeeKind(const AppState& state) {
    if (IsComparison(state)) {
        return GraphKind::Comparison3D;
    }
    return state.GraphSource == GraphSourceCode::FundTable ? GraphKind::Funds3D : GraphKind::Yearly3D;
}

GraphKind Sav2DKind(const AppState& state) {
    return IsComparison(state) ? GraphKind::Comparison : GraphKind::Yearly;
}

bool IsThreeDee(GraphKind kind) {
    return kind == GraphKind::Funds3D || kind == GraphKind::Yearly3D || kind == GraphKind::Comparison3D;
}

GraphDrawing Draw2D(const AppState& state, GraphKind kind, int printStyle) {
    // Heading reads no table, so it can stand outside the try block and its titles survive a
    // failed reading.
    GraphDrawing d = Heading(state, kind, printStyle);
    try {
        ReadPoints(state, d);
    } catch (const RuntimeFailure&) {
        return Unreadable(d);
    }
    return d;
}

GraphDrawing Draw3D(const GraphDrawing& onScreen, GraphKind kind, int printStyle) {
    // The copy keeps the texts, values, unit and legend, and also the note of a reading that
    // failed. A pie on screen becomes bars because the chart type is set anew.
    GraphDrawing d = onScreen;
    d.kind = kind;
    d.chart = ChartType::Bar3D;
    d.printStyle = printStyle;
    return d;
}

GraphDrawing LoadGraph(AppState& state, int printStyle) {
    const GraphKind kind = LoadKind(state);
    try {
        PrepareGraph(state);
    } catch (const RuntimeFailure&) {
        // After a failed preparation the tables may be half written, so they are not read and only
        // the headings are shown.
        return Unreadable(Heading(state, kind, printStyle));
    }
    return Draw2D(state, kind, printStyle);
}

std::string OpenerWindow(Integer graphSource) {
    switch (graphSource) {
    case GraphSourceCode::FundTable:
        return WindowName::FundTable;
    case GraphSourceCode::Savings:
        return WindowName::SavingsCalc;
    case GraphSourceCode::RetirePercentage:
    case GraphSourceCode::RetireFixed:
        return WindowName::RetireCalc;
    case GraphSourceCode::Mortgage:
        return WindowName::MortgageCalc;
    case GraphSourceCode::CapitalRequired:
        return WindowName::CapitalReqdCalc;
    case GraphSourceCode::CompoundGrowth:
        return WindowName::FindCompoundCalc;
    case GraphSourceCode::Plan401K:
        return WindowName::Plan401KCalc;
    default:
        return WindowName::MenuMain;
    }
}

} // namespace purselane
