#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/choice_list.h"
#include "app/ui/grid.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/ui/mortgage_calc.h"
#include "windows.h"

#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace purselane;

using bench::QuietSeams;

// Calculate in the mortgage window for its largest table, 40 years of weekly payments in the All display
// (2,080 rows): the engine, the grid filled with every cell and the labels, and the repaint that follows.
void BM_CalculateLargestTableInTheWindow(benchmark::State& state) {
    AppState appState;
    appState.CurrencySymbol = "$";
    appState.LoanKind = 1;
    QuietSeams seams;
    Bakgnd frame;
    AppContext context{appState, seams, frame};
    frame.SetContext(context);
    RegisterWindows(frame);
    auto* window = qobject_cast<MortgageCalc*>(frame.Show(QStringLiteral("MortgageCalc")));
    if (window == nullptr) {
        state.SkipWithError("the mortgage window is not registered");
        return;
    }
    QApplication::processEvents();
    window->Option1->setChecked(true);
    window->FreqPmt->setCurrentIndex(window->FreqPmt->findText(QStringLiteral("      1 Week")));
    appState.InputValues(3) = Currency::FromWhole(40);
    // With 362 days a year the weekly rate is low enough for all 2,080 scheduled payments to be made.
    ApplyDaysChoice(appState, 4);

    for (auto _ : state) {
        window->MCalc->click();
        QApplication::processEvents();
    }
    if (appState.CurrentIndex != 2080 || window->MGrid->CellText(2080, 1).isEmpty() || seams.unexpected != 0) {
        state.SkipWithError("the table did not come out as 2,080 payment rows");
    }
    state.counters["rows"] = appState.CurrentIndex;
}
BENCHMARK(BM_CalculateLargestTableInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
