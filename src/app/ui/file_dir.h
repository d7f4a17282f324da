#pragma once

#include <QString>

#include <string>

namespace purselane {

struct AppContext;
class Seams;

// The open and save dialogs of the record keepers. RunFileDialog reads Mode (FundMode::Open or FundMode::Save
// for an investment manager file, NetWorthMode::Open or NetWorthMode::Save for a net worth statement) and
// CurrentFileName (the name offered), shows the dialog through the seams with that kind's one filter, and
// answers through AppState:
//   chosen:    CurrentFilePath = the full path; for a save, CurrentFileName = its bare name when the file
//              exists, else empty (a new file gets its name once the caller has written it); an open keeps
//              CurrentFileName until the caller has read the file whole;
//   cancelled: Mode = FileDialogMode::Cancelled and CurrentFilePath empty (also for a Mode that names no
//              dialog).
// The caller then reads or writes CurrentFilePath and sets Mode back to NeutralMode and CurrentFilePath empty.
void RunFileDialog(AppContext& context);

// The caller's sequence around a file dialog and the load or save that follows: while it lives the calling
// window is hidden behind the background; it is shown again when this ends.
//     { HiddenWhileFiling hidden(context, WindowName::NetWorthCalc);
//       state.Mode = NetWorthMode::Open; RunFileDialog(context); ... read or write ... }
class HiddenWhileFiling {
public:
    HiddenWhileFiling(AppContext& context, const char* window);
    ~HiddenWhileFiling();
    HiddenWhileFiling(const HiddenWhileFiling&) = delete;
    HiddenWhileFiling& operator=(const HiddenWhileFiling&) = delete;

private:
    AppContext& context_;
    QString window_;
};

// Save table as CSV: the save dialog with the CSV filter offers the window's caption and the day as the name (in
// the documents folder unless a table was saved elsewhere before). A file that exists is replaced only after
// a Yes to the question; a No brings the dialog back. The bytes go through the safe-write helper and a failure
// is reported. True when the file was written.
bool SaveTableCsv(Seams& seams, const QString& caption, const std::string& csv);

} // namespace purselane
