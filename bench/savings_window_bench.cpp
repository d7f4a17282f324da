#include "app/core/window_names.h"
#include "app/ui/grid.h"
#include "savings/ui/savings_calc.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

using namespace purselane;

// The program's frame with every window registered, the savings window in front in the given Mode.
struct Program : bench::WindowProgram<> {
    explicit Program(Integer mode) { appState.Mode = mode; }
    SavingsCalc* Open() {
        auto* window = Show<SavingsCalc>(QString::fromLatin1(WindowName::SavingsCalc));
        QApplication::processEvents();
        return window;
    }
    // Unloaded and opened again: a comparison starts without lines only then.
    SavingsCalc* Reopen() {
        const Integer mode = appState.Mode;
        frame.Unload(QString::fromLatin1(WindowName::SavingsCalc));
        QApplication::processEvents();
        appState.Mode = mode;
        return Open();
    }
};

// Calculate for a single plan of 50 years (the largest): the plan, the grid of 54 rows filled, the repaint.
void BM_CalculateFiftyYearPlanInTheWindow(benchmark::State& state) {
    Program program(SavingsMode::Single);
    SavingsCalc* window = program.Open();
    if (window == nullptr) {
        state.SkipWithError("the savings window is not registered");
        return;
    }
    program.appState.InputValues(4) = Currency::FromWhole(50);
    for (auto _ : state) {
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (window->CalcGrid()->Rows() != 54 || window->CalcGrid()->CellText(52, 0) != QStringLiteral("Total:") ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the plan did not come out as 50 years and a totals row");
    }
}
BENCHMARK(BM_CalculateFiftyYearPlanInTheWindow)->Unit(benchmark::kMillisecond);

// Calculate for the 22nd comparison line of 50 years: the plan, the line added, the whole grid of 22 lines
// refilled and repainted. The 21 lines before it are added outside the measurement.
void BM_CalculateTwentySecondComparisonLine(benchmark::State& state) {
    Program program(SavingsMode::Comparison);
    if (program.Open() == nullptr) {
        state.SkipWithError("the savings window is not registered");
        return;
    }
    SavingsCalc* window = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        window = program.Reopen();
        program.appState.InputValues(4) = Currency::FromWhole(50);
        for (int line = 1; line <= 21; ++line) {
            window->CalculateButton()->click();
        }
        QApplication::processEvents();
        state.ResumeTiming();
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (window == nullptr || window->Lines().EntryCount != 22 || window->CalcGrid()->CellText(22, 0).isEmpty() ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the comparison did not come out with 22 lines");
    }
}
BENCHMARK(BM_CalculateTwentySecondComparisonLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
