#pragma once

#include "app/ui/window_host.h"
#include "graph/core/graph_buttons.h"
#include "graph/core/graph_data.h"

class QLabel;
class QPushButton;

namespace purselane {

struct AppContext;
class ChartView;

// The graph window: draws what the window that opened it left in the application state (by GraphSource),
// switches between 2D and 3D, prints the graph and returns to its opener. It is loaded afresh each time.
class GraphsAll : public Page {
    Q_OBJECT
public:
    explicit GraphsAll(AppContext& context, QWidget* parent = nullptr);

    void ExitRequested() override;

    // The drawing on screen and the print style chosen at the last printout.
    purselane::GraphKind GraphKind() const { return graphKind_; }
    int PrintInColor() const { return printInColor_; }

    ChartView* Graph1;
    QLabel* Label1;
    QPushButton* GExit;
    QPushButton* Ptr;
    QPushButton* Oned;
    QPushButton* Pie2d;
    QPushButton* Sav2D;
    QPushButton* ThreeDee;

private:
    // Draws a kind: the 2D kinds from the tables, the 3D bars from the data on screen.
    void Draw(purselane::GraphKind kind);
    void Present(const GraphDrawing& drawing);
    GraphButtons CurrentButtons() const;
    void ApplyButtons(const GraphButtons& buttons);
    // The screen shows colour until a printout chooses a style; from then on it shows the style printed.
    bool ScreenColour() const;

    void Exit();
    void Print();
    void SaveImage();

    AppContext& context_;
    purselane::GraphKind graphKind_ = purselane::GraphKind::None;
    int printInColor_ = 0;
    bool styleChosen_ = false;
};

} // namespace purselane
