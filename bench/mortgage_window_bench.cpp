#include "app/ui/choice_list.h"
#include "app/ui/grid.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/ui/mortgage_calc.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace purselane;

// Calculate in the mortgage window for its largest table, 40 years of weekly payments in the All display
// (2,080 rows): the engine, the grid filled with every cell and the labels, and the repaint that follows.
void BM_CalculateLargestTableInTheWindow(benchmark::State& state) {
    bench::WindowProgram<> program;
    AppState& appState = program.appState;
    appState.LoanKind = LoanKindCode::Mortgage;
    auto* window = program.Show<MortgageCalc>(QStringLiteral("MortgageCalc"));
    if (window == nullptr) {
        state.SkipWithError("the mortgage window is not registered");
        return;
    }
    QApplication::processEvents();
    window->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    window->Choice("FreqPmt")->setCurrentIndex(window->Choice("FreqPmt")->findText(QStringLiteral("      1 Week")));
    appState.InputValues(3) = Currency::FromWhole(40);
    // At 7 % with 363 days a year all 2,080 scheduled payments are made and the last one pays off the loan, so
    // no message follows Calculate.
    appState.InputValues(2) = Currency::FromWhole(7);
    ApplyDaysChoice(appState, 3);

    for (auto _ : state) {
        window->CalculateButton()->click();
        QApplication::processEvents();
    }
    if (appState.CurrentIndex != 2080 || window->CalcGrid()->CellText(2080, 3) != QStringLiteral(".00") ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the table did not come out as 2,080 payment rows that pay off the loan");
    }
    state.counters["rows"] = appState.CurrentIndex;
}
BENCHMARK(BM_CalculateLargestTableInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
