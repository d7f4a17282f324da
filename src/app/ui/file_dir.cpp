/*
 * Asks for file names through the seams and acts on the answer: one function hands the path back
 * in AppState for its caller to use, the other writes a CSV table itself. An empty path from a
 * dialog means cancelled in both. The guard's destructor shows the window again, so an early
 * return or an exception restores it too.
 */
#include "app/ui/file_dir.h"

#include "app/core/file_dialogs.h"
#include "app/core/plain_copy.h"
#include "app/core/safe_write.h"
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
    // An empty path is never looked up on disk; it goes on with false.
    FinishFileDialog(state, S(chosen), !chosen.isEmpty() && QFileInfo::exists(chosen));
}

bool SaveTableCsv(Seams& seams, const QString& caption, const std::string& csv) {
    const QString filter = Q(TableExportText::CsvFilter);
    const QString title = Q(TableExportText::SaveTitle);
    QString proposed = Q(TableCsvFileName(S(caption), seams.Today()));
    for (;;) {
        const QString path = seams.SaveFileName(filter, proposed);
        if (path.isEmpty()) {
            return false;
        }
        const std::string name = S(QFileInfo(path).fileName());
        if (QFileInfo::exists(path) &&
            seams.Message(Q(ReplaceFileQuestion(name)), title, MessageButtons::YesNo) != MessageAnswer::Yes) {
            // The refused path is offered next, so the user edits that name instead of starting
            // over.
            proposed = path;
            continue;
        }
        // A set error code means failure, which ends the loop without asking for another name.
        if (const std::error_code error = SafeWriteFile(S(path), csv)) {
            seams.Message(Q(TableNotSavedText(name, SaveFailureText(error))), title);
            return false;
        }
        return true;
    }
}

HiddenWhileFiling::HiddenWhileFiling(AppContext& context, const char* window)
    : context_(context), window_(QString::fromLatin1(window)) {
    context_.host.Hide(window_);
}

HiddenWhileFiling::~HiddenWhileFiling() {
    context_.host.Show(window_);
}

} // namespace purselane
