// The .fnd reader on arbitrary bytes: whatever it reads is either refused, leaving memory as it was, or
// written back and read again to the same tables, byte for byte on the second write.

#include "app/core/app_state.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace purselane;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    AppState state;
    CreateFundTables(state);
    state.SummaryNames(0, 1) = "Kept";
    state.SummaryNames(1, 1) = " 1";
    state.RowCount = 1;
    state.CurrentFileName = "KEPT.FND";
    state.CurrentFilePath = "/tmp/fuzz.fnd";
    const FundFile before = FundFileOf(state);

    const std::optional<FundMessage> refused = OpenFundFile(state, bytes);
    if (refused) {
        Check(FundFileOf(state) == before);
        Check(state.CurrentFileName == "KEPT.FND");
        return 0;
    }
    const FundFile read = FundFileOf(state);
    Check(read.funds.size() <= 30 && read.records.size() <= 1000);
    const std::optional<std::string> written = WriteFundFile(read);
    Check(written.has_value());
    const std::optional<FundFile> again = ReadFundFile(*written);
    Check(again.has_value());
    Check(*again == read);
    Check(WriteFundFile(*again) == written);
    return 0;
}
