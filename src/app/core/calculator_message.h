#pragma once

#include "app/core/calculator_texts.h"

#include <string>

namespace purselane {

// A message a calculation or file step hands its window to show: the box's title and its text.
struct CalculatorMessage {
    std::string title;
    std::string text;
    bool operator==(const CalculatorMessage&) const = default;
};

// What the user sees when a calculation cannot go on with what was typed (a RuntimeFailure: an overflow, a
// division by zero): "Wrong entry, try again", titled "Help". The one definition every core, window and the
// command line use; a window shows it through GuardWrongEntry (app/ui/wrong_entry.h).
inline CalculatorMessage WrongEntryMessage() {
    return {std::string(CalculatorText::HelpTitle), "Wrong entry, try again"};
}

} // namespace purselane
