#include "app/ui/grid.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace purselane;

using Program = bench::WindowProgram<>;

// Calculate in the capital required window for its largest table, 50 years: the engine, the grid's 54
// rows filled and the repaint that follows.
void BM_CapitalFiftyYearsInTheWindow(benchmark::State& state) {
    Program p;
    auto* window = qobject_cast<CapitalReqdCalc*>(p.frame.Show(QStringLiteral("CapitalReqdCalc")));
    if (window == nullptr) {
        state.SkipWithError("the capital required window is not registered");
        return;
    }
    QApplication::processEvents();
    p.appState.InputValues(3) = Currency::FromWhole(50);
    for (auto _ : state) {
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (p.appState.RowCount != 50 || window->CalcGrid()->CellText(52, 0) != QStringLiteral("Total:") ||
        p.seams.unexpected != 0) {
        state.SkipWithError("the table did not come out as 50 years");
    }
}
BENCHMARK(BM_CapitalFiftyYearsInTheWindow)->Unit(benchmark::kMillisecond);

// Calculate of the 22nd and last line of the compound growth list, with its grid row and repaint. The
// window is opened afresh with 21 lines before each measured Calculate, outside the timing.
void BM_CompoundTwentySecondLineInTheWindow(benchmark::State& state) {
    Program p;
    const QString name = QStringLiteral("FindCompoundCalc");
    FindCompoundCalc* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        p.frame.Unload(name);
        window = qobject_cast<FindCompoundCalc*>(p.frame.Show(name));
        if (window == nullptr) {
            state.SkipWithError("the compound growth window is not registered");
            return;
        }
        for (int k = 1; k <= 21; ++k) {
            window->CalculateButton()->click();
        }
        QApplication::processEvents();
        state.ResumeTiming();
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (p.appState.RowCount != 22 || window->CalcGrid()->CellText(22, 4) != QStringLiteral("14.870%") ||
        p.seams.unexpected != 0) {
        state.SkipWithError("the list did not come out as 22 lines");
    }
}
BENCHMARK(BM_CompoundTwentySecondLineInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
