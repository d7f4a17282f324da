// The reader of what a second start hands to the running copy, on arbitrary bytes: a request it reads is
// written back to the same bytes, and what it writes reads back to the same request.

#include "app/core/instance_request.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "instance_request_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace purselane;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<InstanceRequest> request = ReadInstanceRequest(bytes);
    if (!request) {
        return 0;
    }
    Check(request->path.empty() || request->path.front() == '/', "a path that is not a full path");
    Check(InstanceRequestBytes(*request) == bytes, "a request writes back differently");
    Check(ReadInstanceRequest(InstanceRequestBytes(*request)) == request, "a request reads back differently");
    return 0;
}
