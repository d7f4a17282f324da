/*
 * Checks undo and redo of a fund file held in memory: each test changes an AppState, records the
 * change in a FundHistory and compares the state after every move back or forward. A history
 * starts from the state as it is at that moment, and Record is called after a change, not before
 * it. The helpers change the state through the program's own store, delete and import functions.
 * Besides funds and records, the tests follow the prices, FileChanged and the number of steps
 * kept.
 */
#include "fund_fixture.h"

#include "funds/core/fund_history.h"
#include "funds/core/fund_import.h"
#include "funds/core/fund_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// What the windows show of the file in memory: the funds, the records and the menu's information box.
std::vector<std::string> Shown(const AppState& state) {
    std::vector<std::string> lines{ShowFundInfo(state)};
    for (int row = 1; row <= state.RowCount; ++row) {
        lines.push_back("fund " + state.SummaryNames(0, row) + "," + state.SummaryNames(1, row));
    }
    for (const std::string& line : RecordLines(state)) {
        lines.push_back(line);
    }
    return lines;
}

// Loads the fixture's file text, with a path set so that the information box can show a file name.
// EXPECT is used because an ASSERT macro needs a function that returns void.
AppState Opened() {
    AppState state = FreshState();
    state.CurrentFilePath = "/home/user/SAVINGS.FND";
    EXPECT_FALSE(OpenFundFile(state, SmallPortfolioFile));
    return state;
}

// Rewrites a record as a cash dividend. The slots are reset first so that no price, number or
// commission of an earlier entry remains. SelectedFund stays as the preceding call left it, fund 3
// in the test that uses this.
void Correct(AppState& state, int row, const char* cashDividend) {
    state.Mode = RecordEntryMode::Correcting;
    state.RecordCursor = static_cast<Integer>(row);
    ResetEntrySlots(state);
    state.InputValues(4) = Money(cashDividend);
    ASSERT_TRUE(StoreRecord(state, "C", "7/1/1998", Today(), UsDates).stored);
}

// The row decides what goes: a record's row deletes that record, row 0 the selected fund itself.
// The caller names the outcome it expects in `what`.
void Delete(AppState& state, int fund, int row, Deleted what) {
    state.SelectedFund = static_cast<Integer>(fund);
    state.RecordCursor = static_cast<Integer>(row);
    ASSERT_EQ(DeleteSelected(state), what);
}

// Reads, checks and applies in that order; the state must not change between the check and
// ApplyImport. A failing ASSERT leaves only this helper, not the calling test.
void Import(AppState& state, const std::string& csv) {
    const CsvReadOutcome read = ReadTransactionsCsv(csv);
    ASSERT_TRUE(read.table);
    const ImportCheck check = CheckImport(state, *read.table, GuessImportMapping(read.table->header));
    ASSERT_TRUE(check.CanApply()) << (check.errors.empty() ? "" : check.errors.front().reason);
    ApplyImport(state, check);
}

