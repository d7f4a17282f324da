/*
 * Keeps one flat list of recently used paths, each tagged with its kind, and turns it into text
 * and back. Reading passes the bytes from SafeReadFile to FromText, and writing hands the result
 * of Text to SafeWriteFile. Add and FromText apply the same checks and the same limit per kind, so
 * a list built by either can be written and read back unchanged.
 */
#include "app/core/recent_files.h"

#include "app/core/safe_read.h"
#include "app/core/safe_write.h"

#include <algorithm>

namespace purselane {

namespace {

constexpr std::size_t LargestFile = std::size_t{64} * 1024;
constexpr std::size_t LongestKind = 16;
constexpr std::string_view Heading = "# Purselane recent files\n";

bool ValidKind(std::string_view kind) {
    return !kind.empty() && kind.size() <= LongestKind && std::all_of(kind.begin(), kind.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    });
}

// The explicit length 3 keeps the NUL in the search set; without it the view would end before that
// character.
bool ValidPath(std::string_view path) {
    return !path.empty() && path.front() == '/' && path.find_first_of(std::string_view("\n\r\0", 3)) == path.npos;
}

} // namespace

std::vector<std::string> RecentFiles::Of(std::string_view kind) const {
    std::vector<std::string> files;
    for (const Entry& entry : entries_) {
        if (entry.kind == kind) {
            files.push_back(entry.path);
        }
    }
    return files;
}

bool RecentFiles::Add(std::string_view kind, std::string_view path) {
    if (!ValidKind(kind) || !ValidPath(path)) {
        return false;
    }
    std::erase_if(entries_, [&](const Entry& entry) { return entry.kind == kind && entry.path == path; });
    entries_.insert(entries_.begin(), Entry{std::string(kind), std::string(path)});
    std::size_t ofKind = 0;
    // The counter rises only for entries of this kind, since && stops at the first mismatch. With
    // five "nwt" entries and a new one in front, the oldest counts as 6 > 5 and goes, while "fnd"
    // entries stay.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.kind == kind && ++ofKind > Kept; });
    return true;
}

std::string RecentFiles::Text() const {
    std::string text(Heading);
    for (const Entry& entry : entries_) {
        text += entry.kind;
        text += ' ';
        text += entry.path;
        text += '\n';
    }
    return text;
}

RecentFiles RecentFiles::FromText(std::string_view bytes) {
    RecentFiles files;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == bytes.npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Only the first blank separates, so a path may hold blanks itself. The heading needs no
        // case of its own: its kind would be "#", which ValidKind refuses.
        const std::size_t blank = line.find(' ');
        if (blank == line.npos) {
            continue;
        }
        const std::string_view kind = line.substr(0, blank);
        const std::string_view path = line.substr(blank + 1);
        if (!ValidKind(kind) || !ValidPath(path)) {
            continue;
        }
        const auto sameKind = [&](const Entry& entry) { return entry.kind == kind; };
        const auto samePath = [&](const Entry& entry) { return entry.kind == kind && entry.path == path; };
        // Lines come most recent first, so the first of two equal paths stays and lines past the
        // limit are the oldest.
        if (static_cast<std::size_t>(std::count_if(files.entries_.begin(), files.entries_.end(), sameKind)) >= Kept ||
            std::any_of(files.entries_.begin(), files.entries_.end(), samePath)) {
            continue;
        }
        files.entries_.push_back(Entry{std::string(kind), std::string(path)});
    }
    return files;
}

std::string RecentFilesPath(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) + "Recent.txt";
}

RecentFiles ReadRecentFiles(const std::string& path, std::string* why) {
    const std::optional<std::string> bytes = SafeReadFile(path, LargestFile, why);
    return bytes ? RecentFiles::FromText(*bytes) : RecentFiles();
}

std::error_code WriteRecentFiles(const std::string& path, const RecentFiles& files) {
    return SafeWriteFile(path, files.Text());
}

} // namespace purselane
