#pragma once

#include <string_view>
#include <vector>

namespace purselane {

// How the text of a grid cell lies in it.
enum class CellAlign { Left, Right, Centre };

// One column of a grid as a core declares it: its header text (a run of blanks places the break of a
// two-line header), how much wider than the start width it is, in twips, and how its cells below the header
// are aligned.
struct GridColumn {
    std::string_view header;
    int widening = 0;
    CellAlign align = CellAlign::Right;
};

// A grid at load, declared by the core that fills it and applied by the window (Grid::ApplySetup): Rows
// (row 0 the header row), the header row's height, the width every column starts from and the columns
// left to right.
struct GridSetup {
    int rows = 2;
    int headerHeightTwips = 255;
    int startWidthTwips = 570; // the grid's default column width
    CellAlign headerAlign = CellAlign::Centre;
    std::vector<GridColumn> columns;
};

} // namespace purselane