// steps[i] holds what was shown after i recorded changes, steps[0] being the opened file. Seven
// changes give eight views, compared first with the literal lists and then with each stop on the
// way back and forward.
TEST(FundHistory, EveryKindOfStepUndoneAndRedone) {
    AppState state = Opened();
    FundHistory history;
    history.Start(state);
    struct Step {
        std::vector<std::string> shown;
        Integer entryFund, shownRecord;
    };
    std::vector<Step> steps{{Shown(state), state.EntryFund, state.ShownRecord}};
    const auto record = [&] {
        EXPECT_TRUE(history.Record(state));
        steps.push_back({Shown(state), state.EntryFund, state.ShownRecord});
    };

    AddFundNamed(state, "Cash Fund");
    record();
    AddRecord(state, 3, "C", "7/1/1998", "0", "0", "0", "12");
    // Both fields point at the new entry, fund 3 and row 5, before the step is recorded; the walk
    // back compares them at each stop.
    state.EntryFund = 3;
    state.ShownRecord = 5;
    record();
    Correct(state, 5, "40");
    record();
    SortCommand(state);
    record();
    // The sort has put Cash Fund first, so fund 3 is now Income Fund B and row 2 its one record.
    // The next call then deletes the emptied fund.
    Delete(state, 3, 2, Deleted::Record);
    record();
    Delete(state, 3, 0, Deleted::Fund);
    record();
    Import(state, "Date,Fund,Type,Shares,Price,Fee,Amount\n1998-03-01,Growth Fund A,Buy,10,11,0,\n");
    record();
    SortCommand(state);
    EXPECT_FALSE(history.Record(state)) << "a sort that moves nothing leaves nothing to take back";

    const std::vector<std::string> expected[] = {
        {" SAVINGS.FND    Funds = 2    Records = 4 ", "fund Growth Fund A, 1", "fund Income Fund B, 2",
         "Growth Fund A B 1998-01-15 100 1050", "Income Fund B B 1998-02-02 40 1020",
         "Growth Fund A C 1998-06-30 0 -35.25", "Growth Fund A S 1998-09-01 -40 -475"},
        {" SAVINGS.FND    Funds = 3    Records = 4 ", "fund Growth Fund A, 1", "fund Income Fund B, 2",
         "fund Cash Fund, 3", "Growth Fund A B 1998-01-15 100 1050", "Income Fund B B 1998-02-02 40 1020",
         "Growth Fund A C 1998-06-30 0 -35.25", "Growth Fund A S 1998-09-01 -40 -475"},
        {" SAVINGS.FND    Funds = 3    Records = 5 ", "fund Growth Fund A, 1", "fund Income Fund B, 2",
         "fund Cash Fund, 3", "Growth Fund A B 1998-01-15 100 1050", "Income Fund B B 1998-02-02 40 1020",
         "Growth Fund A C 1998-06-30 0 -35.25", "Growth Fund A S 1998-09-01 -40 -475", "Cash Fund C 1998-07-01 0 -12"},
        {" SAVINGS.FND    Funds = 3    Records = 5 ", "fund Growth Fund A, 1", "fund Income Fund B, 2",
         "fund Cash Fund, 3", "Growth Fund A B 1998-01-15 100 1050", "Income Fund B B 1998-02-02 40 1020",
         "Growth Fund A C 1998-06-30 0 -35.25", "Growth Fund A S 1998-09-01 -40 -475", "Cash Fund C 1998-07-01 0 -40"},
        {" SAVINGS.FND    Funds = 3    Records = 5 ", "fund Cash Fund, 1", "fund Growth Fund A, 2",
         "fund Income Fund B, 3", "Growth Fund A B 1998-01-15 100 1050", "Income Fund B B 1998-02-02 40 1020",
         "Growth Fund A C 1998-06-30 0 -35.25", "Cash Fund C 1998-07-01 0 -40", "Growth Fund A S 1998-09-01 -40 -475"},
        {" SAVINGS.FND    Funds = 3    Records = 4 ", "fund Cash Fund, 1", "fund Growth Fund A, 2",
         "fund Income Fund B, 3", "Growth Fund A B 1998-01-15 100 1050", "Growth Fund A C 1998-06-30 0 -35.25",
         "Cash Fund C 1998-07-01 0 -40", "Growth Fund A S 1998-09-01 -40 -475"},
        {" SAVINGS.FND    Funds = 2    Records = 4 ", "fund Cash Fund, 1", "fund Growth Fund A, 2",
         "Growth Fund A B 1998-01-15 100 1050", "Growth Fund A C 1998-06-30 0 -35.25", "Cash Fund C 1998-07-01 0 -40",
         "Growth Fund A S 1998-09-01 -40 -475"},
        {" SAVINGS.FND    Funds = 2    Records = 5 ", "fund Cash Fund, 1", "fund Growth Fund A, 2",
         "Growth Fund A B 1998-01-15 100 1050", "Growth Fund A B 1998-03-01 10 110",
         "Growth Fund A C 1998-06-30 0 -35.25", "Cash Fund C 1998-07-01 0 -40", "Growth Fund A S 1998-09-01 -40 -475"},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].shown, expected[i]) << "step " << i;
    }
    // Each pass goes back from step i to step i - 1, so the loop ends at i = 1. FileChanged is off
    // only where memory equals the opened file, step 0.
    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.Undo(state));
        EXPECT_EQ(Shown(state), steps[i - 1].shown) << "undone to step " << i - 1;
        EXPECT_EQ(state.EntryFund, steps[i - 1].entryFund);
        EXPECT_EQ(state.ShownRecord, steps[i - 1].shownRecord);
        EXPECT_EQ(state.FileChanged, i - 1 == 0 ? 0 : 1);
    }
    EXPECT_FALSE(history.Undo(state));
    // Comparing with the file text read anew also covers the prices, commissions and dividends,
    // which Shown leaves out.
    EXPECT_EQ(FundFileOf(state), *ReadFundFile(SmallPortfolioFile));
    for (std::size_t i = 1; i < steps.size(); ++i) {
        ASSERT_TRUE(history.Redo(state));
        EXPECT_EQ(Shown(state), steps[i].shown) << "redone to step " << i;
    }
    EXPECT_FALSE(history.Redo(state));
}

