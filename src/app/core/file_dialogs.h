#pragma once

#include "app/core/app_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// What the open/save dialog shows for each Mode: FundMode::Open and FundMode::Save an investment manager file,
// NetWorthMode::Open and NetWorthMode::Save a net worth statement.
struct FileDialogKind {
    bool save = false;
    std::string_view filter; // one entry in Qt's form; the pattern matches the suffix in either letter case
    std::string_view suffix; // added on save to a name typed without one
};
// Nothing for any other Mode.
std::optional<FileDialogKind> FileDialogKindFor(Integer mode);

// After the dialog, steps 3 to 5: with a chosen path, CurrentFilePath is it; for a save, CurrentFileName is its
// bare name when such a file exists (empty otherwise, until the caller has written it), while an open leaves
// CurrentFileName to the caller, who sets it once the file has been read whole. With no path (cancelled or
// failed), Mode FileDialogMode::Cancelled and CurrentFilePath empty.
void FinishFileDialog(AppState& state, const std::string& chosenPath, bool fileExists);

// The value dialog's prompts: the insert-line question suggesting a line number, and the price per share.
std::string InsertLinePrompt(int lineNumber);
inline constexpr std::string_view PricePrompt = "   Current Price per         Share";

} // namespace purselane
