/*
 * Ties the sample fund file to the code that reads and writes it, byte for byte. One test builds
 * the same portfolio in memory, sorts it and compares the written bytes with the file; the other
 * opens the file, sorts, saves and expects the same bytes back. A change to the file format, the
 * sort order or the typed records therefore needs a matching sample.
 */
#include "fund_fixture.h"

#include "funds/core/fund_sort.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace purselane::testing {
namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, so the comparison fails instead of throwing.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The sample as typed into the entry window over two years, then sorted.
AppState TypedSample() {
    AppState state = FreshState();
    AddFundNamed(state, "Maple Leaf Resources Ltd.");
    AddFundNamed(state, "Global Bond Fund");
    AddFundNamed(state, "Growth, Income & Value Fund");
    AddFundNamed(state, "Blue Chip Equity Fund");
    // The order of entry matters where dates are equal, as on 6/30/2023, because the sort does not
    // keep equal dates in their order.
    AddRecord(state, 1, "B", "1/16/2023", "14.2", "200", "29.95", "0");
    AddRecord(state, 2, "B", "2/1/2023", "9.875", "500", "0", "0");
    AddRecord(state, 3, "B", "2/15/2023", "21.4", "150", "35", "0");
    AddRecord(state, 4, "B", "3/10/2023", "48.25", "60", "29.95", "0");
    AddRecord(state, 2, "C", "3/31/2023", "0", "0", "0", "61.5");
    AddRecord(state, 3, "D", "6/30/2023", "22.1", "4.25", "0", "0");
    AddRecord(state, 1, "C", "6/30/2023", "0", "0", "0", "40");
    AddRecord(state, 2, "C", "6/30/2023", "0", "0", "0", "62.75");
    AddRecord(state, 3, "U", "9/29/2023", "22.6", "1.5", "0", "0");
    AddRecord(state, 4, "F", "10/2/2023", "0", "0", "25", "0");
    AddRecord(state, 1, "S", "11/20/2023", "17.9", "80", "29.95", "0");
    AddRecord(state, 2, "C", "12/29/2023", "0", "0", "0", "63.1");
    AddRecord(state, 4, "D", "12/29/2023", "50.5", "1.125", "0", "0");
    AddRecord(state, 4, "B", "2/5/2024", "51", "40", "29.95", "0");
    AddRecord(state, 1, "D", "3/15/2024", ".0001", "120", "0", "0"); // a split: 120 shares received
    AddRecord(state, 3, "U", "3/28/2024", "23.05", "1.625", "0", "0");
    AddRecord(state, 2, "B", "4/15/2024", "10.125", "250", "0", "0");
    AddRecord(state, 3, "C", "6/28/2024", "0", "0", "0", "48.3");
    AddRecord(state, 2, "F", "7/2/2024", "0", "0", "15", "0");
    AddRecord(state, 4, "S", "9/16/2024", "55.75", "30", "29.95", "0");
    AddRecord(state, 1, "C", "12/20/2024", "0", "0", "0", "36");
    AddRecord(state, 3, "D", "12/31/2024", "24.3", "3.5", "0", "0");
    // The funds were added out of name order, so this renumbers them and their records.
    SortCommand(state);
    return state;
}

const std::string SamplePath = PURSELANE_TEST_DATA "/../../samples/DtaSampl.FND";

TEST(SampleFile, IsWhatTheWriterWritesForTheTypedRecords) {
    EXPECT_EQ(ReadBytes(SamplePath), WriteFundFile(FundFileOf(TypedSample())).value());
}

TEST(SampleFile, OpensSortsAndSavesBackIdentical) {
    const std::string bytes = ReadBytes(SamplePath);
    AppState state = FreshState();
    state.CurrentFilePath = SamplePath;
    ASSERT_FALSE(OpenFundFile(state, bytes));
    EXPECT_EQ(ShowFundInfo(state), " DtaSampl.FND    Funds = 4    Records = 22 ");
    // The file is already sorted, so sorting again must move nothing.
    SortCommand(state);
    std::string saved;
    state.CurrentFilePath = "/tmp/copy.fnd";
    // The writer only captures the bytes and reports success, so nothing is written to the path
    // set above.
    EXPECT_FALSE(SaveFundFile(state, [&](const std::string&, const std::string& b) {
        saved = b;
        return std::error_code();
    }));
    EXPECT_EQ(saved, bytes);
    // Every type is there, a sale and a fee paid in units among them.
    std::string codes;
    for (int row = 1; row <= state.RecordCount; ++row) {
        codes += state.RecordCodeDates(row).code;
    }
    for (const char code : std::string("BSCDFU")) {
        EXPECT_NE(codes.find(code), std::string::npos) << code;
    }
}

} // namespace
} // namespace purselane::testing
