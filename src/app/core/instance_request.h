#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// What a second start of the program hands to the copy that already runs for the user: bring its window to
// the front, and open a file when one was named. Sent over a local socket as a first line naming the request
// ("raise" or "open"), then, for "open", the full path's bytes up to the end (a path may hold line breaks).
struct InstanceRequest {
    std::string path; // empty: only raise
    bool operator==(const InstanceRequest&) const = default;
};

// The running copy answers this once it has taken the request.
inline constexpr std::string_view InstanceAnswer = "taken\n";
// No request is longer: a first line and a path of at most 4096 bytes.
inline constexpr std::size_t LongestInstanceRequest = 4200;

std::string InstanceRequestBytes(const InstanceRequest& request);
// The request the bytes hold; nothing for bytes that are no request (another first line, an "open" without a
// full path, a path holding NUL, anything longer than LongestInstanceRequest).
std::optional<InstanceRequest> ReadInstanceRequest(std::string_view bytes);

} // namespace purselane
