/*
 * Leaves one page before asking for the next, and takes a null from Show as the sign that a
 * fallback page must be shown.
 */
#include "app/ui/window_host.h"

#include "app/core/window_names.h"

namespace purselane {

Page* SwitchWindow(WindowHost& host, const QString& from, const QString& to, LeaveAs leave) {
    if (leave == LeaveAs::Hide) {
        host.Hide(from);
    } else {
        host.Unload(from);
    }
    if (Page* shown = host.Show(to)) {
        return shown;
    }
    return host.Show(leave == LeaveAs::Hide ? from : QString::fromLatin1(WindowName::MenuMain));
}

} // namespace purselane
