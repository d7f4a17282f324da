#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace purselane {

// The files a user last opened or saved, per kind of file ("nwt", "fnd": the suffix the file dialog of that
// kind adds), for the file dialogs to offer again. Kept per user in a file of its own beside the settings:
//     # Purselane recent files
//     nwt /home/anna/Documents/Home.nwt
//     fnd /home/anna/Savings.FND
// one line a file, the kind, a blank and the full path, the most recent first within each kind. Lines of a
// kind this version does not know are kept as they stand.
class RecentFiles {
public:
    static constexpr std::size_t Kept = 5;

    // The files of one kind, the most recent first, at most Kept.
    std::vector<std::string> Of(std::string_view kind) const;
    // A file of that kind was used: it goes to the front of its kind, an earlier entry of it is dropped and the
    // oldest beyond Kept with it. A path the file cannot hold (empty, not absolute, holding a line break or
    // NUL) or a kind that is not 1 to 16 small letters and digits changes nothing and gives false.
    bool Add(std::string_view kind, std::string_view path);

    // The file's bytes.
    std::string Text() const;
    // What the bytes of such a file hold: lines that are not a kind, a blank and a full path are skipped, and
    // so are a repeated path and the entries of a kind beyond Kept.
    static RecentFiles FromText(std::string_view bytes);

    bool operator==(const RecentFiles&) const = default;

private:
    struct Entry {
        std::string kind;
        std::string path;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries_; // the most recent first within each kind
};

// The file beside the settings file: "Recent.txt" in the same folder.
std::string RecentFilesPath(const std::string& settingsPath);
// Reads the file through SafeReadFile (a regular file of at most 64 KiB); a missing or unreadable file is an
// empty list, `why` (when given) then says why.
RecentFiles ReadRecentFiles(const std::string& path, std::string* why = nullptr);
// Writes the file through SafeWriteFile; an empty error code when it was written.
std::error_code WriteRecentFiles(const std::string& path, const RecentFiles& files);

} // namespace purselane
