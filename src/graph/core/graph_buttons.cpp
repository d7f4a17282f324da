/*
 * Derives the graph window's button states from the states before a drawing, so the order of
 * drawings matters. Each kind changes only some fields of a copy, after the focus is cleared.
 */
#include "graph/core/graph_buttons.h"

namespace purselane {

GraphButtons ButtonsAfterDrawing(GraphButtons before, int kind, const std::string& titleOnScreen) {
    GraphButtons b = before;
    b.focus = GraphButton::None;
    switch (kind) {
    case 1:
    case 2:
        b.threeDeeEnabled = true;
        break;
    case 3:
    case 6:
        // Coming back from 3D: the 3D button is usable again and takes the focus from the disabled 2D one.
        if (!b.threeDeeEnabled) {
            b.threeDeeEnabled = true;
            b.focus = GraphButton::ThreeDee;
        }
        b.sav2dVisible = true;
        b.sav2dEnabled = false;
        b.onedVisible = false;
        b.pie2dVisible = false;
        break;
    case 4:
        b.threeDeeEnabled = false;
        // Draw3D keeps the title of the drawing it replaces, so this tells whether the pie was on
        // screen.
        if (titleOnScreen == "Distribution") {
            b.focus = GraphButton::Pie2d;
        }
        break;
    case 5:
    case 7:
        b.sav2dVisible = true;
        b.onedVisible = false;
        // Kinds 3 and 6 leave this button disabled, which marks a switch from 2D.
        if (!b.sav2dEnabled) {
            b.sav2dEnabled = true;
            b.threeDeeEnabled = false;
        }
        b.focus = GraphButton::Sav2D;
        if (kind == 7) {
            b.threeDeeEnabled = false;
        }
        break;
    default:
        break;
    }
    return b;
}

} // namespace purselane
