#pragma once

#include "app/core/app_state.h"
#include "app/core/undo_history.h"
#include "funds/core/fund_file.h"

#include <cstddef>

namespace purselane {

// The file in memory after a step of the investment manager, as the application state holds it: the funds
// (SummaryNames rows 1 to RowCount and the all-records row 31), the records (WorkTable and RecordCodeDates rows
// 1 to RecordCount), and the entry window's positions (SelectedFund, EntryFund, RecordCursor, ShownRecord), so
// that after an undo it shows the fund and record it showed then. Only the used rows are kept: a full file
// of 1000 records takes about 90 KB, a full history about 9 MB.
// FileChanged is not part of it: the history's saved marker gives it. The current prices (SummaryTable column
// 2) are not either, as they are typed outside any step; see RestoreFunds.
struct FundSnapshot {
    FundFile contents;
    Integer selectedFund = 0;
    Integer entryFund = 0;
    Integer recordCursor = 0;
    Integer shownRecord = 0;
    // The same state when the funds and records are the same, wherever the window stood.
    bool operator==(const FundSnapshot& other) const { return contents == other.contents; }
};

FundSnapshot FundSnapshotOf(const AppState& state);
// Puts the funds, records, counts and positions back (the tables created anew if they were released). The
// current price of a fund row is kept when the row holds the same fund name before and after, and dropped
// (0) when it does not: a price belongs to its row, and an undone sort or fund deletion moves the funds.
void RestoreFunds(AppState& state, const FundSnapshot& snapshot);

// The undo history of the investment manager (the entry window and the menu's commands share one). The windows:
// - Start(state) when the menu loads, after Open has replaced the file, and after New; Clear() when the
//   investment manager is left;
// - Record(state) after each committed step: a record stored (added or corrected), a record deleted, a fund
//   added or deleted, Sort Records, an import (ApplyImport: one step);
// - on Ctrl+Z Undo(state), on Ctrl+Shift+Z or Ctrl+Y Redo(state): when true, redraw from the state (the entry
//   window shows record ShownRecord of EntryFund, the menu ShowFundInfo); FileChanged has been set from
//   Changed();
// - MarkSaved() after a save that wrote the file.
class FundHistory {
public:
    explicit FundHistory(std::size_t stepLimit = UndoStepLimit) : history_(stepLimit) {}

    // `saved`: memory holds what the file holds (after an open, a new empty file).
    void Start(const AppState& state, bool saved = true) { history_.Start(FundSnapshotOf(state), saved); }
    void Clear() { history_.Clear(); }
    bool Started() const { return history_.Started(); }
    // false when the funds and records are as they were (nothing recorded).
    bool Record(const AppState& state) { return history_.Record(FundSnapshotOf(state)); }
    // The file in memory as it was before the last step (after the next one); false when there is none. Sets
    // FileChanged to 1 when memory then differs from the file, else 0.
    bool Undo(AppState& state) { return Restore(state, history_.Undo()); }
    bool Redo(AppState& state) { return Restore(state, history_.Redo()); }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void MarkSaved() { history_.MarkSaved(); }
    bool Changed() const { return history_.Changed(); }
    const UndoHistory<FundSnapshot>& Steps() const { return history_; }

private:
    bool Restore(AppState& state, const FundSnapshot* snapshot) {
        if (snapshot == nullptr) {
            return false;
        }
        RestoreFunds(state, *snapshot);
        state.FileChanged = history_.Changed() ? Flag::On : Flag::Off;
        return true;
    }

    UndoHistory<FundSnapshot> history_;
};

} // namespace purselane
