#pragma once

#include "app/core/app_state.h"
#include "app/ui/seams.h"
#include "app/ui/window_host.h"

namespace purselane {

// What every window receives: the application state, the seams and the window protocol.
struct AppContext {
    AppState& state;
    Seams& seams;
    WindowHost& host;
};

} // namespace purselane
