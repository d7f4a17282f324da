#include "app/core/safe_read.h"

#include "app/core/file_descriptor.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane {

namespace {

// What stands at a path that is not a regular file.
std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    return "not a regular file";
}

// The error of a failed open or read in words; the system's own texts follow the user's language, these not.
std::string ErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "no such file";
    case EACCES:
    case EPERM:
        return "permission denied";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case ELOOP:
        return "too many symbolic links";
    case ENAMETOOLONG:
        return "the name is too long";
    case EIO:
        return "an input/output error";
    default:
        return "it cannot be read (error " + std::to_string(error) + ")";
    }
}

std::string TooLargeText(std::size_t limit) {
    constexpr std::size_t MiB = std::size_t{1024} * 1024;
    const std::string size = limit % MiB == 0 ? std::to_string(limit / MiB) + " MiB" : std::to_string(limit) + " bytes";
    return "larger than " + size + ", too large for a file of this kind";
}

std::optional<std::string> Refused(std::string* why, std::string text) {
    if (why != nullptr) {
        *why = std::move(text);
    }
    return std::nullopt;
}

// Reads until the end of the file: first the size fstat gave into `bytes`, then whatever the file has grown
// by since, up to the limit. False on a read error (errno says which).
bool ReadWhole(int fd, std::string& bytes, std::size_t limit, bool& tooLarge) {
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            bytes.resize(have); // it has shrunk since
            return true;
        }
        have += static_cast<std::size_t>(got);
    }
    char more[4096];
    for (;;) {
        const ssize_t got = ::read(fd, more, sizeof more);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            tooLarge = true;
            return true;
        }
        bytes.append(more, static_cast<std::size_t>(got));
    }
}

} // namespace

std::optional<std::string> SafeReadFile(const std::string& path, std::size_t limit, std::string* why) {
    // A device is never opened at all (opening some has effects); the check on the open file below is the one
    // that holds, should the path change in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return Refused(why, KindText(info.st_mode));
    }
    // Non-blocking, so that a FIFO put there since is opened at once, without waiting for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        return Refused(why, ErrorText(errno));
    }
    if (::fstat(file.Get(), &info) != 0) {
        return Refused(why, ErrorText(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused(why, KindText(info.st_mode));
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
        return Refused(why, TooLargeText(limit));
    }
    // A regular file never blocks; the flag is cleared so that a read is never answered with EAGAIN.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    bool tooLarge = false;
    if (!ReadWhole(file.Get(), bytes, limit, tooLarge)) {
        return Refused(why, ErrorText(errno));
    }
    if (tooLarge) {
        return Refused(why, TooLargeText(limit));
    }
    return bytes;
}

} // namespace purselane
