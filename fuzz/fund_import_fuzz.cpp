// The import reader on arbitrary bytes, into a file of one fund and one record: every line is either imported or
// named in an error; a check with errors changes nothing, and one without is applied within the file's limits
// and written and read back to the same tables.

#include "app/core/app_state.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_import.h"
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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    AppState state;
    CreateFundTables(state);
    ResetEntrySlots(state);
    AddFund(state, "Kept");
    state.InputValues(1) = Currency::FromWhole(10);
    state.InputValues(2) = Currency::FromWhole(3);
    const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
    Check(StoreRecord(state, "B", "2001-02-03", 0, iso).stored);
    state.FileChanged = 0;
    const FundFile before = FundFileOf(state);

    const CsvReadOutcome read = ReadTransactionsCsv(bytes);
    Check(read.table.has_value() != read.error.has_value());
    if (!read.table) {
        return 0;
    }
    const ImportCheck check = CheckImport(state, *read.table, GuessImportMapping(read.table->header));
    Check(FundFileOf(state) == before);
    Check(check.before == before);
    const bool fileErrors = !check.errors.empty() && check.errors.front().line == 0;
    if (!fileErrors) {
        Check(static_cast<std::size_t>(check.linesToImport + check.linesInError) == read.table->rows.size());
        Check(static_cast<std::size_t>(check.linesInError) == check.errors.size());
    }
    Check(check.preview.size() <= ImportPreviewLines);
    if (!check.CanApply()) {
        return 0;
    }
    ApplyImport(state, check);
    const FundFile after = FundFileOf(state);
    Check(after.funds.size() <= 30 && after.records.size() <= 1000);
    Check(after.records.size() == before.records.size() + static_cast<std::size_t>(check.linesToImport));
    Check(after.funds.size() == before.funds.size() + check.newFunds.size());
    const std::optional<std::string> written = WriteFundFile(after);
    Check(written.has_value());
    const std::optional<FundFile> again = ReadFundFile(*written);
    Check(again.has_value() && *again == after);
    return 0;
}
