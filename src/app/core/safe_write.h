#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace purselane {

// Refusals of SafeWriteFile that no system error names.
enum class SafeWriteError {
    FileReadOnly = 1,   // the file may not be written by this user (for the superuser: by anyone)
    FolderReadOnly = 2, // no file can be made in its folder, and the old file cannot be overwritten in place
    NotAFile = 3,       // the name is a device, a pipe or a socket
};
const std::error_category& SafeWriteCategory();
std::error_code make_error_code(SafeWriteError error);

// The points of a save in their order; a test stops the save at one of them.
enum class SafeWriteStep {
    Opened,   // the new file is open (unnamed where the file system allows it)
    Written,  // after each write of part of the contents
    Synced,   // the contents are on the disk
    OldKept,  // the old file was handed to the keeper
    Linked,   // the new file has a temporary name beside the target (only when the target exists)
    Replaced, // the new file has the target's name
};

// The system calls SafeWriteFile makes that a test replaces to make a step fail (a full disk, a file
// system without unnamed files) or to stop the save at a step.
struct SafeWriteCalls {
    long (*write)(int fd, const void* data, unsigned long size) = nullptr; // nullptr: ::write
    int (*fsync)(int fd) = nullptr;                                        // nullptr: ::fsync
    int (*openUnnamed)(const char* folder) = nullptr; // nullptr: ::open(folder, O_TMPFILE | O_WRONLY, 0600)
    void (*reached)(SafeWriteStep step) = nullptr;
};

// Given the file about to be replaced, keeps a copy of it elsewhere. `inPlace` says that the old file will be
// overwritten where it is, so the copy is then the only one left if the write is cut short.
using OldFileKeeper = std::function<std::error_code(const std::string& oldFile, bool inPlace)>;

// Writes `contents` as the whole of the file at `path`, so that a failure, a kill or a power cut never leaves
// a half-written file, loses the old one or leaves anything behind:
// - a file this user may not write (for the superuser: a file without any write permission, which its
//   owner made read-only on purpose) is refused as FileReadOnly; a device, pipe or socket as NotAFile;
// - the contents go to an unnamed file in the same folder (O_TMPFILE), flushed to the disk with the old
//   file's permissions and owner, and linked into place: under the target's name for a new file, else under
//   a temporary name renamed over the target; then the folder is flushed. Where the file system has no
//   unnamed files, a named temporary file ".purselane-XXXXXX" is used. Either way the helper first removes
//   its own temporary files older than a minute from that folder: what a save killed before its rename left;
// - `keepOld`, when given, is called once the new contents are safely on the disk, just before the old file
//   is replaced. A failure to keep it does not stop the save. When no file can be made in the folder, the
//   old file is kept through `keepOld` and then overwritten in place and flushed; without `keepOld`, or when
//   keeping fails, that is FolderReadOnly. Another user's file that this user may write is treated the same
//   way, so it stays theirs (keeping failed: permission denied); without `keepOld` it is replaced.
// A symbolic link is followed: the file it names is replaced. On failure the old file is left byte for byte
// (after a failed in-place write its old bytes are written back) and the error is returned; an empty error
// code means the file was written.
std::error_code SafeWriteFile(const std::string& path, std::string_view contents, const SafeWriteCalls& calls = {},
                              const OldFileKeeper& keepOld = {});

// Why a save failed, in words the user can act on: "The disk is full.", "The file is read-only.", ...
std::string SaveFailureText(std::error_code error);

// Makes a write past the user's file-size limit (ulimit -f) fail with EFBIG instead of ending the program
// with SIGXFSZ; the program calls it once at start.
void IgnoreFileSizeLimitSignal();

} // namespace purselane

template <> struct std::is_error_code_enum<purselane::SafeWriteError> : std::true_type {};
