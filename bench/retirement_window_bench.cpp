#include "app/ui/grid.h"
#include "retirement/ui/retire_calc.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace purselane;

// Calculate in the retirement window for its longest projection: Fixed Amount, 100,000.00 at 20 % taking
// 1,000.00 a month, which the interest covers, so it runs all 50 years of 12 monthly steps (600 steps). The
// reset, the engine, the grid grown to 54 rows and filled, and the repaint that follows.
void BM_CalculateFiftyYearsFixedAmountInTheWindow(benchmark::State& state) {
    bench::WindowProgram<> program;
    AppState& appState = program.appState;
    Bakgnd& frame = program.frame;
    auto* window = program.Show<RetireCalc>(QStringLiteral("RetireCalc"));
    if (window == nullptr) {
        state.SkipWithError("the retirement window is not registered");
        return;
    }
    // Shown, so that each calculation is painted as the user sees it.
    frame.show();
    QApplication::processEvents();
    window->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
    appState.InputValues(2) = Currency::FromWhole(20);

    for (auto _ : state) {
        window->CalculateButton()->click();
        window->repaint();
        QApplication::processEvents();
    }
    if (appState.RowCount != 50 || window->CalcGrid()->Rows() != 54 ||
        window->CalcGrid()->CellText(52, 0) != "Total:" || program.seams.unexpected != 0) {
        state.SkipWithError("the projection did not come out as 50 years");
    }
    state.counters["years"] = appState.RowCount;
}
BENCHMARK(BM_CalculateFiftyYearsFixedAmountInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
