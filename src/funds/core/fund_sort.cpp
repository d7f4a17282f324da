/*
 * Sorts funds by name and records by date in place, and deletes a row of either kind by sorting it
 * to the end and cutting it off. One Shell sort serves both, driven by a comparison and an
 * exchange that take row numbers counted from 1. Exchanging two funds also renumbers their
 * records, so each record stays with its fund.
 */
#include "funds/core/fund_sort.h"

#include "app/core/code_page.h"
#include "funds/core/fund_records.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace purselane {

namespace {

// The exact Shell sort: gap = n / 2 halved to 0; for i from gap to n - 1, b = i - gap + 1, and while b > 0
// exchange b and b + gap when key(b) > key(b + gap), then b -= gap.
template <class InOrder, class Exchange> void ShellSort(int n, InOrder&& inOrder, Exchange&& exchange) {
    // With n = 5 the gaps are 2 and 1; at gap 2 the pairs (1,3), (2,4) and (3,5) are compared, and
    // an exchange of the last leads back to (1,3). With n of 0 or 1 nothing runs.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int b = i - gap + 1; b > 0; b -= gap) {
                const int c = b + gap;
                if (inOrder(b, c)) {
                    break;
                }
                exchange(b, c);
            }
        }
    }
}

struct FundKey {
    bool deleted = false;
    std::string bytes; // the name in Windows-1252
};

bool KeyLessOrEqual(const FundKey& a, const FundKey& b) {
    if (a.deleted != b.deleted) {
        // Exactly one of the two is deleted here, and the order is right when it is b.
        return !a.deleted;
    }
    if (a.deleted) {
        return true;
    }
    // Compared as unsigned character codes.
    const std::string_view x = a.bytes, y = b.bytes;
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
        // Where char is signed, a byte such as 0xC4 would be negative and sort before "A".
        const auto cx = static_cast<unsigned char>(x[k]);
        const auto cy = static_cast<unsigned char>(y[k]);
        if (cx != cy) {
            return cx < cy;
        }
    }
    // One name begins the other or they are equal: "Bond" comes before "Bond A".
    return x.size() <= y.size();
}

// Rows count from 1, so a deletedRow of 0 marks none.
void SortFundsWith(AppState& state, int deletedRow) {
    const int n = state.RowCount;
    std::vector<FundKey> keys(static_cast<std::size_t>(n) + 1);
    for (int row = 1; row <= n; ++row) {
        const std::string& name = state.SummaryNames(0, row);
        // Names are checked when they enter; one the code page cannot hold compares by its UTF-8 bytes.
        keys[static_cast<std::size_t>(row)] = {row == deletedRow, StrictUtf8ToCp1252(name).value_or(name)};
    }
    const auto key = [&](int row) -> FundKey& { return keys[static_cast<std::size_t>(row)]; };
    ShellSort(
        n, [&](int b, int c) { return KeyLessOrEqual(key(b), key(c)); },
        [&](int b, int c) {
            // Only the names move; the number texts stay with their rows. Records of the fund
            // leaving row b therefore take the number of row c, and the other way round.
            const Currency nb = Currency::FromWhole(FundNumberOf(state.SummaryNames(1, b)));
            const Currency nc = Currency::FromWhole(FundNumberOf(state.SummaryNames(1, c)));
            std::swap(state.SummaryNames(0, b), state.SummaryNames(0, c));
            // The keys must move with the names, or later comparisons would judge the wrong rows.
            std::swap(key(b), key(c));
            for (int r = 1; r <= state.RecordCount; ++r) {
                Currency& fund = state.WorkTable(FundColumn, r);
                if (fund == nb) {
                    fund = nc;
                } else if (fund == nc) {
                    // Has to be an else branch: a second plain test would turn a record just set
                    // to nc straight back to nb.
                    fund = nb;
                }
            }
        });
}

} // namespace

void SortFunds(AppState& state) {
    SortFundsWith(state, 0);
}

void SortRecords(AppState& state) {
    const auto inOrder = [&](int b, int c) {
        const AppState::RecordCodeDate& x = state.RecordCodeDates(b);
        const AppState::RecordCodeDate& y = state.RecordCodeDates(c);
        // False orders before true, so a deleted record goes last whatever its date.
        return std::tuple(x.deleted, x.date) <= std::tuple(y.deleted, y.date);
    };
    const auto exchange = [&](int b, int c) {
        for (int col = 0; col <= BookColumn; ++col) {
            std::swap(state.WorkTable(col, b), state.WorkTable(col, c));
        }
        std::swap(state.RecordCodeDates(b), state.RecordCodeDates(c));
    };
    ShellSort(state.RecordCount, inOrder, exchange);
}

void SortCommand(AppState& state) {
    state.FileChanged = Flag::On;
    // The results are kept by fund row, and a sort can put another fund in that row, so they are
    // dropped.
    CreateSummaryTableAnew(state);
    SortFunds(state);
    SortRecords(state);
}

void DeleteRecordRow(AppState& state, int row) {
    if (row < 1 || row > state.RecordCount) {
        throw std::logic_error("Subscript out of range");
    }
    state.RecordCodeDates(row).deleted = true;
    // RecordCount still includes the marked row, so the sort carries it to the last place, where
    // it is cleared.
    SortRecords(state);
    const int last = state.RecordCount;
    for (int col = 0; col <= BookColumn; ++col) {
        state.WorkTable(col, last) = Currency();
    }
    state.RecordCodeDates(last) = {};
    state.RecordCount = static_cast<Integer>(last - 1);
    state.FileChanged = Flag::On;
}

void DeleteFundRow(AppState& state, int row) {
    if (row < 1 || row > state.RowCount) {
        throw std::logic_error("Subscript out of range");
    }
    // Records of the funds that move up are renumbered on the way: in a sorted list of four,
    // deleting fund 2 turns 3 into 2 and 4 into 3.
    SortFundsWith(state, row);
    CreateSummaryTableAnew(state);
    // RowCount still names the removed fund's row here, so it is lowered only after both texts are
    // cleared.
    state.SummaryNames(0, state.RowCount).clear();
    state.SummaryNames(1, state.RowCount).clear();
    state.RowCount = static_cast<Integer>(state.RowCount - 1);
}

} // namespace purselane
