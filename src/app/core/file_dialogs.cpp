#include "app/core/file_dialogs.h"

#include "app/core/text.h"

namespace purselane {

namespace {

constexpr FileDialogKind FundFile{false, "Investment Manager Database (*.fnd *.FND)", "fnd"};
constexpr FileDialogKind NetWorthFile{false, "Net Worth Database (*.nwt *.NWT)", "nwt"};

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
    case ModeCode::FundOpen:
        return FundFile;
    case ModeCode::FundSave:
        return Saving(FundFile);
    case ModeCode::NetWorthOpen:
        return NetWorthFile;
    case ModeCode::NetWorthSave:
        return Saving(NetWorthFile);
    default:
        return std::nullopt;
    }
}

void FinishFileDialog(AppState& state, const std::string& chosenPath, bool fileExists) {
    if (chosenPath.empty() || BareNameOf(chosenPath).empty()) {
        state.Mode = ModeCode::FileDialogCancelled;
        state.CurrentFilePath.clear();
        return;
    }
    state.CurrentFilePath = chosenPath;
    // An open names the file only once it has been read whole: a failed one keeps the name of the file in
    // memory, which the unsaved-work question and the next save then still offer.
    if (state.Mode == ModeCode::FundOpen || state.Mode == ModeCode::NetWorthOpen) {
        return;
    }
    state.CurrentFileName = fileExists ? BareNameOf(chosenPath) : std::string();
}

std::string ValueDialogPrompt(const AppState& state) {
    if (state.Mode == ModeCode::InsertAsset || state.Mode == ModeCode::InsertLiability) {
        return "   Insert a blank line       at line number " + SignPlaceText(state.InputDialogNumber) + " ?";
    }
    return "   Current Price per         Share";
}

} // namespace purselane
