#pragma once

#include "app/core/app_state.h"
#include "app/core/backups.h"
#include "networth/core/net_statement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// The net worth file: 32 lines ended by CR LF in Windows-1252. Line 1 holds the two line counts; lines 2
// to 32 hold, for rows 1 to 31, the description and amount of the asset line, then of the liability line.
// A text is written in double quotes, a number plainly ("200000", ".5", "-12.25"), an empty cell as nothing.
struct NwtContents {
    Integer assetCount = 0;
    Integer liabilityCount = 0;
    Table<CellValue> assets;      // columns 0 and 1, rows 0 to 31 (row 0 unused)
    Table<CellValue> liabilities; // the same
};

constexpr std::string_view LoadingErrorText = "File not found or wrong format. Check Filename and/or Directory.";
constexpr std::string_view LoadingErrorTitle = "Loading Error";
constexpr std::string_view BadFilenameText = " Bad Filename. Must be in the form MYFILE.NWT";
constexpr std::string_view SavingErrorTitle = "Saving Error";

// A number as the file writes it: the shortest plain decimal that reads back to the same double, without
// the zero before the point.
std::string NwtNumberText(double value);
// The number a text spells as a whole (blanks around it allowed): a sign, digits with at most one point,
// an exponent; nothing for any other text or a number outside the range of double.
std::optional<double> ParseNumberText(std::string_view text);

// The file's bytes from the two line tables as they stand (no tidy-up first) and the two counts. Double
// quotes and control characters in texts are dropped, so that what is written always reads back.
std::string NwtBytes(const AppState& state);
// Reads the file's fields in order (commas and line ends both separate them): two counts, then 31 times four
// cells. Nothing when the file is damaged: a count that is not a number in the program's integer range, a
// text never closed, or fewer than 126 fields. An unquoted field that is not a number is a text. Double
// quotes and control characters inside texts are dropped, as the writer drops them.
std::optional<NwtContents> ParseNwt(std::string_view bytes);

// Far more than any statement (a full one is a few kilobytes); a larger file is not one.
constexpr std::size_t NwtFileLimit = std::size_t{16} * 1024 * 1024;

// Opening (after the open dialog): with Mode FileDialogMode::Cancelled nothing is read and the statement in
// memory is tidied again. Otherwise the file at CurrentFilePath is read whole into new tables and tidied; only then
// does it replace the statement, and CurrentFileName becomes the file's bare name. Only a regular file of at
// most NwtFileLimit bytes is read (SafeReadFile). A file that cannot be read, is no file, is too large, is
// damaged, or whose tidy-up fails returns the loading message ("File not found or wrong format. ...",
// "Loading Error") and leaves the statement, its totals and CurrentFileName as they were; `why` (when given)
// then says why a file could not be read at all, and is not touched for a damaged one. NetWorthChanged is
// never touched. Always: Mode 0 and CurrentFilePath empty afterwards.
std::optional<NetMessage> OpenStatement(AppState& state, std::string* why = nullptr);
// The same for a path, for the command line and tests: true when the statement was replaced.
bool ReadStatementFile(AppState& state, const std::string& path, std::string* why = nullptr);
// The same for the bytes of a file.
bool ReadStatementBytes(AppState& state, std::string_view bytes);

// Saving, step 2: true (and the message "No Records to Save", "Help") when both line counts are 0; the
// window then skips the dialog and the write.
std::optional<NetMessage> NoRecordsToSave(const AppState& state);
// Saving after the save dialog: with Mode FileDialogMode::Cancelled nothing is written. Otherwise the file at
// CurrentFilePath is written through the safe-write helper, the file it replaces kept in `versions`; when it is
// complete, CurrentFileName becomes its bare name and NetWorthChanged 0. A failure returns the target's bare name
// followed by " Bad Filename. Must be in the form MYFILE.NWT" and, on a second line, why ("The disk is
// full."), titled "Saving Error"; it leaves the old file byte for byte, and CurrentFileName and
// NetWorthChanged as they were. Always: Mode 0 and CurrentFilePath empty afterwards.
std::optional<NetMessage> SaveStatement(AppState& state, const KeptVersions& versions = {});
// Writes the file at a path; true when it is complete.
bool WriteStatementFile(const AppState& state, const std::string& path);

} // namespace purselane
