#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

namespace purselane {

// Steps a record keeper can take back: the states before the last UndoStepLimit steps are kept, older ones
// are dropped.
inline constexpr std::size_t UndoStepLimit = 100;

// The undo and redo history of a record keeper, as a list of whole states (snapshots): the state the history
// was started at, then the state each committed step left. One of them is the present state; the ones before
// it can be gone back to (Undo), the ones after it forward to again (Redo). A step recorded after an undo
// drops the states that could have been redone.
//
// The history also knows which state is the one in the file last opened or saved (the saved marker), so that
// a window can tell whether memory differs from the file: undoing back to that state is unchanged again,
// redoing away from it is changed. When the saved state is dropped (off the bottom of a full history, or with
// the redo branch it was on), no state of the history equals the file any more: Changed() stays true.
//
// The history holds snapshots only; the record keeper's own history class (NetWorthHistory, FundHistory)
// takes them from the application state and puts them back.
template <class Snapshot> class UndoHistory {
public:
    explicit UndoHistory(std::size_t stepLimit = UndoStepLimit) : stepLimit_(stepLimit) {
        if (stepLimit_ == 0) {
            throw std::logic_error("An undo history keeps at least one step");
        }
    }

    // Starts afresh at `present`: nothing to undo or redo. With `saved`, it is the state of the file just opened
    // or saved (or a new, empty one, which has nothing to lose); without, memory already differs from the file.
    void Start(Snapshot present, bool saved = true) {
        states_.clear();
        states_.push_back(std::move(present));
        present_ = 0;
        saved_ = saved ? std::optional<std::size_t>(0) : std::nullopt;
    }
    // No states at all: the window was left.
    void Clear() {
        states_.clear();
        present_ = 0;
        saved_.reset();
    }
    bool Started() const { return !states_.empty(); }

    // A committed step that left the state `after`. The states that could be redone are dropped; beyond the
    // step limit the oldest state is dropped. A state equal to the present one is no step: nothing is recorded
    // and the answer is false (a Calculate that tidied nothing has nothing to take back).
    bool Record(Snapshot after) {
        RequireStarted();
        if (after == states_[present_]) {
            return false;
        }
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(present_ + 1), states_.end());
        if (saved_ && *saved_ > present_) {
            saved_.reset(); // the saved state was on the branch just dropped
        }
        states_.push_back(std::move(after));
        ++present_;
        while (states_.size() > stepLimit_ + 1) {
            states_.pop_front();
            --present_;
            if (saved_) {
                saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
            }
        }
        return true;
    }

    bool CanUndo() const { return Started() && present_ > 0; }
    bool CanRedo() const { return Started() && present_ + 1 < states_.size(); }
    std::size_t UndoSteps() const { return Started() ? present_ : 0; }
    std::size_t RedoSteps() const { return Started() ? states_.size() - present_ - 1 : 0; }

    // Goes one step back (or forward) and gives the state that is then the present one, for the window to put
    // back; nullptr when there is nothing to undo (or redo).
    const Snapshot* Undo() {
        if (!CanUndo()) {
            return nullptr;
        }
        --present_;
        return &states_[present_];
    }
    const Snapshot* Redo() {
        if (!CanRedo()) {
            return nullptr;
        }
        ++present_;
        return &states_[present_];
    }

    const Snapshot& Present() const {
        RequireStarted();
        return states_[present_];
    }

    // The present state was written to the file (a save).
    void MarkSaved() {
        RequireStarted();
        saved_ = present_;
    }
    // Whether memory differs from the file last opened or saved (false before Start).
    bool Changed() const { return Started() && (!saved_ || *saved_ != present_); }

private:
    void RequireStarted() const {
        if (states_.empty()) {
            throw std::logic_error("The undo history was not started");
        }
    }

    std::size_t stepLimit_;
    std::deque<Snapshot> states_;
    std::size_t present_ = 0;
    std::optional<std::size_t> saved_;
};

} // namespace purselane
