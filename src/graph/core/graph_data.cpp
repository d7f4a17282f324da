#include "graph/core/graph_data.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "app/core/window_names.h"

namespace purselane {

namespace {

bool IsComparison(const AppState& state) {
    return state.GraphSource == GraphSourceCode::CompoundGrowth ||
           (state.GraphSource == GraphSourceCode::Savings && state.Mode == SavingsMode::Comparison);
}

// WorkTable column 5 = column 4 for the rows of the result.
void CopyValuesToGraphColumn(AppState& state) {
    for (int i = 1; i <= state.RowCount; ++i) {
        state.WorkTable(5, i) = state.WorkTable(4, i);
    }
}

// The values at the start of each year: each year's end value moves one row down, the first year starts with
// the capital.
void ShiftToStartOfYear(AppState& state) {
    for (int i = 1; i <= state.RowCount; ++i) {
        state.WorkTable(5, i + 1) = state.WorkTable(4, i);
    }
    state.WorkTable(5, 1) = state.InputValues(1);
}

ChartType ChartOf(int kind) {
    switch (kind) {
    case 2:
        return ChartType::Pie3D;
    case 4:
    case 5:
    case 7:
        return ChartType::Bar3D;
    default:
        return ChartType::Bar2D;
    }
}

// Everything of a 2D drawing that does not come from the tables.
GraphDrawing Heading(const AppState& state, int kind, int printStyle) {
    GraphDrawing d;
    d.kind = kind;
    d.chart = ChartOf(kind);
    d.printStyle = printStyle;
    d.currencySymbol = state.CurrencySymbol;
    switch (kind) {
    case 1:
        d.title = "Current Value ";
        d.valueAxisTitle = "Gain %";
        d.legend = true;
        d.unit = ValueUnit::Percent;
        break;
    case 2:
        d.title = "Distribution";
        d.valueAxisTitle = "Value";
        d.legend = true;
        d.unit = ValueUnit::Money;
        break;
    case 6:
        d.title = state.GraphTitle;
        d.valueAxisTitle = state.Mode == 2 ? state.CurrencySymbol + "Value " : "Gain %";
        d.legend = true;
        d.unit = state.Mode == 2 ? ValueUnit::Money : ValueUnit::Percent;
        break;
    default:
        d.title = state.GraphTitle;
        d.unit = ValueUnit::Money;
        break;
    }
    return d;
}

void ReadPoints(const AppState& state, GraphDrawing& d) {
    const int n = GraphPointCount(state.RowCount);
    for (int i = 1; i <= n; ++i) {
        switch (d.kind) {
        case 1:
        case 6:
            d.texts.push_back(state.SummaryNames(0, i));
            d.values.push_back(state.SummaryTable(5, i).ToDouble());
            break;
        case 2: {
            d.texts.push_back(state.SummaryNames(0, i));
            // The whole part of the value: ten-thousandths divided toward zero.
            const std::int64_t whole = state.SummaryTable(3, i).Units() / Currency::Scale;
            d.values.push_back(static_cast<double>(whole));
            break;
        }
        default: {
            const Table<Currency>& table = state.GraphSource == 4 ? state.SummaryTable : state.WorkTable;
            d.texts.push_back(FormatPattern(table(1, i), "0"));
            d.values.push_back(table(5, i).ToDouble());
            break;
        }
        }
    }
}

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
    const int years = WholeHalfEven(state.YearsToPayoff + 0.49);
    const int perYear = state.PaymentsPerYear;
    const Currency paidOff = Currency::FromWhole(1);
    for (int i = 1; i <= years; ++i) {
        if (state.Mode == 2) {
            // One row per payment: the year's last balance, or the first one that has paid the loan off.
            const int first = i == 1 ? 1 : (i - 1) * perYear;
            for (int k = first; k <= i * perYear; ++k) {
                const Currency balance = state.WorkTable(4, k);
                state.SummaryTable(5, i + 1) = balance;
                state.SummaryTable(1, i + 1) = Currency::FromWhole(i + 1);
                if (balance <= paidOff) {
                    break;
                }
            }
        } else {
            state.SummaryTable(5, i + 1) = state.WorkTable(4, i);
            state.SummaryTable(1, i + 1) = Currency::FromWhole(i + 1);
        }
    }
    state.SummaryTable(5, 1) = state.InputValues(1);
    state.SummaryTable(1, 1) = Currency::FromWhole(1);
    state.RowCount = static_cast<Integer>(years);
}

void PrepareGraph(AppState& state) {
    switch (state.GraphSource) {
    case 1:
        if (state.Mode == 1) {
            CopyValuesToGraphColumn(state);
        }
        break;
    case 2:
    case 5:
    case 7:
        CopyValuesToGraphColumn(state);
        break;
    case 3:
        ShiftToStartOfYear(state);
        break;
    case 4:
        PrepareMortgageGraph(state);
        break;
    default:
        break;
    }
}

int LoadKind(const AppState& state) {
    switch (state.GraphSource) {
    case 0:
        return 1;
    case 1:
        return state.Mode == 1 ? 3 : 6;
    case 6:
        return 6;
    default:
        return 3;
    }
}

int ThreeDeeKind(const AppState& state) {
    if (IsComparison(state)) {
        return 7;
    }
    return state.GraphSource == 0 ? 4 : 5;
}

int Sav2DKind(const AppState& state) {
    return IsComparison(state) ? 6 : 3;
}

GraphDrawing Draw2D(const AppState& state, int kind, int printStyle) {
    GraphDrawing d = Heading(state, kind, printStyle);
    try {
        ReadPoints(state, d);
    } catch (const RuntimeFailure&) {
        return Unreadable(d);
    }
    return d;
}

GraphDrawing Draw3D(const GraphDrawing& onScreen, int kind, int printStyle) {
    GraphDrawing d = onScreen;
    d.kind = kind;
    d.chart = ChartType::Bar3D;
    d.printStyle = printStyle;
    return d;
}

GraphDrawing LoadGraph(AppState& state, int printStyle) {
    const int kind = LoadKind(state);
    try {
        PrepareGraph(state);
    } catch (const RuntimeFailure&) {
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
