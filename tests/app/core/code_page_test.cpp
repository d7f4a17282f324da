#include "app/core/code_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace purselane {
namespace {

TEST(CodePage, StrictFormsKeepEveryByteOrRefuse) {
    // "Crédit €" and the dagger of the 0x80..0x9F block, both ways.
    const std::string bytes = "Cr\xE9"
                              "dit \x80\x86";
    const std::string text = "Cr\xC3\xA9"
                             "dit \xE2\x82\xAC\xE2\x80\xA0";
    EXPECT_EQ(StrictCp1252ToUtf8(bytes), text);
    EXPECT_EQ(StrictUtf8ToCp1252(text), bytes);
    // The five undefined bytes: the lenient reader takes them as the control characters of the same number.
    for (const std::string undefined : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        EXPECT_EQ(StrictCp1252ToUtf8("a" + undefined), std::nullopt);
        EXPECT_EQ(Cp1252ToUtf8("a" + undefined), "a\xC2" + undefined);
    }
    // A character the code page lacks (the rouble sign), a lone continuation byte, a cut sequence, an overlong "/".
    for (const char* refused : {"\xE2\x82\xBD", "a\x80", "\xC3", "\xC0\xAF"}) {
        EXPECT_EQ(StrictUtf8ToCp1252(refused), std::nullopt) << refused;
        EXPECT_EQ(Utf8ToCp1252(refused).back(), '?') << refused;
    }
}

} // namespace
} // namespace purselane
