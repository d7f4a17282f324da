#include "graph/core/graph_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace purselane {
namespace {

struct Step {
    GraphKind kind;
    const char* titleOnScreen;
    GraphButtons after;
};

// Each sequence starts from the buttons as the window is built and draws the kinds in the order the user's
// presses would.
void Follow(const char* name, std::initializer_list<Step> steps) {
    GraphButtons b;
    int n = 0;
    for (const Step& step : steps) {
        b = ButtonsAfterDrawing(b, step.kind, step.titleOnScreen);
        EXPECT_EQ(b, step.after) << name << ", step " << ++n << " (kind " << static_cast<int>(step.kind) << ")";
    }
}

using B = GraphButton;
using K = GraphKind;

TEST(GraphButtons, CalculatorGraphSwitchesBetween2DAnd3D) {
    //                                  oned   pie2d  sav2dV sav2dE 3d     focus
    Follow("calculator", {
                             {K::Yearly, "", {false, false, true, false, true, B::None}},
                             {K::Yearly3D, "", {false, false, true, true, false, B::Sav2D}},
                             {K::Yearly, "", {false, false, true, false, true, B::ThreeDee}},
                             // Printing redraws the kind on screen: nothing changes but the focus rule.
                             {K::Yearly, "", {false, false, true, false, true, B::None}},
                         });
    Follow("comparison", {
                             {K::Comparison, "", {false, false, true, false, true, B::None}},
                             {K::Comparison3D, "", {false, false, true, true, false, B::Sav2D}},
                             // A redraw of 7 with the 2D button already enabled still disables the 3D one.
                             {K::Comparison3D, "", {false, false, true, true, false, B::Sav2D}},
                             {K::Comparison, "", {false, false, true, false, true, B::ThreeDee}},
                         });
}

TEST(GraphButtons, FundsGraphKeepsTheFundButtons) {
    Follow("funds", {
                        {K::FundGains, "", {true, true, false, true, true, B::None}},
                        {K::Funds3D, "Current Value ", {true, true, false, true, false, B::None}},
                        {K::FundValues, "", {true, true, false, true, true, B::None}},
                        // 3D bars of the pie: the focus goes to the pie's button.
                        {K::Funds3D, "Distribution", {true, true, false, true, false, B::Pie2d}},
                        {K::FundGains, "", {true, true, false, true, true, B::None}},
                    });
}

} // namespace
} // namespace purselane
