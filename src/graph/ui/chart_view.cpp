/*
 * Keeps a copy of the last drawing given and repaints it whole through PaintChart.
 */
#include "graph/ui/chart_view.h"

#include "graph/ui/chart_painter.h"

#include <QPainter>

namespace purselane {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background, so the painting must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ChartView::Show(const GraphDrawing& drawing, bool colour) {
    drawing_ = drawing;
    colour_ = colour;
    update();
}

void ChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), drawing_, colour_);
}

} // namespace purselane
