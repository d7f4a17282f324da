#include "app/core/safe_write.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane {

namespace {

constexpr std::string_view TemporaryPrefix = ".purselane-";
constexpr std::size_t TemporarySuffixLength = 6; // as mkstemp's XXXXXX
// A temporary file this old belongs to no save still running: one that was killed before its rename.
constexpr std::time_t StaleSeconds = 60;

class SafeWriteErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "safe write"; }
    std::string message(int code) const override {
        switch (static_cast<SafeWriteError>(code)) {
        case SafeWriteError::FileReadOnly:
            return "the file is read-only";
        case SafeWriteError::FolderReadOnly:
            return "the folder is read-only";
        case SafeWriteError::NotAFile:
            return "not a regular file";
        }
        return "unknown safe write error";
    }
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Errno(int code) {
    return {code, std::generic_category()};
}

void Reach(const SafeWriteCalls& calls, SafeWriteStep step) {
    if (calls.reached != nullptr) {
        calls.reached(step);
    }
}

// The file a path names: a symbolic link is replaced by what it points to, so the link stays a link.
std::string TargetOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string InFolder(const std::string& folder, std::string_view name) {
    return (folder == "/" ? std::string() : folder) + "/" + std::string(name);
}

// The umask without changing it: Linux shows it in /proc/self/status; elsewhere the usual 022.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            const std::size_t digits = line.find_first_not_of(" \t", 6);
            unsigned value = 0;
            if (digits != std::string::npos &&
                std::from_chars(line.data() + digits, line.data() + line.size(), value, 8).ec == std::errc()) {
                return static_cast<mode_t>(value);
            }
        }
    }
    return 022;
}

// Whether the existing file may be replaced. The superuser may write anything, so for them a file is
// read-only when nobody has write permission: its owner made it read-only on purpose.
std::error_code CheckReplaceable(const std::string& target, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return Errno(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return SafeWriteError::NotAFile;
    }
    if (::geteuid() == 0 && (info.st_mode & 0222) == 0) {
        return SafeWriteError::FileReadOnly;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        // EPERM: the file is immutable.
        if (errno == EACCES || errno == EPERM) {
            return SafeWriteError::FileReadOnly;
        }
        return LastError();
    }
    return {};
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != TemporaryPrefix.size() + TemporarySuffixLength ||
        name.substr(0, TemporaryPrefix.size()) != TemporaryPrefix) {
        return false;
    }
    for (const char c : name.substr(TemporaryPrefix.size())) {
        const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// Removes this user's own temporary files of an earlier save that was killed before its rename. Younger ones
// may belong to a save running now in another window or program.
void RemoveStaleTemporaries(const std::string& folder) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return;
    }
    DIR* entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime > StaleSeconds) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

// A name for the new file beside the target, in the pattern the clean-up knows.
std::string RandomTemporaryPath(const std::string& folder) {
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[TemporarySuffixLength] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        // Without random bytes a name still differs by process, time and call; a taken one is tried again.
        static std::uint64_t counter = 0;
        const std::uint64_t mixed = (static_cast<std::uint64_t>(::getpid()) << 32) ^
                                    (static_cast<std::uint64_t>(std::time(nullptr)) << 8) ^ ++counter;
        for (std::size_t i = 0; i < sizeof random; ++i) {
            random[i] = static_cast<unsigned char>(mixed >> (8 * i));
        }
    }
    std::string name(TemporaryPrefix);
    for (const unsigned char r : random) {
        name += Letters[r % Letters.size()];
    }
    return InFolder(folder, name);
}

// The file being written: unnamed (name empty) until it is linked into place, or named where the file system
// has no unnamed files.
struct NewFile {
    int fd = -1;
    std::string name;
};

std::error_code OpenNewFile(const std::string& folder, const SafeWriteCalls& calls, NewFile& file) {
    file.fd = calls.openUnnamed != nullptr ? calls.openUnnamed(folder.c_str())
                                           : ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file.fd >= 0) {
        return {};
    }
    // EISDIR and EINVAL come from kernels and file systems that do not know O_TMPFILE.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return LastError();
    }
    std::string name = InFolder(folder, std::string(TemporaryPrefix) + "XXXXXX");
    file.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (file.fd < 0) {
        return LastError();
    }
    file.name = std::move(name);
    return {};
}

