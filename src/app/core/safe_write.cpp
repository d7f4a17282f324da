#include "app/core/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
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

// The umask without changing it: Linux shows it in /proc/self/status; elsewhere the usual 022.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return 022;
}

// The permissions the new file gets: those of the file it replaces, else 0644 less the umask.
mode_t ModeFor(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        return info.st_mode & 07777;
    }
    return 0644 & ~CurrentUmask();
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
    }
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

// Steps 2 to 5 on the open temporary file; the caller removes it when one fails.
std::error_code FillTemporary(int fd, const std::string& target, std::string_view contents,
                              const SafeWriteCalls& calls) {
    if (std::error_code error = WriteAll(fd, contents, calls)) {
        return error;
    }
    if (::fchmod(fd, ModeFor(target)) != 0) {
        return LastError();
    }
    const int synced = calls.fsync != nullptr ? calls.fsync(fd) : ::fsync(fd);
    if (synced != 0) {
        return LastError();
    }
    return {};
}

} // namespace

std::error_code SafeWriteFile(const std::string& path, std::string_view contents, const SafeWriteCalls& calls) {
    if (path.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const std::string target = TargetOf(path);
    const std::string folder = FolderOf(target);
    std::string temporary = (folder == "/" ? std::string() : folder) + "/.purselane-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return LastError();
    }
    std::error_code error = FillTemporary(fd, target, contents, calls);
    if (::close(fd) != 0 && !error) {
        error = LastError();
    }
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = LastError();
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    FlushFolder(folder);
    return {};
}

} // namespace purselane
