#pragma once

#include "app/core/app_state.h"
#include "app/core/undo_history.h"
#include "networth/core/net_statement.h"

#include <cstddef>
#include <vector>

namespace purselane {

// What the net worth window shows after a step, as the application state holds it: both line tables as they
// stand (rows 0 to 31, typed lines not yet tidied included), the two line counts, the totals and the net worth
// of the last tidy-up, and whether NetInfo ("Changes made, Calculate") was showing.
// NetWorthChanged is not part of it: the history's saved marker gives it. CurrentFileName, Mode, FieldDirty,
// ReportPages and the grids' EditRow, EditCol and KeyBuffer are not either: no step changes them.
struct NetWorthSnapshot {
    std::vector<CellValue> assets;      // (column, row) at row * 2 + column
    std::vector<CellValue> liabilities; // the same
    Integer assetCount = 0;
    Integer liabilityCount = 0;
    Currency totalAssets;
    Currency totalLiabilities;
    Currency netWorth;
    bool changesPending = false; // NetInfo shown
    bool operator==(const NetWorthSnapshot&) const = default;
};

NetWorthSnapshot NetWorthSnapshotOf(const AppState& state, bool changesPending);
// Puts the snapshot's tables, counts and totals back (the line tables allocated if they were released).
void RestoreNetWorth(AppState& state, const NetWorthSnapshot& snapshot);

// What the grids and the Net label show for the statement as it stands: ShowStatement of the last tidy-up,
// with the cells typed since then over it (a description as typed, an amount in the form "###,,###.00").
// This is what the window showed after a step, so after an undo or redo it redraws from this. (An amount of 0
// typed on one of the counted lines shows empty here, where the cell showed ".00".)
NetStatementView ShowStatementAsTyped(const AppState& state);

// The undo history of the net worth window. The window:
// - Start(state) when it loads, after Open has replaced the statement, and after New; Clear() when it is left;
// - Record(state, NetInfo shown) after each committed step: a cell typed and left (once per cell, when the
//   current cell moves away from a cell whose KeyBuffer changed), Delete on a cell, Insert blank line, and
//   Calculate (a Calculate that tidied nothing records nothing). A cancelled Open tidies the statement: record
//   it as a step rather than starting afresh, so the steps before it can still be taken back;
// - on Ctrl+Z Undo(state), on Ctrl+Shift+Z or Ctrl+Y Redo(state): when true, redraw from
//   ShowStatementAsTyped and show NetInfo when ChangesPending(); NetWorthChanged has been set from Changed();
// - MarkSaved() after a save that wrote the file.
class NetWorthHistory {
public:
    explicit NetWorthHistory(std::size_t stepLimit = UndoStepLimit) : history_(stepLimit) {}

    // `saved`: memory holds what the file holds (after a load, an open, a new statement).
    void Start(const AppState& state, bool saved = true, bool changesPending = false) {
        history_.Start(NetWorthSnapshotOf(state, changesPending), saved);
    }
    void Clear() { history_.Clear(); }
    bool Started() const { return history_.Started(); }
    bool Record(const AppState& state, bool changesPending) {
        return history_.Record(NetWorthSnapshotOf(state, changesPending));
    }
    // The statement as it was before the last step (after the next one); false when there is none. Sets
    // NetWorthChanged to 1 when memory then differs from the file, else 0.
    bool Undo(AppState& state) { return Restore(state, history_.Undo()); }
    bool Redo(AppState& state) { return Restore(state, history_.Redo()); }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    bool ChangesPending() const { return history_.Present().changesPending; }
    void MarkSaved() { history_.MarkSaved(); }
    bool Changed() const { return history_.Changed(); }
    const UndoHistory<NetWorthSnapshot>& Steps() const { return history_; }

private:
    bool Restore(AppState& state, const NetWorthSnapshot* snapshot) {
        if (snapshot == nullptr) {
            return false;
        }
        RestoreNetWorth(state, *snapshot);
        state.NetWorthChanged = history_.Changed() ? Flag::On : Flag::Off;
        return true;
    }

    UndoHistory<NetWorthSnapshot> history_;
};

} // namespace purselane
