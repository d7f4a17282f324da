#pragma once

#include "app/ui/window_host.h"

namespace purselane {

// Registers every main window of the program under its name: the one place that knows them all.
void RegisterWindows(WindowHost& host);

} // namespace purselane
