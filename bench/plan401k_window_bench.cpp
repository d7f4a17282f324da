#include "app/ui/grid.h"
#include "plan401k/ui/plan401k_calc.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

using namespace purselane;

// Calculate in the 401(k) window for its longest plan, 50 years: the reset, the projection, the grid of 55
// rows filled with every cell, and the repaint that follows.
void BM_CalculateFiftyYearPlanInTheWindow(benchmark::State& state) {
    bench::WindowProgram<> program;
    AppState& appState = program.appState;
    program.frame.show();
    auto* window = program.Show<Plan401KCalc>(QStringLiteral("Plan401KCalc"));
    if (window == nullptr) {
        state.SkipWithError("the 401(k) window is not registered");
        return;
    }
    QApplication::processEvents();
    appState.InputValues(8) = Currency::FromWhole(50);

    for (auto _ : state) {
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (appState.RowCount != 50 || window->CalcGrid()->Rows() != 55 ||
        window->CalcGrid()->CellText(53, 0) != "Total:" || program.seams.unexpected != 0) {
        state.SkipWithError("the plan did not come out as 50 year rows and the totals");
    }
    state.counters["rows"] = window->CalcGrid()->Rows();
}
BENCHMARK(BM_CalculateFiftyYearPlanInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
