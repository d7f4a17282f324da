#pragma once

#include "app/core/dates.h"
#include "app/core/safe_write.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace purselane {

// A moment of the local clock, to the second.
struct LocalTime {
    DateNumber date = 0;
    int secondOfDay = 0; // 0 to 86399
};

// Where the previous versions of the record keepers' files are kept, and the time a save stamps on them.
struct KeptVersions {
    std::string folder; // empty: no version is kept
    LocalTime time;
};

inline constexpr std::size_t KeptVersionsPerName = 10;
// An old file larger than this is not copied (no file of the program comes near it).
inline constexpr std::size_t LargestKeptVersion = 64u << 20;

// The per-user folder of kept versions: $XDG_DATA_HOME/Purselane/backups, or ~/.local/share/Purselane/backups
// when XDG_DATA_HOME is unset, empty or not an absolute path. Empty when neither is known.
std::string BackupsFolderFor(const char* xdgDataHome, const char* home);

// "Home.nwt" kept at 2027-01-15 10:30:00 is "Home-2027-01-15-103000.nwt"; the extension stays as the name
// spells it, and a name without one gets the stamp at its end.
std::string KeptVersionName(std::string_view fileName, const LocalTime& time);

// The versions of a file name kept in the folder, oldest first.
std::vector<std::string> KeptVersionsOf(const std::string& folder, std::string_view fileName);

// Saves through SafeWriteFile; the file it replaces is copied first (through SafeWriteFile too) into the
// versions folder, made private to the user when missing, under its KeptVersionName, and all but the newest
// KeptVersionsPerName versions of that name are removed. A version identical to the new contents is not
// kept again, unless the file is overwritten in place (its folder takes no new file), which only happens
// once its copy is kept. With no versions folder nothing is kept, and a file whose folder takes no new file
// is not saved.
std::error_code SaveKeepingVersions(const std::string& path, std::string_view contents, const KeptVersions& versions,
                                    const SafeWriteCalls& calls = {});

} // namespace purselane
