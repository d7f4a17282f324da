/*
 * Checks the bytes of raise and open requests in both directions: an open request carries its path
 * raw after the header line up to the end of the bytes, with no closing newline, so the path may
 * itself contain line breaks.
 */
#include "app/core/instance_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace purselane {
namespace {

TEST(InstanceRequest, RaiseOrOpenAPathThatMayHoldAnything) {
    EXPECT_EQ(InstanceRequestBytes({}), "purselane raise\n");
    EXPECT_EQ(InstanceRequestBytes({"/home/anna/Home.nwt"}), "purselane open\n/home/anna/Home.nwt");
    for (const std::string& path : {std::string("/home/anna/Home.nwt"), std::string("/a/two\nlines .FND"),
                                    std::string("/a/M\xC3\xBCller.nwt"), "/" + std::string(4000, 'x')}) {
        EXPECT_EQ(ReadInstanceRequest(InstanceRequestBytes({path})), InstanceRequest{path}) << path;
    }
    EXPECT_EQ(ReadInstanceRequest("purselane raise\n"), InstanceRequest{});
}

TEST(InstanceRequest, BytesThatAreNoRequestAreRefused) {
    // The row with a zero byte gives its length, 15 for the header and 9 for the path, because the
    // literal would otherwise end at that byte.
    const std::string refused[] = {
        "",
        "purselane raise", // cut short
        "purselane raise\nmore",
        "purselane open\n",         // no path
        "purselane open\nHome.nwt", // not a full path
        std::string("purselane open\n/a/\0b.nwt", 24),
        "purselane open\n/" + std::string(4200, 'x'), // longer than any path
        "PURSELANE OPEN\n/a/Home.nwt",
        "GET / HTTP/1.1\r\n\r\n",
    };
    for (const std::string& bytes : refused) {
        EXPECT_EQ(ReadInstanceRequest(bytes), std::nullopt) << bytes;
    }
}

} // namespace
} // namespace purselane
