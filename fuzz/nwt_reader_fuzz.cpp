// Whatever the net worth reader is given, it either refuses it and leaves the statement in memory as it was,
// or what it read writes back and reads again to the same tables.

#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"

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
        std::fprintf(stderr, "nwt_reader_fuzz: %s\n", what);
        std::abort();
    }
}

bool SameTables(const Table<CellValue>& a, const Table<CellValue>& b) {
    for (int row = 0; row <= NetLastTableRow; ++row) {
        for (int col = 0; col <= 1; ++col) {
            if (a(col, row) != b(col, row)) {
                return false;
            }
        }
    }
    return true;
}

bool SameStatement(const AppState& a, const AppState& b) {
    return SameTables(a.AssetLines, b.AssetLines) && SameTables(a.LiabilityLines, b.LiabilityLines) &&
           a.AssetLineCount == b.AssetLineCount && a.LiabilityLineCount == b.LiabilityLineCount &&
           a.TotalAssets == b.TotalAssets && a.TotalLiabilities == b.TotalLiabilities &&
           a.NetWorthValue == b.NetWorthValue;
}

AppState StatementInMemory() {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    state.AssetLines(0, 1) = std::string("House");
    state.AssetLines(1, 1) = 200000.0;
    state.AssetLines(0, 2) = std::string("Sub Total");
    state.LiabilityLines(0, 1) = std::string("Mortgage");
    state.LiabilityLines(1, 1) = 120000.0;
    CalculateStatement(state);
    return state;
}

// The reader alone: the tables exactly as read (no tidy-up) write back and read again unchanged.
void RawRoundTrip(std::string_view bytes) {
    std::optional<NwtContents> read = ParseNwt(bytes);
    if (!read) {
        return;
    }
    AppState written;
    written.AssetLineCount = read->assetCount;
    written.LiabilityLineCount = read->liabilityCount;
    written.AssetLines = read->assets;
    written.LiabilityLines = read->liabilities;
    const std::string again = NwtBytes(written);
    std::optional<NwtContents> reread = ParseNwt(again);
    Check(reread.has_value(), "what was written is refused");
    Check(reread->assetCount == read->assetCount && reread->liabilityCount == read->liabilityCount,
          "the counts changed on the way");
    Check(SameTables(reread->assets, read->assets) && SameTables(reread->liabilities, read->liabilities),
          "the tables changed on the way");
}

// Opening as the window does: refused with memory unchanged, or a tidy statement that saves and reopens
// to the same statement and the same bytes.
void OpenRoundTrip(std::string_view bytes) {
    AppState state = StatementInMemory();
    const AppState before = state;
    if (!ReadStatementBytes(state, bytes)) {
        Check(SameStatement(state, before), "a refused file changed the statement");
        return;
    }
    const std::string saved = NwtBytes(state);
    AppState reopened = StatementInMemory();
    Check(ReadStatementBytes(reopened, saved), "a saved statement is refused");
    Check(SameStatement(reopened, state), "a saved statement reopens differently");
    Check(NwtBytes(reopened) == saved, "a reopened statement saves differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RawRoundTrip(bytes);
    OpenRoundTrip(bytes);
    return 0;
}
