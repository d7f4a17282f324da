/*
 * Copies the funds, records and window positions out of the application state and puts such a copy
 * back. Both directions go through the FundFile form, so an undo restores what a saved file would
 * hold.
 */
#include "funds/core/fund_history.h"

#include "funds/core/fund_records.h"

#include <array>
#include <string>
#include <utility>

namespace purselane {

FundSnapshot FundSnapshotOf(const AppState& state) {
    FundSnapshot snapshot;
    // Without tables there is nothing to read, and the contents stay those of an empty file.
    if (state.SummaryNames.IsAllocated()) {
        snapshot.contents = FundFileOf(state);
    }
    snapshot.selectedFund = state.SelectedFund;
    snapshot.entryFund = state.EntryFund;
    snapshot.recordCursor = state.RecordCursor;
    snapshot.shownRecord = state.ShownRecord;
    return snapshot;
}

void RestoreFunds(AppState& state, const FundSnapshot& snapshot) {
    const bool hadTables = state.SummaryNames.IsAllocated() && state.SummaryTable.IsAllocated();
    std::array<std::string, FundLimit + 1> namesBefore;
    Table<Currency> prices;
    if (hadTables) {
        for (int row = 1; row <= FundLimit; ++row) {
            // Unused rows count as an empty name, so a row that gains or loses its fund loses its
            // price.
            namesBefore[static_cast<std::size_t>(row)] = row <= state.RowCount ? state.SummaryNames(0, row) : "";
        }
        // Taken out first, because ApplyFundFile creates the summary table anew.
        prices = std::move(state.SummaryTable);
    }
    ApplyFundFile(state, snapshot.contents);
    if (hadTables) {
        for (int row = 1; row <= FundLimit; ++row) {
            const std::string nameAfter = row <= state.RowCount ? state.SummaryNames(0, row) : "";
            if (nameAfter != namesBefore[static_cast<std::size_t>(row)]) {
                prices(2, row) = Currency();
            }
        }
        state.SummaryTable = std::move(prices);
    }
    state.SelectedFund = snapshot.selectedFund;
    state.EntryFund = snapshot.entryFund;
    state.RecordCursor = snapshot.recordCursor;
    state.ShownRecord = snapshot.shownRecord;
}

} // namespace purselane
