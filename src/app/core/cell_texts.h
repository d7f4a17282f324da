#pragma once

namespace purselane {

// Whether a calculation's result carries the grid's cell texts. The state, the figures and the row counts are
// the same either way; the command line, which reads WorkTable, does without the texts.
enum class CellTexts { Make, Skip };

} // namespace purselane
