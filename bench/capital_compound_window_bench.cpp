#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/grid.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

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

// The program's frame with every window registered, as the window tests have it.
struct Program {
    AppState appState;
    QuietSeams seams;
    Bakgnd frame;
    AppContext context{appState, seams, frame};
    Program() {
        appState.CurrencySymbol = "$";
        frame.SetContext(context);
        RegisterWindows(frame);
    }
};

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
        window->CCalc->click();
        QApplication::processEvents();
    }
    if (p.appState.RowCount != 50 || window->CGrid->CellText(52, 0) != QStringLiteral("Total:") ||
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
            window->FCalc->click();
        }
        QApplication::processEvents();
        state.ResumeTiming();
        window->FCalc->click();
        QApplication::processEvents();
    }
    if (p.appState.RowCount != 22 || window->FGrid->CellText(22, 4) != QStringLiteral("14.870%") ||
        p.seams.unexpected != 0) {
        state.SkipWithError("the list did not come out as 22 lines");
    }
}
BENCHMARK(BM_CompoundTwentySecondLineInTheWindow)->Unit(benchmark::kMillisecond);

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
