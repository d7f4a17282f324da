#pragma once

#include <stdexcept>
#include <string>

namespace purselane {

// The one exception for a calculation that the user's input cannot carry on: overflow, a division by zero.
// Each window catches it around its calculation and shows its message. An index outside a table's bounds is
// a bug, not input, and throws std::logic_error instead (Table).
class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const std::string& what) : std::runtime_error(what) {}
};

} // namespace purselane
