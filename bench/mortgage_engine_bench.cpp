#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"

#include <benchmark/benchmark.h>

namespace {

using namespace purselane;

// The largest table: 40 years of weekly payments in the All display. At 7 % with 363 days the weekly payments
// do not pay the loan off early, so all 2,080 scheduled payments are rows, and the last one pays it off.
void FortyYearsWeekly(benchmark::State& bench, GridTexts texts, Integer centRounding) {
    AppState state;
    state.CurrencySymbol = "$";
    state.CentRounding = centRounding;
    state.LoanKind = LoanKindCode::Mortgage;
    LoadMortgageState(state);
    state.Mode = MortgageDisplay::All;
    state.InputValues(2) = Currency::FromWhole(7);
    state.InputValues(3) = Currency::FromWhole(40);
    ApplyDaysChoice(state, 3);
    const MortgageChoice choice{std::string(MonthlyText), "      1 Week"};
    const ShortDateForm dateForm;
    for (auto _ : bench) {
        MortgageResult result = CalculateMortgage(state, choice, dateForm, texts);
        if (result.dataRows != 2080 || result.figures.balanceOwed != Currency()) {
            bench.SkipWithError("the table does not have 2,080 rows that pay off the loan");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
// The engine alone: rates, payment rows, settling, totals and labels into AppState.
BENCHMARK_CAPTURE(FortyYearsWeekly, Engine, GridTexts::Skip, Flag::Off)->Unit(benchmark::kMicrosecond);
// The same with the 12,480 cell texts the window places in its grid.
BENCHMARK_CAPTURE(FortyYearsWeekly, WithGridTexts, GridTexts::Make, Flag::Off)->Unit(benchmark::kMicrosecond);
// The same two under the cent rule: every amount whole cents, each period's interest rounded to the cent.
BENCHMARK_CAPTURE(FortyYearsWeekly, EngineCents, GridTexts::Skip, Flag::On)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FortyYearsWeekly, WithGridTextsCents, GridTexts::Make, Flag::On)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
