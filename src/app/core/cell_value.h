#pragma once

#include <string>
#include <variant>

namespace purselane {

// A cell of a table read from or written to a record file: nothing (empty), a text or a number.
using CellValue = std::variant<std::monostate, std::string, double>;

inline bool IsEmptyCell(const CellValue& cell) {
    return std::holds_alternative<std::monostate>(cell);
}
inline const std::string* CellTextOf(const CellValue& cell) {
    return std::get_if<std::string>(&cell);
}
inline const double* CellNumberOf(const CellValue& cell) {
    return std::get_if<double>(&cell);
}

} // namespace purselane
