/*
 * Tests undo and redo of the net worth statement against what a user would see in the asset grid
 * and the Net label. A test changes an AppState through the statement functions and calls Record
 * after each change; Undo and Redo then write an earlier or later state back into it. The history
 * also keeps NetWorthChanged in step with the state last started from or saved. The last test
 * takes and restores a snapshot directly, without a history.
 */
#include "networth/core/net_history.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace purselane {
namespace {

AppState Loaded() {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    return state;
}

// Typing a text into a cell, key by key, as the window hands the keys over.
void Type(AppState& state, NetSide side, int row, int col, const std::string& text) {
    // Carries the keys typed so far from one call to the next. It starts empty for each text, so
    // typing into a filled cell replaces its amount, as the 100-step test relies on.
    std::string keyBuffer;
    for (const char ch : text) {
        ASSERT_EQ(NetKeyPress(state, side, row, col, keyBuffer, "", static_cast<unsigned char>(ch)).action,
                  NetKeyAction::Store);
    }
}

void Insert(AppState& state, NetSide side, const std::string& line) {
    ASSERT_FALSE(InsertBlankLine(state, side, line));
}

// What the asset grid and the Net label show: "row: description | amount" for every row with text.
std::vector<std::string> Shown(const AppState& state) {
    const NetStatementView view = ShowStatementAsTyped(state);
    std::vector<std::string> lines;
    for (std::size_t row = 1; row < view.assets.rows.size(); ++row) {
        const auto& cells = view.assets.rows[row];
        // Blank rows are skipped but keep their numbers, so a gap shows: an empty statement gives
        // "3: Total Assets" with nothing for rows 1 and 2.
        if (!cells[0].empty() || !cells[1].empty()) {
            lines.push_back(std::to_string(row) + ": " + cells[0] + " | " + cells[1]);
        }
    }
    lines.push_back("Net " + view.net);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(NetWorthHistory, EveryKindOfStepUndoneAndRedone) {
    AppState state = Loaded();
    NetWorthHistory history;
    history.Start(state);
    struct Step {
        Lines shown;
        bool changesPending;
    };
    std::vector<Step> steps{{Shown(state), false}};
    const auto record = [&](bool changesPending) {
        // Record answers true only if the state differs from the last one recorded, so each step
        // here must really change something.
        EXPECT_TRUE(history.Record(state, changesPending));
        steps.push_back({Shown(state), changesPending});
    };

    Type(state, NetSide::Assets, 1, 0, "House");
    record(true);
    Type(state, NetSide::Assets, 1, 1, "200000");
    record(true);
    ASSERT_FALSE(NetCalculate(state));
    record(false);
    Insert(state, NetSide::Assets, "1");
    record(false);
    // The inserted line pushed House down to row 2, so its description is deleted there and the
    // amount stays behind.
    ASSERT_TRUE(NetDeleteCell(state, NetSide::Assets, 2, 0));
    record(true);
    // Calculate drops the row left with an amount but no description: the total falls from
    // $200,000.00 to $0.00 and moves up from row 5 to row 4.
    ASSERT_FALSE(NetCalculate(state));
    record(false);
    EXPECT_FALSE(history.Record(state, false)) << "a second Calculate tidies nothing";

    // What each step left, as a user saw it.
    const Lines expected[] = {
        {"3: Total Assets | $0.00", "Net $.00"},
        {"1: House | ", "3: Total Assets | $0.00", "Net $.00"},
        {"1: House | 200,000.00", "3: Total Assets | $0.00", "Net $.00"},
        {"1: House | 200,000.00", "4: Total Assets | $200,000.00", "Net $200,000.00"},
        {"1: BlankLine | ", "2: House | 200,000.00", "5: Total Assets | $200,000.00", "Net $200,000.00"},
        {"1: BlankLine | ", "2:  | 200,000.00", "5: Total Assets | $200,000.00", "Net $200,000.00"},
        {"1: BlankLine | ", "4: Total Assets | $0.00", "Net $.00"},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].shown, expected[i]) << "step " << i;
    }

