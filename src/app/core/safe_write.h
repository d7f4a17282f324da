#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace purselane {

// The system calls SafeWriteFile makes on the temporary file; a test replaces one of them to make that step
// fail (a full disk, an input/output error) where the real system would not.
struct SafeWriteCalls {
    long (*write)(int fd, const void* data, unsigned long size) = nullptr; // nullptr: ::write
    int (*fsync)(int fd) = nullptr;                                        // nullptr: ::fsync
};

// Writes `contents` as the whole of the file at `path`, so that a failure or a power cut never leaves a
// half-written file or loses the old one: a unique temporary file in the same folder (mkstemp), all bytes
// written and flushed to the disk, the old file's permissions (or 0644 less the umask for a new file), renamed
// over the target, then the folder flushed. A symbolic link is followed: the file it names is replaced.
// On failure the temporary file is removed, the old file is left byte for byte, and the error is returned;
// an empty error code means the file was written.
std::error_code SafeWriteFile(const std::string& path, std::string_view contents, const SafeWriteCalls& calls = {});

} // namespace purselane
