/*
 * Copies the net worth statement out of the application state into a value that can be kept and
 * compared, and puts such a copy back. Both directions use the same flat cell order, so they must
 * change together. For display, the cells typed after the counted lines are laid over the
 * statement of the last tidy-up.
 */
#include "networth/core/net_history.h"

#include "app/core/text.h"

#include <algorithm>

namespace purselane {

namespace {

constexpr int Columns = 2;
// Row 0 is counted too: rows 0 to 31 of two columns make 64 cells.
constexpr std::size_t Cells = std::size_t{Columns} * (NetLastTableRow + 1);

// Row by row: column 1 of row 3 is cell 3 * 2 + 1 = 7.
std::size_t CellIndex(int col, int row) {
    return static_cast<std::size_t>(row) * Columns + static_cast<std::size_t>(col);
}

std::vector<CellValue> CellsOf(const Table<CellValue>& lines) {
    std::vector<CellValue> cells(Cells);
    // A released table gives a full set of empty cells, so PutCells finds the size it expects.
    if (!lines.IsAllocated()) {
        return cells;
    }
    for (int row = 0; row <= NetLastTableRow; ++row) {
        for (int col = 0; col < Columns; ++col) {
            cells[CellIndex(col, row)] = lines(col, row);
        }
    }
    return cells;
}

void PutCells(Table<CellValue>& lines, const std::vector<CellValue>& cells) {
    lines.Allocate2(Columns - 1, NetLastTableRow);
    for (int row = 0; row <= NetLastTableRow; ++row) {
        for (int col = 0; col < Columns; ++col) {
            // The checked access throws on a list that is too short instead of reading past its
            // end.
            lines(col, row) = cells.at(CellIndex(col, row));
        }
    }
}

// The cells typed since the last tidy-up: a tidy-up empties every row after the counted lines, so whatever
// those rows hold was typed; the counted rows show as ShowStatement shows them.
void OverlayTyped(NetGridTexts& grid, const Table<CellValue>& lines, int count) {
    if (!lines.IsAllocated()) {
        return;
    }
    // A count of 4 starts the overlay at row 5; a negative count is taken as 0, so row 0 is never
    // overlaid.
    for (int row = std::max(count, 0) + 1; row <= NetLastLineRow; ++row) {
        auto& shown = grid.rows[static_cast<std::size_t>(row)];
        if (!IsEmptyCell(lines(0, row))) {
            shown[0] = CellDisplayText(lines(0, row));
        }
        if (const double* amount = CellNumberOf(lines(1, row))) {
            shown[1] = FormatPattern(*amount, "###,,###.00");
        } else if (!IsEmptyCell(lines(1, row))) {
            shown[1] = CellDisplayText(lines(1, row));
        }
    }
}

} // namespace

NetWorthSnapshot NetWorthSnapshotOf(const AppState& state, bool changesPending) {
    return {CellsOf(state.AssetLines), CellsOf(state.LiabilityLines), state.AssetLineCount, state.LiabilityLineCount,
            state.TotalAssets,         state.TotalLiabilities,        state.NetWorthValue,  changesPending};
}

// changesPending has no place in the state, so the caller must ask the history for it.
void RestoreNetWorth(AppState& state, const NetWorthSnapshot& snapshot) {
    PutCells(state.AssetLines, snapshot.assets);
    PutCells(state.LiabilityLines, snapshot.liabilities);
    state.AssetLineCount = snapshot.assetCount;
    state.LiabilityLineCount = snapshot.liabilityCount;
    state.TotalAssets = snapshot.totalAssets;
    state.TotalLiabilities = snapshot.totalLiabilities;
    state.NetWorthValue = snapshot.netWorth;
}

NetStatementView ShowStatementAsTyped(const AppState& state) {
    NetStatementView view = ShowStatement(state);
    OverlayTyped(view.assets, state.AssetLines, state.AssetLineCount);
    OverlayTyped(view.liabilities, state.LiabilityLines, state.LiabilityLineCount);
    return view;
}

} // namespace purselane
