#include "plan401k/core/plan401k.h"

#include <benchmark/benchmark.h>

namespace {

using namespace purselane;

// The longest plan the window takes: 50 years, with inflation so every product of the year is worked out.
void FiftyYears(benchmark::State& bench, CellTexts texts) {
    AppState state;
    state.CurrencySymbol = "$";
    LoadPlan401kState(state);
    state.InputValues(7) = Currency::FromWhole(3);
    state.InputValues(8) = Currency::FromWhole(50);
    for (auto _ : bench) {
        Plan401kResult result = CalculatePlan401k(state, texts);
        if (!result.completed || state.RowCount != 50) {
            bench.SkipWithError("the plan does not have 50 years");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
// The engine alone: the year rows and the totals into WorkTable, as the command line runs it.
BENCHMARK_CAPTURE(FiftyYears, Engine, CellTexts::Skip)->Unit(benchmark::kMicrosecond);
// The same with the cell texts the window places in its grid.
BENCHMARK_CAPTURE(FiftyYears, WithGridTexts, CellTexts::Make)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
