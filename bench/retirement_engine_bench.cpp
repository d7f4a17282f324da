#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"

#include <benchmark/benchmark.h>

namespace {

using namespace purselane;

// The longest Fixed Amount projection: 100,000.00 at 20 % taking 1,000.00 a month, which the interest covers,
// so it runs all 50 years of 12 monthly steps (600 steps).
void FiftyYearsFixedAmount(benchmark::State& bench, CellTexts cells) {
    AppState state;
    state.CurrencySymbol = "$";
    LoadRetirementState(state);
    SetUpWithdrawalChoice(state, WithdrawalChoice::FixedAmount);
    state.InputValues(2) = Currency::FromWhole(20);
    for (auto _ : bench) {
        RetirementResult result = CalculateRetirement(state, cells);
        if (result.years != 50) {
            bench.SkipWithError("the projection does not run 50 years");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
// The engine alone: the monthly steps, the rows and totals into WorkTable and the graph settings.
BENCHMARK_CAPTURE(FiftyYearsFixedAmount, Engine, CellTexts::Skip)->Unit(benchmark::kMicrosecond);
// The same with the cell texts the window places in its grid.
BENCHMARK_CAPTURE(FiftyYearsFixedAmount, WithGridTexts, CellTexts::Make)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
