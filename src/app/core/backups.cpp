#include "app/core/backups.h"

#include "app/core/text.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane {

namespace {

constexpr std::size_t StampLength = 17; // yyyy-mm-dd-hhmmss

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The name before its extension and the extension with its point; a leading point starts no extension.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view fileName) {
    const std::size_t point = fileName.find_last_of('.');
    if (point == std::string_view::npos || point == 0) {
        return {fileName, {}};
    }
    return {fileName.substr(0, point), fileName.substr(point)};
}

void AppendTwoDigits(std::string& text, int value) {
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A stamp of the form yyyy-mm-dd-hhmmss.
bool IsStamp(std::string_view text) {
    if (text.size() != StampLength) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? text[i] != '-' : !IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// Makes the folder and any missing folder above it, readable by the user alone: the copies are the user's
// accounts.
std::error_code MakePrivateFolder(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? folder : folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return LastError();
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return LastError();
    }
    return S_ISDIR(info.st_mode) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
}

// The whole of a regular file, never waiting on a pipe or device, and refusing one too large to copy.
std::error_code ReadOldFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = LastError();
    } else if (!S_ISREG(info.st_mode)) {
        error = SafeWriteError::NotAFile;
    } else if (static_cast<std::size_t>(info.st_size) > LargestKeptVersion) {
        error = std::make_error_code(std::errc::file_too_large);
    } else {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                error = LastError();
                break;
            }
            if (got == 0) {
                break;
            }
            if (bytes.size() + static_cast<std::size_t>(got) > LargestKeptVersion) {
                error = std::make_error_code(std::errc::file_too_large);
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return error;
}

void RemoveAllButNewest(const std::string& folder, std::string_view fileName) {
    const std::vector<std::string> versions = KeptVersionsOf(folder, fileName);
    if (versions.size() <= KeptVersionsPerName) {
        return;
    }
    for (std::size_t i = 0; i < versions.size() - KeptVersionsPerName; ++i) {
        ::unlink((folder + "/" + versions[i]).c_str());
    }
}

// The copy of the old file's bytes, then the oldest versions beyond the number kept removed.
std::error_code KeepBytes(std::string_view old, std::string_view fileName, const KeptVersions& versions) {
    if (std::error_code error = MakePrivateFolder(versions.folder)) {
        return error;
    }
    if (std::error_code error = SafeWriteFile(versions.folder + "/" + KeptVersionName(fileName, versions.time), old)) {
        return error;
    }
    RemoveAllButNewest(versions.folder, fileName);
    return {};
}

} // namespace

std::string BackupsFolderFor(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome) + "/Purselane/backups";
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share/Purselane/backups";
    }
    return {};
}

std::string KeptVersionName(std::string_view fileName, const LocalTime& time) {
    const auto [stem, extension] = SplitExtension(fileName);
    const int second = std::clamp(time.secondOfDay, 0, 86399);
    std::string name(stem);
    name += '-';
    name += FormatIsoDate(time.date);
    name += '-';
    AppendTwoDigits(name, second / 3600);
    AppendTwoDigits(name, second / 60 % 60);
    AppendTwoDigits(name, second % 60);
    name += extension;
    return name;
}

std::vector<std::string> KeptVersionsOf(const std::string& folder, std::string_view fileName) {
    const auto [stem, extension] = SplitExtension(fileName);
    std::vector<std::string> versions;
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) {
        return versions;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() == stem.size() + 1 + StampLength + extension.size() && name.substr(0, stem.size()) == stem &&
            name[stem.size()] == '-' && IsStamp(name.substr(stem.size() + 1, StampLength)) &&
            name.substr(stem.size() + 1 + StampLength) == extension) {
            versions.emplace_back(name);
        }
    }
    ::closedir(entries);
    // The stamp orders them: the same stem and extension before and after it.
    std::sort(versions.begin(), versions.end());
    return versions;
}

std::error_code SaveKeepingVersions(const std::string& path, std::string_view contents, const KeptVersions& versions,
                                    const SafeWriteCalls& calls) {
    if (versions.folder.empty()) {
        return SafeWriteFile(path, contents, calls);
    }
    // The version carries the name the user saved under, also when that name is a link to the file.
    const std::string fileName = FileNamePart(path);
    const auto keep = [&](const std::string& oldFile, bool inPlace) -> std::error_code {
        std::string old;
        if (std::error_code error = ReadOldFile(oldFile, old)) {
            return error;
        }
        if (!inPlace && old == contents) {
            return {}; // the save loses nothing, and the kept versions stay different ones
        }
        return KeepBytes(old, fileName, versions);
    };
    return SafeWriteFile(path, contents, calls, keep);
}

} // namespace purselane
