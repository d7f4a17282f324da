#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"

#include "full_statement.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using namespace purselane;

// A full statement: 30 asset and 30 liability lines, every fifth a sub total, as the file holds it.
AppState FullStatementState() {
    AppState state = bench::FullStatementEntries();
    CalculateStatement(state);
    return state;
}

// Opening a full statement from its file (reading, tidy-up, totals), then Calculate and the grid texts, as
// the window runs them.
void OpenAndCalculateFullStatement(benchmark::State& bench) {
    const std::string path =
        std::filesystem::temp_directory_path() / ("purselane-bench-" + std::to_string(getpid()) + ".nwt");
    if (!WriteStatementFile(FullStatementState(), path)) {
        bench.SkipWithError("the statement could not be written");
        return;
    }
    for (auto _ : bench) {
        AppState state;
        state.CurrencySymbol = "$";
        LoadNetWorth(state);
        state.Mode = NetWorthMode::Open;
        state.CurrentFilePath = path;
        if (OpenStatement(state) || CalculateStatement(state) || state.AssetLineCount != 30) {
            bench.SkipWithError("the full statement was not read");
            break;
        }
        benchmark::DoNotOptimize(ShowStatement(state));
    }
    std::filesystem::remove(path);
}
BENCHMARK(OpenAndCalculateFullStatement)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
