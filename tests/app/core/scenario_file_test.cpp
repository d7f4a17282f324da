#include "app/core/scenario_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane {
namespace {

std::vector<std::string> Lines(const Scenario& scenario) {
    std::vector<std::string> lines;
    for (const ScenarioLine& line : scenario.lines) {
        lines.push_back(std::to_string(line.number) + " " + line.key + "=" + line.value);
    }
    return lines;
}

// What an editor may leave in a file is read as the program wrote it: a byte order mark, CR LF, blank lines
// and comments; a value is all of its line after the first "=", blanks and further "=" included.
TEST(ScenarioFile, ReadsWhatAnEditorLeaves) {
    const Scenario s = ReadScenarioText("\xEF\xBB\xBF[purselane compound]\r\n\r\n# first\r\n  \r\nname= A = B \r\n"
                                        "line=1,2,3,Elm St, 4\n#=x\nterm=5");
    EXPECT_EQ(s.calculator, "compound");
    EXPECT_EQ(Lines(s), (std::vector<std::string>{"5 name= A = B ", "6 line=1,2,3,Elm St, 4", "8 term=5"}));
}

TEST(ScenarioFile, WritesEveryLineEndedAndReadsItBack) {
    Scenario s{"capital", {}};
    s.Add("capital", "100000");
    s.Add("rate", "6.75");
    const std::string text = ScenarioText(s);
    EXPECT_EQ(text, "[purselane capital]\ncapital=100000\nrate=6.75\n");
    EXPECT_EQ(Lines(ReadScenarioText(text)), (std::vector<std::string>{"2 capital=100000", "3 rate=6.75"}));
}

// A stored amount is written with the decimals it has, and reads back to the same amount.
TEST(ScenarioFile, NumbersAreWrittenExactly) {
    const struct {
        std::int64_t units;
        const char* text;
    } cases[] = {{0, "0"},           {5000, "0.5"},          {-2500, "-0.25"},
                 {101250, "10.125"}, {1000000000, "100000"}, {12345678, "1234.5678"},
                 {-15000, "-1.5"},   {1, "0.0001"}};
    for (const auto& c : cases) {
        const Currency value = Currency::FromUnits(c.units);
        EXPECT_EQ(ScenarioNumber(value), c.text);
        EXPECT_EQ(ScenarioSignedAmount({2, "rate", ScenarioNumber(value)}), value) << c.text;
    }
}

TEST(ScenarioFile, TheHeaderNamesOneOfTheCalculators) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"[purselane mortgage] \nrate=5\n", "line 1: not a Purselane scenario ([purselane CALCULATOR] expected)"},
        {"rate=5\n[purselane mortgage]\n", "line 1: not a Purselane scenario ([purselane CALCULATOR] expected)"},
        {"[purselane Mortgage]\n",
         "line 1: unknown calculator: Mortgage (one of mortgage, savings, capital, compound, retirement, plan401k "
         "expected)"},
        {"[purselane mortgage]\n=5\n", "line 2: a key is needed before \"=\""},
        {std::string("[purselane mortgage]\nrate=5") + '\0' + "\n", "line 2: a control character"},
    };
    for (const auto& c : cases) {
        try {
            ReadScenarioText(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const ScenarioError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace
} // namespace purselane