    for (std::size_t i = steps.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.Undo(state));
        EXPECT_EQ(Shown(state), steps[i - 1].shown) << "undone to step " << i - 1;
        EXPECT_EQ(history.ChangesPending(), steps[i - 1].changesPending);
        // Step 0 is the state the history started from, and only there is nothing changed.
        EXPECT_EQ(state.NetWorthChanged, i - 1 == 0 ? 0 : 1);
    }
    EXPECT_FALSE(history.Undo(state));
    for (std::size_t i = 1; i < steps.size(); ++i) {
        ASSERT_TRUE(history.Redo(state));
        EXPECT_EQ(Shown(state), steps[i].shown) << "redone to step " << i;
    }
    EXPECT_FALSE(history.Redo(state));
    // Undone to the line typed but not calculated: Calculate from there tidies what was typed then.
    for (int i = 0; i < 4; ++i) {
        history.Undo(state);
    }
    // Four undos from step 6 land on step 2. The Calculate below must then give step 3 by working
    // it out again, not by a redo, so undo has to bring back what Calculate reads as well as what
    // is shown.
    ASSERT_EQ(Shown(state), steps[2].shown);
    ASSERT_FALSE(NetCalculate(state));
    EXPECT_EQ(Shown(state), steps[3].shown);
}

TEST(NetWorthHistory, UndoingToTheSavedStatementClearsTheChangedFlag) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("purselane-net-history-" + std::to_string(::getpid()) + ".nwt");
    AppState state = Loaded();
    NetWorthHistory history;
    history.Start(state);
    Type(state, NetSide::Liabilities, 1, 0, "Mortgage");
    history.Record(state, true);
    Type(state, NetSide::Liabilities, 1, 1, "120000");
    history.Record(state, true);
    NetCalculate(state);
    history.Record(state, false);
    state.CurrentFilePath = file.string();
    ASSERT_FALSE(SaveStatement(state));
    // Makes the calculated statement, the third recorded step, the one that counts as unchanged;
    // the flag is from now on measured against it and not against the start.
    history.MarkSaved();
    EXPECT_EQ(state.NetWorthChanged, 0);

    Type(state, NetSide::Assets, 1, 0, "Car");
    history.Record(state, true);
    EXPECT_TRUE(history.Changed());
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(state.NetWorthChanged, 0) << "memory is the file saved again: nothing to ask about";
    EXPECT_EQ(NetExitDecision(state), NetExitStep::Clear);
    // One step before the saved one also counts as changed, since the file holds something else.
    // The two redos below pass through the saved step, flag 0, to the typed Car, flag 1.
    ASSERT_TRUE(history.Undo(state));
    EXPECT_EQ(state.NetWorthChanged, 1);
    EXPECT_EQ(NetExitDecision(state), NetExitStep::Ask);
    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(state.NetWorthChanged, 0);
    ASSERT_TRUE(history.Redo(state));
    EXPECT_EQ(state.NetWorthChanged, 1);

    // Opening the saved file starts afresh: the file opened is the saved state.
    AppState opened = Loaded();
    ASSERT_TRUE(ReadStatementFile(opened, file.string()));
    history.Start(opened);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Changed());
    std::filesystem::remove(file);
}

TEST(NetWorthHistory, KeepsTheLast100Steps) {
    AppState state = Loaded();
    NetWorthHistory history;
    history.Start(state);
    Type(state, NetSide::Assets, 1, 0, "Savings");
    history.Record(state, true);
    for (int step = 1; step <= 120; ++step) {
        Type(state, NetSide::Assets, 1, 1, std::to_string(step));
        ASSERT_TRUE(history.Record(state, true));
    }
    int undone = 0;
    while (history.Undo(state)) {
        ++undone;
    }
    // The start, "Savings" and 120 amounts make 122 states. A hundred undos need 101 of them, so
    // the oldest 21 are gone: the start, "Savings" alone and amounts 1 to 19. The oldest one left
    // shows 20.00.
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(Shown(state), (Lines{"1: Savings | 20.00", "3: Total Assets | $0.00", "Net $.00"}));
    EXPECT_EQ(state.NetWorthChanged, 1) << "the empty statement it started from was dropped";
}

TEST(NetWorthHistory, RestoresTablesReleasedByLeaving) {
    AppState state = Loaded();
    Type(state, NetSide::Assets, 1, 0, "Boat");
    NetCalculate(state);
    const NetWorthSnapshot snapshot = NetWorthSnapshotOf(state, false);
    ClearNetWorth(state);
    RestoreNetWorth(state, snapshot);
    EXPECT_EQ(Shown(state), (Lines{"1: Boat | ", "4: Total Assets | $0.00", "Net $.00"}));
    // Compares the whole snapshot, which may hold more than the lines shown. Both are taken with
    // the same pending flag, so a difference can only come from the restored state.
    EXPECT_EQ(NetWorthSnapshotOf(state, false), snapshot);
}

} // namespace
} // namespace purselane
