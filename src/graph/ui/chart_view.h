#pragma once

// moc cannot parse the standard library's C++20 headers that the core types bring in.
#ifndef Q_MOC_RUN
#include "graph/core/graph_data.h"
#endif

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
