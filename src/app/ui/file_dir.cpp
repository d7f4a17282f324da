/*
 * Turns the current mode into a file dialog and hands the outcome to FinishFileDialog, with an
 * empty path for a cancel or an unknown mode.
 */
#include "app/ui/file_dir.h"

#include "app/core/file_dialogs.h"
#include "app/ui/app_context.h"
#include "app/ui/ui_style.h"

#include <QFileInfo>

namespace purselane {

void RunFileDialog(AppContext& context) {
    AppState& state = context.state;
    const std::optional<FileDialogKind> kind = FileDialogKindFor(state.Mode);
    if (!kind) {
        FinishFileDialog(state, {}, false);
        return;
    }
    const QString filter = Q(kind->filter);
    const QString proposed = Q(state.CurrentFileName);
    const QString chosen =
        kind->save ? context.seams.SaveFileName(filter, proposed) : context.seams.OpenFileName(filter, proposed);
    // False covers both a cancel and a save under a new name; the empty path tells them apart.
    FinishFileDialog(state, S(chosen), !chosen.isEmpty() && QFileInfo::exists(chosen));
}

HiddenWhileFiling::HiddenWhileFiling(AppContext& context, const char* window)
    : context_(context), window_(QString::fromLatin1(window)) {
    context_.host.Hide(window_);
}

// Runs on early returns and exceptions too, so the window comes back.
HiddenWhileFiling::~HiddenWhileFiling() {
    context_.host.Show(window_);
}

} // namespace purselane
