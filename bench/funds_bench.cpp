/*
 * Times the fund engine without any window, on a full file built in memory. One benchmark
 * repeatedly opens and sorts the file's bytes; the other opens and sorts once, then times a delete
 * and a store on the same state. The file is built before the timing loops, so its cost is not
 * measured.
 */
#include "app/core/app_state.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/core/fund_sort.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace purselane;

// The largest file: 30 funds named in reverse order and 1,000 records in reverse date order, so both sorts
// have everything to move.
std::string LargestFile() {
    AppState state;
    CreateFundTables(state);
    for (int fund = 1; fund <= FundLimit; ++fund) {
        // Fund 1 is named "Fund y", fund 2 "Fund x", and so on down the character codes.
        AddFund(state, "Fund " + std::string(1, static_cast<char>('z' - fund)));
    }
    ResetEntrySlots(state);
    const DateNumber start = MakeDate(2030, 1, 1);
    for (int i = 0; i < RecordLimit; ++i) {
        // Records go to the funds in turn: i = 0 gives fund 1, i = 29 fund 30, i = 30 fund 1
        // again.
        state.SelectedFund = static_cast<Integer>(1 + i % FundLimit);
        state.InputValues(1) = Currency::FromWhole(10 + i % 7);
        state.InputValues(2) = Currency::FromWhole(1 + i % 13);
        const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
        // Record 0 is dated 2030-01-01 and record 999 falls on 2027-04-08.
        StoreRecord(state, "B", FormatIsoDate(AddDays(start, -i)), start, iso);
    }
    return WriteFundFile(FundFileOf(state)).value();
}

void OpenAndSortLargestFile(benchmark::State& bench) {
    const std::string bytes = LargestFile();
    AppState state;
    CreateFundTables(state);
    for (auto _ : bench) {
        state.CurrentFilePath = "/tmp/LARGE.FND";
        if (OpenFundFile(state, bytes) || state.RecordCount != RecordLimit) {
            bench.SkipWithError("the file did not open");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        SortCommand(state);
        benchmark::DoNotOptimize(state.WorkTable(0, 1));
    }
}
BENCHMARK(OpenAndSortLargestFile)->Unit(benchmark::kMillisecond);

// Deleting a record from the sorted largest file, then storing one in its place (the table stays full).
void DeleteAndStoreRecord(benchmark::State& bench) {
    AppState state;
    CreateFundTables(state);
    state.CurrentFilePath = "/tmp/LARGE.FND";
    OpenFundFile(state, LargestFile());
    SortCommand(state);
    ResetEntrySlots(state);
    const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
    for (auto _ : bench) {
        // The delete must come first: it takes the count from 1,000 to 999, which gives the store
        // below its room.
        DeleteRecordRow(state, 500);
        state.SelectedFund = 3;
        state.Mode = RecordEntryMode::Adding;
        state.InputValues(1) = Currency::FromWhole(12);
        state.InputValues(2) = Currency::FromWhole(5);
        if (!StoreRecord(state, "B", "2028-05-05", 0, iso).stored) {
            bench.SkipWithError("the record was not stored");
            break;
        }
    }
}
BENCHMARK(DeleteAndStoreRecord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