// Drops a new file that will not be used.
void Discard(NewFile& file) {
    if (!file.name.empty()) {
        ::unlink(file.name.c_str());
    }
    ::close(file.fd);
    file = {};
}

std::error_code WriteAll(int fd, std::string_view contents, const SafeWriteCalls& calls) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const long written = calls.write != nullptr ? calls.write(fd, data, left) : ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        if (written == 0) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        Reach(calls, SafeWriteStep::Written);
    }
    return {};
}

std::error_code Sync(int fd, const SafeWriteCalls& calls) {
    const int synced = calls.fsync != nullptr ? calls.fsync(fd) : ::fsync(fd);
    if (synced != 0) {
        return LastError();
    }
    Reach(calls, SafeWriteStep::Synced);
    return {};
}

// The new file takes the old one's owner and group, so saving another user's file keeps it theirs. False
// when it cannot take the owner (only the superuser may give a file away).
bool TakeOwner(int fd, const struct stat& old) {
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) {
        return false;
    }
    if (mine.st_uid != old.st_uid) {
        return ::fchown(fd, old.st_uid, old.st_gid) == 0;
    }
    if (mine.st_gid != old.st_gid) {
        // A group the user is not in stays the user's own (a refusal here is no failure); the permissions
        // are still the old ones.
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            return true;
        }
    }
    return true;
}

// Contents, permissions (after the owner, which would clear set-id bits) and the flush to the disk.
std::error_code FillNewFile(int fd, mode_t mode, std::string_view contents, const SafeWriteCalls& calls) {
    if (std::error_code error = WriteAll(fd, contents, calls)) {
        return error;
    }
    if (::fchmod(fd, mode) != 0) {
        return LastError();
    }
    return Sync(fd, calls);
}

// Gives an unnamed file a name: through /proc, or with AT_EMPTY_PATH where /proc is not mounted.
std::error_code LinkUnnamed(int fd, const std::string& as) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, as.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return {};
    }
    const std::error_code error = LastError();
    if (error != std::errc::file_exists && ::linkat(fd, "", AT_FDCWD, as.c_str(), AT_EMPTY_PATH) == 0) {
        return {};
    }
    return error;
}

// Puts the new file in place of the target. A new target gets the unnamed file directly, so nothing can be
// left behind; an existing one is replaced by a rename, which needs a name beside it for a moment.
std::error_code Place(NewFile& file, const std::string& folder, const std::string& target, bool targetExists,
                      const SafeWriteCalls& calls) {
    if (file.name.empty()) {
        if (!targetExists) {
            const std::error_code error = LinkUnnamed(file.fd, target);
            if (!error) {
                Reach(calls, SafeWriteStep::Replaced);
                return {};
            }
            if (error != std::errc::file_exists) {
                return error;
            }
        }
        for (int attempt = 0; file.name.empty(); ++attempt) {
            const std::string name = RandomTemporaryPath(folder);
            const std::error_code error = LinkUnnamed(file.fd, name);
            if (!error) {
                file.name = name;
            } else if (error != std::errc::file_exists || attempt == 100) {
                return error;
            }
        }
        Reach(calls, SafeWriteStep::Linked);
    }
    if (::rename(file.name.c_str(), target.c_str()) != 0) {
        return LastError();
    }
    file.name.clear();
    Reach(calls, SafeWriteStep::Replaced);
    return {};
}

// Flushes the folder so the rename itself survives a power cut. The file is already in place by then, so
// a folder that cannot be flushed (some file systems refuse it) does not make the write a failure.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::error_code ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        if (got == 0) {
            return {};
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Writes over the file from its start and cuts it to the new length. A shorter or equal file never needs
// more room than the old one had.
std::error_code Overwrite(int fd, std::string_view contents, const SafeWriteCalls& calls) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return LastError();
    }
    if (std::error_code error = WriteAll(fd, contents, calls)) {
        return error;
    }
    if (::ftruncate(fd, static_cast<off_t>(contents.size())) != 0) {
        return LastError();
    }
    return Sync(fd, calls);
}

