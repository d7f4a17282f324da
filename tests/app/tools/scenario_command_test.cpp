// purselane-calc and scenario files: --inputs reads one as the window opens it, --save-inputs writes one as the
// window's Ctrl+S does.

#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace purselane::testing;

class ScenarioCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/purselane-scenario-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Csv(std::vector<std::string> args) {
        args.insert(args.end(), {"--format", "csv"});
        const Outcome o = RunCalc(args);
        EXPECT_EQ(o.status, 0) << o.err;
        return o.out;
    }

private:
    std::string dir_;
};

// What --save-inputs writes reads back to the same table; an option after --inputs replaces the file's value,
// one before it is replaced by the file's.
TEST_F(ScenarioCommand, SavedInputsGiveTheSameTableAndLaterOptionsWin) {
    const std::string path = Path("Loan.purselane");
    const std::string csv = Csv({"mortgage", "--loan", "--principal", "12000", "--term", "18", "--extra", "1=300",
                                 "--display", "all", "--save-inputs", path});
    EXPECT_EQ(ReadAll(path), "[purselane mortgage]\nloan=yes\nprincipal=12000\nrate=10.125\nterm=18\n"
                             "compounding=monthly\nfrequency=monthly\ndays=365\ndisplay=all\nextra=1=300\n");
    EXPECT_EQ(Csv({"mortgage", "--inputs", path}), csv);
    EXPECT_EQ(Csv({"mortgage", "--principal", "5000", "--inputs", path}), csv);
    EXPECT_EQ(Csv({"mortgage", "--inputs", path, "--principal", "12000.00"}), csv);
    EXPECT_NE(Csv({"mortgage", "--inputs", path, "--principal", "5000"}), csv);
}

// A list calculator's file holds its lines and its fields: the lines make the table, and only a file saved
// before its first line has its fields calculated, as the window's Calculate does when it opens it.
TEST_F(ScenarioCommand, TheLinesOfAListMakeTheTableAndTheFieldsOnlyWithoutThem) {
    const std::string lines =
        Write("Lines.purselane", "[purselane compound]\ncost=1\nvalue=1\nterm=1\nname=Fields\nline=1000,2000,5,A\n");
    EXPECT_EQ(Csv({"compound", "--inputs", lines}),
              "Name of Investment,Term in Years,Cost of Investment,Current or Future Value,Annual Compound,Total "
              "Gain/Loss\r\nA,5,1000.00,2000.00,14.870,100.00\r\n");
    const std::string fields = Write("Fields.purselane", "[purselane compound]\ncost=1000\nvalue=2000\nname=B\n");
    EXPECT_EQ(Lines(Csv({"compound", "--inputs", fields})).back(), "B,5,1000.00,2000.00,14.870,100.00\r");

    const std::string comparison = Write("Compare.purselane", "[purselane savings]\ncompare=yes\nterm=2\n");
    EXPECT_EQ(Lines(Csv({"savings", "--inputs", comparison})).back(),
              "2,0.00,1000.00,20.00,0.00,0.00,2000.00,2640.00\r");
    ExpectRefused(RunCalc({"savings", "--inputs", comparison, "--rate", "5"}),
                  "--compare takes each plan's values in --line, not in --lump, --annual, --increase, --rate, "
                  "--inflation or --term");

    // The lines as typed with --line, saved and read back: the same lines, the fields those of the last one.
    const std::string saved = Path("Saved.purselane");
    const std::string csv =
        Csv({"compound", "--line", "500,1000,6,Bond", "--line", "20000,10000,5", "--save-inputs", saved});
    EXPECT_EQ(ReadAll(saved), "[purselane compound]\ncost=20000\nvalue=10000\nterm=5\nname=\n"
                              "line=500,1000,6,Bond\nline=20000,10000,5\n");
    EXPECT_EQ(Csv({"compound", "--inputs", saved}), csv);
}

// A file is refused as the window refuses it, naming the file as given and the line; nothing is written over
// an existing file without --force, and nothing at all when the calculation is refused.
TEST_F(ScenarioCommand, RefusalsNameTheFileAndTheLine) {
    const std::string bad = Write("Bad.purselane", "[purselane mortgage]\n\nrate=1O.5\n");
    ExpectRefused(RunCalc({"mortgage", "--inputs", bad}), bad + ", line 3: rate: not a number: 1O.5");
    const std::string other = Write("Plan.purselane", "[purselane savings]\n");
    ExpectRefused(RunCalc({"mortgage", "--inputs", other}), other + ", line 1: a savings scenario, not a mortgage one");
    ExpectRefused(RunCalc({"capital", "--inputs", Path("None.purselane")}), Path("None.purselane") + ": no such file");

    const std::string kept = Write("Kept.purselane", "old");
    ExpectRefused(RunCalc({"capital", "--save-inputs", kept}), kept + ": the file exists (--force replaces it)");
    EXPECT_EQ(ReadAll(kept), "old");
    ASSERT_EQ(RunCalc({"capital", "--term", "5", "--save-inputs", kept, "--force"}).status, 0);
    EXPECT_EQ(ReadAll(kept), "[purselane capital]\ncapital=100000\nrate=20\nterm=5\n");
    ExpectRefused(RunCalc({"capital", "--force"}), "--force goes with --save-inputs");

    ExpectRefused(RunCalc({"capital", "--term", "0", "--save-inputs", Path("Zero.purselane")}),
                  "Wrong entry, try again");
    EXPECT_FALSE(std::filesystem::exists(Path("Zero.purselane")));
}

} // namespace
