#include "app/ui/windows.h"

namespace purselane {

void RegisterWindows(WindowHost& host) {
    (void)host;
}

} // namespace purselane
