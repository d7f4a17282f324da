#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/grid.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "retirement/ui/retire_calc.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace purselane;

// Seams that answer nothing: the measured path shows no message or dialog.
class QuietSeams : public Seams {
public:
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++unexpected;
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    int RunModal(QDialog&) override {
        ++unexpected;
        return 0;
    }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    void Print(const PrintJob&) override {}
    void PrintPicture(const PagePainter&) override {}
    void ShowHelp(const QString&) override {}
    DateNumber Today() override { return MakeDate(2027, 1, 15); }
    ShortDateForm DateForm() override { return {}; }

    int unexpected = 0;
};

// Calculate in the retirement window for its longest projection: Fixed Amount, 100,000.00 at 20 % taking
// 1,000.00 a month, which the interest covers, so it runs all 50 years of 12 monthly steps (600 steps). The
// reset, the engine, the grid grown to 54 rows and filled, and the repaint that follows.
void BM_CalculateFiftyYearsFixedAmountInTheWindow(benchmark::State& state) {
    AppState appState;
    appState.CurrencySymbol = "$";
    QuietSeams seams;
    Bakgnd frame;
    AppContext context{appState, seams, frame};
    frame.SetContext(context);
    RegisterWindows(frame);
    auto* window = qobject_cast<RetireCalc*>(frame.Show(QStringLiteral("RetireCalc")));
    if (window == nullptr) {
        state.SkipWithError("the retirement window is not registered");
        return;
    }
    // Shown, so that each calculation is painted as the user sees it.
    frame.show();
    QApplication::processEvents();
    window->Option2->setChecked(true);
    appState.InputValues(2) = Currency::FromWhole(20);

    for (auto _ : state) {
        window->RCalc->click();
        window->repaint();
        QApplication::processEvents();
    }
    if (appState.RowCount != 50 || window->RGrid->Rows() != 54 || window->RGrid->CellText(52, 0) != "Total:" ||
        seams.unexpected != 0) {
        state.SkipWithError("the projection did not come out as 50 years");
    }
    state.counters["years"] = appState.RowCount;
}
BENCHMARK(BM_CalculateFiftyYearsFixedAmountInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
