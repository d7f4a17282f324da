#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace purselane {

// Reads the whole of the file at `path`, for every reader of the program's files. Only a regular file of at
// most `limit` bytes is read: a folder, FIFO, device or socket, and a larger file, are refused before a byte
// is read, and the open never waits (a FIFO without a writer, a device). A file that grows past the limit
// while it is read is refused as well. No value when the file was not read whole; `why` (when given) then
// says why in a few words for a one-line message, such as "a FIFO, not a file" or "no such file".
std::optional<std::string> SafeReadFile(const std::string& path, std::size_t limit, std::string* why = nullptr);

} // namespace purselane
