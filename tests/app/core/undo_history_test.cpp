/*
 * Walks a history of text states through recording, undoing, redoing and saving. Start sets the
 * first state and must come before Record or MarkSaved. Undo and Redo return a pointer to the
 * state they arrive at, or null when there is none, and Changed tells whether the present state
 * differs from the one marked as saved. The saved mark belongs to a state, so it moves out of
 * reach when that state is dropped by a new step or by the cap.
 */
#include "app/core/undo_history.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace purselane {
namespace {

// The state a step leaves is a text here; what the history gives back on undo and redo is the point.
std::string Back(UndoHistory<std::string>& history) {
    // Null becomes a text no test records, so a step that could not be taken compares like any
    // other result.
    const std::string* state = history.Undo();
    return state != nullptr ? *state : "(none)";
}
std::string Forward(UndoHistory<std::string>& history) {
    const std::string* state = history.Redo();
    return state != nullptr ? *state : "(none)";
}

TEST(UndoHistory, UndoRedoAndANewStepDropsTheRedoBranch) {
    UndoHistory<std::string> history;
    history.Start("opened");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Back(history), "(none)");
    EXPECT_TRUE(history.Record("a"));
    EXPECT_TRUE(history.Record("ab"));
    EXPECT_TRUE(history.Record("abc"));
    EXPECT_EQ(Back(history), "ab");
    EXPECT_EQ(Back(history), "a");
    EXPECT_EQ(Forward(history), "ab");
    EXPECT_EQ(history.RedoSteps(), 1u);
    // The present state is "ab", with "abc" still ahead. Recording "abx" replaces that branch,
    // leaving opened, a, ab, abx.
    EXPECT_TRUE(history.Record("abx"));
    EXPECT_FALSE(history.CanRedo()) << "abc is gone";
    EXPECT_EQ(Forward(history), "(none)");
    EXPECT_EQ(Back(history), "ab");
    EXPECT_EQ(Back(history), "a");
    EXPECT_EQ(Back(history), "opened");
    EXPECT_EQ(Back(history), "(none)");
    EXPECT_EQ(history.Present(), "opened");
}

TEST(UndoHistory, AStepThatChangesNothingIsNotRecorded) {
    UndoHistory<std::string> history;
    history.Start("tidy");
    EXPECT_FALSE(history.Record("tidy"));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Changed());
    history.Record("typed");
    history.Undo();
    // The comparison is with the present state after the undo, not with the last one recorded,
    // "typed".
    EXPECT_FALSE(history.Record("tidy")) << "the same as the present state: the redo branch stays";
    EXPECT_EQ(Forward(history), "typed");
}

TEST(UndoHistory, TheSavedMarker) {
    UndoHistory<std::string> history;
    history.Start("file");
    EXPECT_FALSE(history.Changed());
    history.Record("file+1");
    history.Record("file+2");
    EXPECT_TRUE(history.Changed());
    history.Undo();
    history.Undo();
    EXPECT_FALSE(history.Changed()) << "undone back to the file opened";
    history.Redo();
    EXPECT_TRUE(history.Changed()) << "redone away from it";
    // The mark moves from "file" to "file+1", so undoing to the state first opened now counts as a
    // change.
    history.MarkSaved();
    EXPECT_FALSE(history.Changed());
    history.Undo();
    EXPECT_TRUE(history.Changed()) << "the file now holds file+1";
    history.Redo();
    EXPECT_FALSE(history.Changed());
    history.Record("file+1+x");
    EXPECT_TRUE(history.Changed());
    history.Undo();
    EXPECT_FALSE(history.Changed());

    // A new step after undoing past the saved state drops it with the redo branch: nothing equals the file.
    history.Undo();
    // The present state is "file" and the saved "file+1" lies ahead, so this record discards it.
    // Undoing back to "file" cannot make the history unchanged again.
    history.Record("other");
    EXPECT_TRUE(history.Changed());
    history.Undo();
    EXPECT_TRUE(history.Changed());

    // Started without a file to match (memory already differs from it).
    history.Start("typed before", false);
    EXPECT_TRUE(history.Changed());
}

TEST(UndoHistory, KeepsTheLast100StepsAndDropsTheOldest) {
    UndoHistory<std::string> history;
    history.Start("0");
    for (int step = 1; step <= 150; ++step) {
        history.Record(std::to_string(step));
    }
    // A hundred steps need 101 states, so after 150 records the states 50 to 150 remain and the
    // last undo arrives at "50".
    EXPECT_EQ(history.UndoSteps(), 100u);
    std::string last;
    int undone = 0;
    while (const std::string* state = history.Undo()) {
        last = *state;
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(last, "50");
    // The file's state fell off the bottom: no state left equals it.
    EXPECT_TRUE(history.Changed());
    for (int step = 51; step <= 150; ++step) {
        ASSERT_EQ(Forward(history), std::to_string(step));
    }
    EXPECT_TRUE(history.Changed());
}

TEST(UndoHistory, SavedMarkerWithinTheKeptStepsSurvivesTheCap) {
    // Three steps mean four states at most. Recording "4" leaves 1, 2, 3, 4, with the saved "2"
    // two undos back.
    UndoHistory<std::string> history(3);
    history.Start("0");
    history.Record("1");
    history.Record("2");
    history.MarkSaved();
    history.Record("3");
    history.Record("4"); // "0" is dropped, "2" is kept
    EXPECT_TRUE(history.Changed());
    history.Undo();
    history.Undo();
    EXPECT_FALSE(history.Changed());
    EXPECT_EQ(history.Present(), "2");
    // This drops 3 and 4, leaving 1, 2, 2b. "2d" then pushes out "1" and "2e" pushes out "2", so
    // 2b is the oldest state and none on the way down matches the saved one.
    history.Record("2b");
    history.Record("2c");
    history.Record("2d");
    history.Record("2e"); // now "2" is dropped too
    while (history.Undo() != nullptr) {
        EXPECT_TRUE(history.Changed());
    }
    EXPECT_EQ(history.Present(), "2b");
}

TEST(UndoHistory, ClearAndMisuse) {
    UndoHistory<std::string> history;
    // Before Start there is no present state to compare or mark, so both calls throw, while Undo
    // and Changed give plain answers.
    EXPECT_THROW(history.Record("x"), std::logic_error);
    EXPECT_THROW(history.MarkSaved(), std::logic_error);
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_FALSE(history.Changed());
    history.Start("a");
    history.Record("b");
    history.Clear();
    EXPECT_FALSE(history.Started());
    EXPECT_FALSE(history.CanUndo());
    // A history must have room for at least one step.
    EXPECT_THROW(UndoHistory<std::string>(0), std::logic_error);
}

} // namespace
} // namespace purselane
