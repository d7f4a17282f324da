#pragma once

namespace purselane {

// Whether a calculation's result carries the grid's cell texts. The state, the figures and the row counts are
// the same either way; the command line, which reads WorkTable, does without the texts. WhenShown, where a
// result offers it (the mortgage's tables of thousands of rows), gives the same texts as a GridCells source that
// makes each row's texts when the grid first shows or reads the row; elsewhere it is Skip.
enum class CellTexts { Make, Skip, WhenShown };

} // namespace purselane
