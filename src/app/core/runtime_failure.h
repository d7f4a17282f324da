#pragma once

#include <stdexcept>
#include <string>

namespace purselane {

// The one exception for a calculation that cannot go on: overflow, a division by zero, an index outside a
// table's bounds, a released table. Each window catches it around its calculation and shows its message.
class RuntimeFailure : public std::runtime_error {
public:
    explicit RuntimeFailure(const std::string& what) : std::runtime_error(what) {}
};

} // namespace purselane