// Three places matter: step 0 as opened, step 1 as saved, step 2 with one more record. FileChanged
// must be off at step 1 alone, whether it is reached by Undo or by Redo.
TEST(FundHistory, UndoingToTheSavedFileClearsFileChanged) {
    AppState state = Opened();
    FundHistory history;
    history.Start(state);
    AddRecord(state, 1, "B", "1/1/1999", "10", "1", "0", "0");
    history.Record(state);
    state.CurrentFilePath = "/home/user/SAVED.FND";
    // The writer passed in reports success without touching the disk. MarkSaved comes after
    // Record, so it marks the step that holds the new record.
    ASSERT_FALSE(SaveFundFile(state, [](const std::string&, const std::string&) { return std::error_code(); }));
    history.MarkSaved();
    AddRecord(state, 2, "B", "1/2/1999", "10", "1", "0", "0");
    history.Record(state);
    ASSERT_TRUE(ChangedFileQuestion(state));

    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(state.FileChanged, Flag::Off);
    EXPECT_FALSE(ChangedFileQuestion(state)) << "leaving asks nothing: memory is the file saved";
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(state.FileChanged, Flag::On) << "the file saved holds the record undone";
    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(state.FileChanged, Flag::Off);
    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(state.FileChanged, Flag::On);
}

// SummaryTable(2, row) holds the price of the fund in that row. The prices are set without
// recording a step, so Undo must decide about them: a price stays while its row keeps its fund and
// is cleared when the row goes to another fund or to none.
TEST(FundHistory, PricesStayWithTheirFund) {
    AppState state = FreshState();
    AddFundNamed(state, "beta");
    AddFundNamed(state, "Alpha");
    AddRecord(state, 1, "B", "1/1/1999", "10", "1", "0", "0");
    AddRecord(state, 2, "B", "1/2/1999", "10", "1", "0", "0");
    FundHistory history;
    history.Start(state);
    state.SummaryTable(2, 1) = Money("20");
    state.SummaryTable(2, 2) = Money("30");

    AddFundNamed(state, "Gamma");
    history.Record(state);
    state.SummaryTable(2, 3) = Money("40");
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(state.SummaryTable(2, 1), Money("20")) << "beta is still in row 1";
    EXPECT_EQ(state.SummaryTable(2, 2), Money("30"));
    EXPECT_EQ(state.SummaryTable(2, 3), Currency()) << "Gamma is gone";
    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(state.SummaryTable(2, 1), Money("20"));

    SortCommand(state); // Alpha, Gamma, beta; the prices are dropped
    history.Record(state);
    state.SummaryTable(2, 1) = Money("31");
    state.SummaryTable(2, 3) = Money("21");
    ASSERT_TRUE(history.Undo(state)); // beta, Alpha, Gamma again
    EXPECT_EQ(state.SummaryTable(2, 1), Currency()) << "row 1 held Alpha's price";
    EXPECT_EQ(state.SummaryTable(2, 2), Currency());
    EXPECT_EQ(state.SummaryTable(2, 3), Currency()) << "row 3 held beta's price";
}

TEST(FundHistory, KeepsTheLast100Steps) {
    AppState state = FreshState();
    AddFundNamed(state, "Fund");
    FundHistory history;
    history.Start(state);
    for (int step = 1; step <= 120; ++step) {
        AddRecord(state, 1, "B", "1/1/2000", "10", std::to_string(step).c_str(), "0", "0");
        ASSERT_TRUE(history.Record(state));
    }
    int undone = 0;
    while (history.Undo(state)) {
        ++undone;
    }
    // The newest 100 of 120 steps can be undone, which leaves the records of steps 1 to 20. Each
    // has its step number as its shares, so the last shows 20 shares and, at a price of 10, a book
    // value of 200. FileChanged stays on because the state at Start is out of reach.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(state.RecordCount, 20);
    EXPECT_EQ(state.FileChanged, Flag::On);
    EXPECT_EQ(RecordLines(state).back(), "Fund B 2000-01-01 20 200");
}

} // namespace
} // namespace purselane::testing
