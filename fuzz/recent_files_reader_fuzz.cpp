// The recent files reader on arbitrary bytes: what it reads holds at most five files a kind, each once and
// each a full path on one line; written back, it reads again to the same lists and writes back byte for byte.

#include "app/core/recent_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace purselane;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "recent_files_reader_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecentFiles first = RecentFiles::FromText(bytes);
    const std::string text = first.Text();
    const RecentFiles again = RecentFiles::FromText(text);
    Check(again == first, "a written list reads back differently");
    Check(again.Text() == text, "a read list writes back differently");
    // Every line after the heading is a kind the list gives back, with a path it lists once.
    std::string_view rest(text);
    rest.remove_prefix(rest.find('\n') + 1);
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        const std::size_t blank = line.find(' ');
        Check(blank != line.npos, "a line without a kind");
        const auto files = first.Of(line.substr(0, blank));
        Check(files.size() <= RecentFiles::Kept, "more than five files of a kind");
        const std::string_view path = line.substr(blank + 1);
        Check(!path.empty() && path.front() == '/', "a path that is not a full path");
        Check(std::count(files.begin(), files.end(), path) == 1, "a file listed twice or not at all");
    }
    return 0;
}
