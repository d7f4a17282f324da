#pragma once

class QWidget;

namespace purselane {

// Gives every entry field, list and grid of a window the name a screen reader says: the caption of the cyan
// label it lies in or beside ("Principal amount of mortgage."), and a grid without a name of its own the
// window's caption. Run when a window is built, and again by a window that changes a label's caption (the
// retirement window's choices).
void NameControlsByTheirLabels(QWidget* window);

} // namespace purselane
