#pragma once

#include "graph/core/graph_data.h"

#include <string>

namespace purselane {

// The buttons of the graph window whose state a drawing changes.
enum class GraphButton { None, Oned, Pie2d, Sav2D, ThreeDee };

struct GraphButtons {
    bool onedVisible = true;
    bool pie2dVisible = true;
    bool sav2dVisible = false; // hidden until a calculator's graph shows
    bool sav2dEnabled = true;
    bool threeDeeEnabled = true;
    // The button the last drawing gave the focus to; None when it left the focus where it was.
    GraphButton focus = GraphButton::None;

    bool operator==(const GraphButtons&) const = default;
};

// The button states after drawing a kind. The rules depend on the states before the drawing and, for the
// funds in 3D, on the title on screen.
GraphButtons ButtonsAfterDrawing(GraphButtons before, GraphKind kind, const std::string& titleOnScreen);

} // namespace purselane
