/*
 * Times the capital required and compound growth calculations on their largest cases, with no
 * window involved. Input goes into an AppState before the measured work, and the calculation
 * functions take it from there. The two calculation benchmarks check the result on every pass, so
 * a refused or shorter table ends as an error and not as a flattering time.
 */
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"
#include "compound/core/compound_growth.h"
#include "compound/core/compound_report.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace purselane;

AppState FiftyYears() {
    AppState state;
    state.CurrencySymbol = "$";
    LoadCapitalState(state);
    // Written after LoadCapitalState, so 50 years replaces whatever the load left in that slot.
    state.InputValues(3) = Currency::FromWhole(50);
    return state;
}

// The largest capital required table: 50 years, with or without the 216 cell texts the grid shows.
void CapitalFiftyYears(benchmark::State& bench, CellTexts texts) {
    AppState state = FiftyYears();
    for (auto _ : bench) {
        CapitalResult result = CalculateCapital(state, texts);
        if (!result.completed || result.totalsRow != 52) {
            bench.SkipWithError("the table does not have 50 years");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(CapitalFiftyYears, Engine, CellTexts::Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CapitalFiftyYears, WithGridTexts, CellTexts::Make)->Unit(benchmark::kMicrosecond);

// The printout of the 50-year table, two pages.
void CapitalFiftyYearReport(benchmark::State& bench) {
    AppState state = FiftyYears();
    // The report is given only the state, so the table has to be calculated into it first. Once is
    // enough, outside the timing, and without cell texts because this result is dropped.
    CalculateCapital(state, CellTexts::Skip);
    for (auto _ : bench) {
        PrintJob job = PrintCapitalReport(state);
        benchmark::DoNotOptimize(job);
    }
}
BENCHMARK(CapitalFiftyYearReport)->Unit(benchmark::kMicrosecond);

// The 22nd line of the compound list, onto a list of 21 (each iteration starts from a copy of that list).
void CompoundTwentySecondLine(benchmark::State& bench) {
    AppState list;
    list.CurrencySymbol = "$";
    LoadCompoundState(list);
    Integer entries = 0;
    for (int k = 1; k <= 21; ++k) {
        // Gives each line its own amount, from 20,100 for k = 1 to 22,100 for k = 21.
        list.InputValues(2) = Currency::FromWhole(20000 + 100 * k);
        CalculateCompound(list, entries, "Fund number " + std::to_string(k));
    }
    for (auto _ : bench) {
        bench.PauseTiming();
        AppState state = list;
        Integer entryCount = entries;
        bench.ResumeTiming();
        ResetCompound(state, entryCount, false);
        CompoundResult result = CalculateCompound(state, entryCount, "Fund number 22");
        if (!result.completed || result.gridRow != 22) {
            bench.SkipWithError("the 22nd line was not added");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CompoundTwentySecondLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
