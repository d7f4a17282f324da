#include "fund_fixture.h"

#include "app/core/runtime_failure.h"
#include "funds/core/fund_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace purselane::testing {
namespace {

TEST(FundSort, FundsByCharacterCodeAndEveryRecordKeepsItsFund) {
    AppState state = FreshState();
    AddFundNamed(state, "beta");
    AddFundNamed(state, "Alpha");
    AddFundNamed(state, "Gamma");
    AddRecord(state, 1, "B", "3/1/1998", "10", "5", "0", "0");
    AddRecord(state, 2, "B", "1/15/1998", "11", "6", "0", "0");
    AddRecord(state, 3, "B", "2/2/1998", "12", "7", "0", "0");
    AddRecord(state, 1, "C", "4/1/1998", "0", "0", "0", "3");
    state.SummaryTable(2, 1) = Money("20");
    SortCommand(state);
    EXPECT_EQ(state.SummaryNames(0, 1), "Alpha");
    EXPECT_EQ(state.SummaryNames(0, 2), "Gamma");
    EXPECT_EQ(state.SummaryNames(0, 3), "beta");
    EXPECT_EQ(state.SummaryNames(1, 3), " 3"); // number texts stay in their rows
    // Records interleaved by date, beta's on fund 3.
    EXPECT_EQ(RecordLines(state), (std::vector<std::string>{"Alpha B 1998-01-15 6 66", "Gamma B 1998-02-02 7 84",
                                                            "beta B 1998-03-01 5 50", "beta C 1998-04-01 0 -3"}));
    EXPECT_EQ(state.WorkTable(FundColumn, 3), Money("3"));
    EXPECT_EQ(state.SummaryTable(2, 1), Currency()); // prices dropped
    EXPECT_EQ(state.FileChanged, Flag::On);
}

TEST(FundSort, EqualDatesEndWhereTheShellSortPutsThem) {
    // Dates 2, 2, 1, 2, 1 (records told apart by their commission 1 to 5). Worked by hand: gap 2 exchanges rows
    // 1/3 and 3/5, gap 1 exchanges rows 2/3, so the order is 3, 5, 2, 4, 1: record 1 passes 2 and 4.
    AppState state = FreshState();
    AddFundNamed(state, "A");
    const char* dates[] = {"1/2/2000", "1/2/2000", "1/1/2000", "1/2/2000", "1/1/2000"};
    const char* fees[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
        AddRecord(state, 1, "B", dates[i], "1", "1", fees[i], "0");
    }
    SortRecords(state);
    std::vector<std::string> order;
    for (int row = 1; row <= 5; ++row) {
        order.push_back(CurrencyFileText(state.WorkTable(CommissionColumn, row)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"3", "5", "2", "4", "1"}));
}

TEST(FundSort, NothingMovesWithOneRow) {
    AppState state = FreshState();
    AddFundNamed(state, "z");
    AddRecord(state, 1, "B", "1/2/2000", "1", "1", "0", "0");
    SortCommand(state);
    EXPECT_EQ(RecordLines(state), (std::vector<std::string>{"z B 2000-01-02 1 1"}));
}

// Funds whose names sort past "zzzzzzzzz" and records dated past 2078, so that a sentinel name or date would
// take the wrong row.
AppState Awkward() {
    AppState state = FreshState();
    AddFundNamed(state, "~Cash");
    AddFundNamed(state, "Alpha");
    AddFundNamed(state, "Ökofonds");
    AddRecord(state, 2, "B", "5/1/1999", "10", "1", "0", "0");
    AddRecord(state, 1, "B", "12/31/9999", "10", "2", "0", "0");
    AddRecord(state, 2, "B", "12/10/2078", "10", "3", "0", "0");
    AddRecord(state, 3, "B", "1/1/2000", "10", "4", "0", "0");
    AddRecord(state, 2, "S", "12/31/9999", "10", "1", "0", "0");
    AddRecord(state, 2, "C", "1/1/1930", "0", "0", "0", "7");
    return state;
}

TEST(FundSort, DeletingRemovesTheChosenRecordAndNothingElse) {
    // Alpha's records in table order are rows 1, 3, 5, 6: the first, a middle and the last are deleted in turn.
    for (const int row : {1, 3, 6}) {
        AppState state = Awkward();
        std::vector<std::string> expected = RecordLines(state);
        expected.erase(expected.begin() + (row - 1));
        DeleteRecordRow(state, row);
        std::vector<std::string> left = RecordLines(state);
        EXPECT_EQ(state.RecordCount, 5);
        std::sort(expected.begin(), expected.end());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, expected) << "row " << row;
        EXPECT_EQ(state.RecordCodeDates(6), AppState::RecordCodeDate{});
        EXPECT_EQ(state.FileChanged, Flag::On);
    }
}

TEST(FundSort, DeletingAnEmptyFundKeepsTheOthersAndTheirRecords) {
    AppState state = Awkward();
    AddFundNamed(state, "Empty");
    std::vector<std::string> before = RecordLines(state);
    state.FileChanged = Flag::Off;
    state.SelectedFund = 4;
    EXPECT_EQ(DeleteSelected(state), Deleted::Fund);
    EXPECT_EQ(state.RowCount, 3);
    // Sorted by character code: "Alpha", "~Cash", "Ökofonds" (0xD6 in Windows-1252).
    EXPECT_EQ(state.SummaryNames(0, 1), "Alpha");
    EXPECT_EQ(state.SummaryNames(0, 2), "~Cash");
    EXPECT_EQ(state.SummaryNames(0, 3), "Ökofonds");
    EXPECT_EQ(state.SummaryNames(0, 4), "");
    EXPECT_EQ(RecordLines(state), before);
    EXPECT_EQ(state.FileChanged, Flag::Off);
    // The deleted fund was the last one but not last by name: a fund in the middle goes the same way.
    AppState other = Awkward();
    AddFundNamed(other, "B middle");
    AddFundNamed(other, "Zeta");
    other.SelectedFund = 4;
    DeleteSelected(other);
    EXPECT_EQ(other.RowCount, 4);
    EXPECT_EQ(other.SummaryNames(0, 4), "Ökofonds");
    EXPECT_EQ(other.SummaryNames(0, 2), "Zeta");
}

TEST(FundSort, DeleteSelectedTakesTheRecordOnDisplay) {
    AppState state = Awkward();
    state.SelectedFund = 2;
    state.RecordCursor = 5; // Alpha's sale
    EXPECT_EQ(DeleteSelected(state), Deleted::Record);
    EXPECT_EQ(state.RecordCount, 5);
    EXPECT_EQ(state.RecordCursor, 1);
    for (const std::string& line : RecordLines(state)) {
        EXPECT_NE(line, "Alpha S 9999-12-31 -1 -10");
    }
    // A cursor on a record of another fund is never taken for the one on display.
    for (int row = 1; row <= state.RecordCount; ++row) {
        if (state.WorkTable(FundColumn, row) != Money("2")) {
            state.RecordCursor = static_cast<Integer>(row);
        }
    }
    const int records = state.RecordCount;
    EXPECT_EQ(DeleteSelected(state), Deleted::Nothing);
    EXPECT_EQ(state.RecordCount, records);
    // Nor is a fund that is not chosen.
    state.SelectedFund = 0;
    EXPECT_EQ(DeleteSelected(state), Deleted::Nothing);
    EXPECT_EQ(state.RecordCount, records);
}

} // namespace
} // namespace purselane::testing
