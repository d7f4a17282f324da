// The undo history of the largest investment file: the time of recording a step (a snapshot of 30 funds and
// 1000 records) and of an undo, and the memory a full history of UndoStepLimit steps holds.

#include "large_fund_file.h"

#include "funds/core/fund_history.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace purselane;

AppState LargeState() {
    AppState state;
    state.CurrencySymbol = "$";
    CreateFundTables(state);
    state.CurrentFilePath = "LARGE.FND";
    OpenFundFile(state, bench::LargeFundFile(RecordLimit, false));
    return state;
}

// Changes one record, so that each step differs from the one before.
void Step(AppState& state, int step) {
    state.WorkTable(CommissionColumn, 1 + step % RecordLimit) = Currency::FromWhole(step);
}

void BM_RecordStepOfTheLargestFile(benchmark::State& bench) {
    AppState state = LargeState();
    FundHistory history;
    history.Start(state);
    int step = 0;
    for (auto _ : bench) {
        Step(state, ++step);
        benchmark::DoNotOptimize(history.Record(state));
    }
}
BENCHMARK(BM_RecordStepOfTheLargestFile);

void BM_UndoAndRedoOfTheLargestFile(benchmark::State& bench) {
    AppState state = LargeState();
    FundHistory history;
    history.Start(state);
    Step(state, 1);
    history.Record(state);
    for (auto _ : bench) {
        history.Undo(state);
        history.Redo(state);
    }
}
BENCHMARK(BM_UndoAndRedoOfTheLargestFile);

// The heap a full history of the largest file holds, in bytes and per step.
void BM_MemoryOfAFullHistory(benchmark::State& bench) {
    AppState state = LargeState();
    int step = 0; // counted on over the iterations, so that every step changes the file
    for (auto _ : bench) {
        const struct mallinfo2 start = mallinfo2();
        FundHistory history;
        history.Start(state);
        for (std::size_t k = 0; k < UndoStepLimit + 20; ++k) {
            Step(state, ++step);
            history.Record(state);
        }
        const struct mallinfo2 end = mallinfo2();
        // Both the heap proper and the blocks large enough to be mapped on their own.
        const std::size_t held = (end.uordblks + end.hblkhd) - (start.uordblks + start.hblkhd);
        bench.counters["steps"] = static_cast<double>(history.Steps().UndoSteps());
        bench.counters["bytes"] = static_cast<double>(held);
        bench.counters["bytesPerStep"] = static_cast<double>(held) / static_cast<double>(UndoStepLimit + 1);
    }
}
BENCHMARK(BM_MemoryOfAFullHistory)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
