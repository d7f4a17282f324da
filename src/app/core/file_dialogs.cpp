#include "app/core/file_dialogs.h"

#include "app/core/text.h"

namespace purselane {

namespace {

constexpr FileDialogKind FundFile{false, "Investment Manager Database (*.fnd *.FND)", "fnd"};
constexpr FileDialogKind NetWorthFile{false, "Net Worth Database (*.nwt *.NWT)", "nwt"};

// The kind comes in by value, so the shared constant keeps save = false while the copy keeps its
// filter and suffix.
FileDialogKind Saving(FileDialogKind kind) {
    kind.save = true;
    return kind;
}

std::string BareNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<FileDialogKind> FileDialogKindFor(Integer mode) {
    switch (mode) {
    case FundMode::Open:
        return FundFile;
    case FundMode::Save:
        return Saving(FundFile);
    case NetWorthMode::Open:
        return NetWorthFile;
    case NetWorthMode::Save:
        return Saving(NetWorthFile);
    default:
        return std::nullopt;
    }
}

void FinishFileDialog(AppState& state, const std::string& chosenPath, bool fileExists) {
    if (chosenPath.empty() || BareNameOf(chosenPath).empty()) {
        state.Mode = FileDialogMode::Cancelled;
        state.CurrentFilePath.clear();
        return;
    }
    state.CurrentFilePath = chosenPath;
    // An open names the file only once it has been read whole: a failed one keeps the name of the file in
    // memory, which the unsaved-work question and the next save then still offer.
    if (state.Mode == FundMode::Open || state.Mode == NetWorthMode::Open) {
        return;
    }
    state.CurrentFileName = fileExists ? BareNameOf(chosenPath) : std::string();
}

std::string InsertLinePrompt(int lineNumber) {
    return "   Insert a blank line       at line number " + SignPlaceText(lineNumber) + " ?";
}

} // namespace purselane
