#pragma once

#include "graph/core/graph_data.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace purselane {

// Paints a drawing into target on whatever device the painter is on (the window, an image, a printer page):
// 2D bars, 3D bars or a 3D pie with the titles, the value axis or the slice shares, and the legend. Sizes
// follow the target, so the same picture comes out on screen and on paper. colour false draws grey levels
// and hatching for a black and white printer.
void PaintChart(QPainter& painter, const QRectF& target, const GraphDrawing& drawing, bool colour);

// The drawing as an image of the given size on a white ground.
QImage RenderChart(const GraphDrawing& drawing, const QSize& size, bool colour);

// The largest rectangle of the chart's on-screen proportions at the top of a page, inside a small margin:
// how a printed page holds the graph.
QRectF ChartPlaceOnPage(const QRectF& page);

} // namespace purselane
