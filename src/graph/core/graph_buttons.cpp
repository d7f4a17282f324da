/*
 * Works out the graph window's button states after a drawing from the states before it, the kind
 * and, for the funds in 3D, the title. It changes a copy, so whatever a case does not set carries
 * over; only the focus is cleared first.
 */
#include "graph/core/graph_buttons.h"

namespace purselane {

GraphButtons ButtonsAfterDrawing(GraphButtons before, GraphKind kind, const std::string& titleOnScreen) {
    GraphButtons b = before;
    b.focus = GraphButton::None;
    switch (kind) {
    case GraphKind::FundGains:
    case GraphKind::FundValues:
        b.threeDeeEnabled = true;
        break;
    case GraphKind::Yearly:
    case GraphKind::Comparison:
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
    case GraphKind::Funds3D:
        b.threeDeeEnabled = false;
        // This text must stay equal to the title Heading gives FundValues, or the focus no longer
        // goes to the pie button.
        if (titleOnScreen == "Distribution") {
            b.focus = GraphButton::Pie2d;
        }
        break;
    case GraphKind::Yearly3D:
    case GraphKind::Comparison3D:
        b.sav2dVisible = true;
        b.onedVisible = false;
        if (!b.sav2dEnabled) {
            b.sav2dEnabled = true;
            b.threeDeeEnabled = false;
        }
        b.focus = GraphButton::Sav2D;
        if (kind == GraphKind::Comparison3D) {
            b.threeDeeEnabled = false;
        }
        break;
    case GraphKind::None:
        break;
    }
    return b;
}

} // namespace purselane
