/*
 * Times CalculateSavings without a window, for a single plan and for a comparison that already
 * holds 21 lines. Each case sets the Mode, loads the state and then enters its inputs over it.
 * Both check the result inside the loop and stop with an error when its size is not the expected
 * one, so a shorter calculation is not timed unnoticed.
 */
#include "savings/core/savings_plan.h"

#include <benchmark/benchmark.h>

namespace {

using namespace purselane;

// Only the lump and the years vary between calls; the other four inputs stay fixed, so the runs
// differ in nothing else.
void Enter(AppState& state, double lump, double years) {
    state.InputValues(1) = Currency::FromDouble(lump);
    state.InputValues(2) = Currency::FromWhole(2500);
    state.InputValues(3) = Currency::FromDouble(7.125);
    state.InputValues(4) = Currency::FromDouble(years);
    state.InputValues(5) = Currency::FromDouble(2.75);
    state.InputValues(6) = Currency::FromDouble(3.5);
}

// The longest plan: 50 years with an increase and inflation, the years, the totals and the grid's 54 rows of
// cell texts.
void FiftyYearPlan(benchmark::State& bench) {
    AppState state;
    state.CurrencySymbol = "$";
    state.Mode = SavingsMode::Single;
    LoadSavingsState(state);
    Enter(state, 10000, 50);
    for (auto _ : bench) {
        // Fresh for each pass, so no pass starts with lines from the one before.
        SavingsLines lines;
        SavingsResult result = CalculateSavings(state, lines);
        if (!result.completed || result.gridRows != 54) {
            bench.SkipWithError("the plan does not have 54 grid rows");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(FiftyYearPlan)->Unit(benchmark::kMicrosecond);

// The 22nd comparison line of 50 years, added to 21 lines already there.
void TwentySecondLine(benchmark::State& bench) {
    AppState state;
    state.CurrencySymbol = "$";
    state.Mode = SavingsMode::Comparison;
    LoadSavingsState(state);
    SavingsLines lines;
    // Lumps run from 1,000 to 21,000, so every line differs, and the measured one continues with
    // 22,000.
    for (int k = 1; k <= 21; ++k) {
        Enter(state, 1000.0 * k, 50);
        CalculateSavings(state, lines);
    }
    const AppState before = state;
    const SavingsLines linesBefore = lines;
    Enter(state, 22000, 50);
    for (auto _ : bench) {
        bench.PauseTiming();
        state.ReportPages(2) = before.ReportPages(2);
        lines = linesBefore;
        bench.ResumeTiming();
        SavingsResult result = CalculateSavings(state, lines);
        if (!result.completed || result.line != 22) {
            bench.SkipWithError("the 22nd line was not added");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(TwentySecondLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
