#pragma once

class QWidget;

namespace purselane {

// Gives every entry field, list and grid of a window the name a screen reader says: the caption of the cyan
// label it lies in or beside ("Principal amount of mortgage."), and a grid without a name of its own the
// window's caption. Each result (a white or green label) and each list is labelled by its caption, as a
// relation. Run when a window is built, and again by a window that changes a label's caption (the retirement
// window's choices).
void NameControlsByTheirLabels(QWidget* window);

// What assistive technology is told about the program's windows, once for the run: the frame is a window,
// and a label's or a list's name is its text without the blanks that right-justify it on screen
// ("10.125%", not "        10.125%").
void InstallAccessibleNames();

} // namespace purselane
