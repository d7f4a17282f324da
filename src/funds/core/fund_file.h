#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/dates.h"
#include "funds/core/fund_records.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace purselane {

// The contents of a .fnd file, texts in UTF-8. Lines end in CR LF; fields are separated by commas:
//   RecordCount,RowCount,"All Records","31"
//   "fund name","number text"                                      one line per fund, rows 1..RowCount
//   fund,price,shares,commission,cash dividend,book value,"code",#YYYY-MM-DD#   one line per record
// Numbers are written as ".5", "-.25", "1050"; texts in Windows-1252 on disk.
struct FundFile {
    struct Fund {
        std::string name;
        std::string numberText;
        bool operator==(const Fund&) const = default;
    };
    struct Record {
        std::array<Currency, 6> values{}; // WorkTable columns 0..5
        std::string code;
        DateNumber date = 0;
        bool operator==(const Record&) const = default;
    };
    std::string allRecordsName = std::string(AllRecordsName);
    std::string allRecordsNumber = std::string(AllRecordsNumber);
    std::vector<Fund> funds;
    std::vector<Record> records;
    bool operator==(const FundFile&) const = default;
};

// Parses a whole file. No value when anything is wrong: a field of the wrong kind, too few or too many fields,
// 31 or more funds, more than 1000 records, a fund whose number text is not its row, a record whose fund is
// not one of the funds, a date that does not exist, a number outside the money range, a text with a control
// character or a byte Windows-1252 leaves undefined. Line ends count like commas; numbers may be "0.5" or ".5".
std::optional<FundFile> ReadFundFile(std::string_view bytes);
// Far more than any fund file (30 funds and 1000 records take well under 100 KB); a larger file is not one.
inline constexpr std::size_t FundFileLimit = std::size_t{16} * 1024 * 1024;
// The bytes of the file at a path, read only when it is a regular file of at most FundFileLimit bytes
// (SafeReadFile); no value otherwise, and `why` (when given) says why.
std::optional<std::string> ReadFundFileBytes(const std::string& path, std::string* why = nullptr);
// The file's bytes; no value when a text holds a character Windows-1252 cannot hold.
std::optional<std::string> WriteFundFile(const FundFile& file);

// The funds and records of the tables, as a file holds them.
FundFile FundFileOf(const AppState& state);
// Replaces the funds and records in memory by the file's (the tables are created anew, prices dropped).
void ApplyFundFile(AppState& state, FundFile file);

// --- The menu's file commands (the window runs the file dialog and the file I/O around them) ---

inline constexpr std::string_view FundFileFilter = "Investment Manager Database (*.fnd)|*.fnd";

// The question asked before unsaved work would be lost (leaving the menu, opening over it), titled
// "Changed File in Memory", Yes and No: Yes goes back and keeps the work. No value when nothing is unsaved.
std::optional<FundMessage> ChangedFileQuestion(const AppState& state);

// Open, after the dialog left the chosen path in CurrentFilePath: `bytes` is the file as read, or no value
// when it could not be read. A file that reads completely replaces the funds and records, CurrentFileName
// becomes its name, the prices are dropped and FileChanged is 0; anything else gives the "Load File" message
// and leaves memory as it was. In both cases Mode 0 and CurrentFilePath empty.
std::optional<FundMessage> OpenFundFile(AppState& state, const std::optional<std::string>& bytes);
// Open cancelled in the dialog: the prices are dropped, nothing else changes; Mode 0, CurrentFilePath empty.
void CancelOpenFundFile(AppState& state);

// Save, step one: "No Records to Save" (title "Help") when there are no records; the save stops there.
std::optional<FundMessage> SaveRefusal(const AppState& state);
// Writes a whole file at a path atomically; the error when it failed (the old file is then untouched).
using WholeFileWriter = std::function<std::error_code(const std::string& path, const std::string& bytes)>;
// Save, after the dialog left the chosen path in CurrentFilePath: writes the bytes through `write`. Only a
// complete write clears FileChanged and sets CurrentFileName; a failure gives the "Saving Error" message, the
// target's name followed by " Bad filename, must be in the form MYFILE.FND" and, on a second line, why
// ("The disk is full."), and keeps FileChanged and CurrentFileName. In both cases Mode 0 and CurrentFilePath
// empty.
std::optional<FundMessage> SaveFundFile(AppState& state, const WholeFileWriter& write);
// Save cancelled in the dialog: FileChanged stays; Mode 0, CurrentFilePath empty.
void CancelSaveFundFile(AppState& state);

} // namespace purselane
