#pragma once

#include <string>

namespace purselane {

// A message a calculation or file step hands its window to show: the box's title and its text.
struct CalculatorMessage {
    std::string title;
    std::string text;
    bool operator==(const CalculatorMessage&) const = default;
};

} // namespace purselane
