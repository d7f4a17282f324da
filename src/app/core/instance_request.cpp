/*
 * Turns a request into bytes for the running copy and back: an empty path gives the fixed raise
 * line, while any other path follows the open line with no length or end mark.
 */
#include "app/core/instance_request.h"

namespace purselane {

namespace {
constexpr std::string_view RaiseLine = "purselane raise\n";
constexpr std::string_view OpenLine = "purselane open\n";
} // namespace

std::string InstanceRequestBytes(const InstanceRequest& request) {
    if (request.path.empty()) {
        return std::string(RaiseLine);
    }
    return std::string(OpenLine) + request.path;
}

std::optional<InstanceRequest> ReadInstanceRequest(std::string_view bytes) {
    if (bytes.size() > LongestInstanceRequest) {
        return std::nullopt;
    }
    // Compared whole, so a raise line with anything after it is refused further down.
    if (bytes == RaiseLine) {
        return InstanceRequest{};
    }
    if (!bytes.starts_with(OpenLine)) {
        return std::nullopt;
    }
    const std::string_view path = bytes.substr(OpenLine.size());
    if (path.empty() || path.front() != '/' || path.find('\0') != path.npos) {
        return std::nullopt;
    }
    return InstanceRequest{std::string(path)};
}

} // namespace purselane