// The old file overwritten where it stands once a copy of it is kept; without the copy, `refusal`. A failed
// write puts the old bytes back.
std::error_code WriteInPlace(const std::string& target, std::string_view contents, const SafeWriteCalls& calls,
                             const OldFileKeeper& keepOld, std::error_code refusal) {
    if (!keepOld) {
        return refusal;
    }
    const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    struct stat info {};
    std::string old;
    std::error_code error;
    if (::fstat(fd, &info) != 0) {
        error = LastError();
    } else if (!S_ISREG(info.st_mode)) {
        error = SafeWriteError::NotAFile;
    } else {
        error = ReadAll(fd, old);
    }
    if (!error && keepOld(target, true)) {
        // Without a copy elsewhere the old file is not put at risk.
        error = refusal;
    }
    if (!error) {
        Reach(calls, SafeWriteStep::OldKept);
        error = Overwrite(fd, contents, calls);
        if (error) {
            (void)Overwrite(fd, old, {});
        }
    }
    ::close(fd);
    return error;
}

// Why no file could be made in the folder: a folder this user may not write is read-only to them.
std::error_code FolderRefusal(const std::string& folder, std::error_code error) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        return SafeWriteError::FolderReadOnly;
    }
    return error;
}

} // namespace

const std::error_category& SafeWriteCategory() {
    static const SafeWriteErrors category;
    return category;
}

std::error_code make_error_code(SafeWriteError error) {
    return {static_cast<int>(error), SafeWriteCategory()};
}

std::error_code SafeWriteFile(const std::string& path, std::string_view contents, const SafeWriteCalls& calls,
                              const OldFileKeeper& keepOld) {
    if (path.empty()) {
        return Errno(ENOENT);
    }
    const std::string target = TargetOf(path);
    const std::string folder = FolderOf(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (std::error_code refusal = CheckReplaceable(target, old)) {
            return refusal;
        }
    } else if (errno != ENOENT) {
        return LastError();
    }

    RemoveStaleTemporaries(folder);
    NewFile file;
    if (std::error_code error = OpenNewFile(folder, calls, file)) {
        if (error != std::errc::permission_denied && error != std::errc::operation_not_permitted) {
            return error;
        }
        return exists ? WriteInPlace(target, contents, calls, keepOld, SafeWriteError::FolderReadOnly)
                      : FolderRefusal(folder, error);
    }
    Reach(calls, SafeWriteStep::Opened);
    if (exists && !TakeOwner(file.fd, old) && keepOld) {
        // Another user's file that this user may write: overwritten in place, it stays theirs.
        Discard(file);
        return WriteInPlace(target, contents, calls, keepOld, std::make_error_code(std::errc::permission_denied));
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : (0644 & ~CurrentUmask());
    std::error_code error = FillNewFile(file.fd, mode, contents, calls);
    if (!error && exists && keepOld) {
        (void)keepOld(target, false);
        Reach(calls, SafeWriteStep::OldKept);
    }
    if (!error) {
        error = Place(file, folder, target, exists, calls);
    }
    if (error) {
        Discard(file);
        return error;
    }
    ::close(file.fd);
    FlushFolder(folder);
    return {};
}

std::string SaveFailureText(std::error_code error) {
    if (error.category() == SafeWriteCategory()) {
        switch (static_cast<SafeWriteError>(error.value())) {
        case SafeWriteError::FileReadOnly:
            return "The file is read-only.";
        case SafeWriteError::FolderReadOnly:
            return "The folder is read-only.";
        case SafeWriteError::NotAFile:
            return "The name is not that of an ordinary file.";
        }
    }
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
            return "The disk is full.";
        case EFBIG:
            return "The file is larger than this user's file size limit.";
        case EROFS:
            return "The disk is read-only.";
        case EACCES:
        case EPERM:
            return "Permission denied.";
        case ENOENT:
        case ENOTDIR:
            return "The folder does not exist.";
        case EISDIR:
            return "A folder has that name.";
        case ENAMETOOLONG:
            return "The name is too long.";
        case EIO:
            return "The disk reported an error.";
        default:
            break;
        }
    }
    return "The file could not be written.";
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace purselane
