#pragma once

#include <functional>
#include <string>

namespace purselane {

// A grid's cell texts made one row at a time, when a row is first shown or read (Grid::ShowRows): a table of
// thousands of rows is on screen once the rows in view are written. `text` keeps what it needs (the result's
// values, not references into it), so it stays valid after the calculation that made it; it gives the text of
// cell (row, col) for rows 0 to rows - 1 (row 0 the header row) and columns 0 to cols - 1.
struct GridCells {
    int rows = 0;
    int cols = 0;
    std::function<std::string(int row, int col)> text;
};

} // namespace purselane
