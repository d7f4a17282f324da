#pragma once

#include "graph/core/graph_data.h"

#include <QWidget>

namespace purselane {

// The graph area of the graph window: shows one drawing, painted by the chart painter at the widget's size.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void Show(const GraphDrawing& drawing, bool colour);
    const GraphDrawing& Drawing() const { return drawing_; }
    bool Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GraphDrawing drawing_;
    bool colour_ = true;
};

} // namespace purselane
