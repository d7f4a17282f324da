/*
 * Runs each command line once under the C locale as the reference, then under a German and a
 * French one, and compares exit status, standard output and standard error byte for byte. Those
 * two locales write a decimal comma, so a number formatted or parsed through the user's locale
 * would show up as a difference.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

const std::string Funds = PURSELANE_BINARY_DIR "/samples/DtaSampl.FND";
const std::string Statement = PURSELANE_BINARY_DIR "/samples/NetSampl.NWT";

// Every subcommand in every output form writes the same bytes whatever locale the user works in: the
// numbers, the dates and the messages are the program's own.
TEST(CommandLineInEveryLocale, WritesTheBytesOfTheCLocale) {
    // The last run gives a rate with a decimal comma, which must be treated alike even where the
    // locale itself writes numbers so.
    const std::vector<std::vector<std::string>> runs = {
        {"mortgage", "--dates", "2027-01-15", "--currency", "kr"},
        {"mortgage", "--loan", "--rate", "7.25", "--format", "csv"},
        {"mortgage", "--principal", "250000.50", "--frequency", "2weeks", "--days", "365.25", "--format", "json"},
        {"plan401k", "--format", "json"},
        {"capital", "--rate", "6.5"},
        {"compound", "--format", "csv"},
        {"retirement"},
        {"savings", "--format", "json"},
        {"yeardeposit", "--deposit", "100", "--rate", "12"},
        {"networth", Statement},
        {"funds", Funds, "--format", "json"},
        {"funds", Funds, "--price", "Blue Chip Equity Fund=20.5", "--price", "Global Bond Fund=9.75", "--price",
         "Growth, Income & Value Fund=12", "--price", "Maple Leaf Resources Ltd.=15.125"},
        {"mortgage", "--rate", "10,5"},
    };
    for (const std::vector<std::string>& args : runs) {
        const Outcome c = RunCalc(args, {"LC_ALL=C.UTF-8"});
        SCOPED_TRACE(args.front() + " " + (args.size() > 1 ? args[1] : std::string()));
        // Two empty outputs would compare equal and prove nothing, so the reference must have
        // written something to one of the streams.
        EXPECT_FALSE(c.out.empty() && c.err.empty());
        for (const char* locale : {"LC_ALL=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"}) {
            const Outcome o = RunCalc(args, {locale});
            EXPECT_EQ(o.status, c.status) << locale;
            EXPECT_EQ(o.out, c.out) << locale;
            EXPECT_EQ(o.err, c.err) << locale;
        }
    }
}

} // namespace
} // namespace purselane::testing
