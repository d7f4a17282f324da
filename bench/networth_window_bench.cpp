#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/grid.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "networth/ui/net_worth_calc.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace purselane;

// Seams whose open dialog always chooses one file; anything else shown is counted as unexpected.
class OpenOneFileSeams : public Seams {
public:
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++unexpected;
        return MessageAnswer::No;
    }
    void Beep() override {}
    int RunModal(QDialog&) override {
        ++unexpected;
        return 0;
    }
    QString OpenFileName(const QString&, const QString&) override { return path; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    void Print(const PrintJob&) override {}
    void PrintPicture(const PagePainter&) override {}
    void ShowHelp(const QString&) override {}
    DateNumber Today() override { return MakeDate(2027, 1, 15); }
    ShortDateForm DateForm() override { return {}; }

    QString path;
    int unexpected = 0;
};

// A full statement, 30 asset and 30 liability lines with every fifth a sub total, written as the window saves it.
bool WriteFullStatement(const std::string& path) {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    for (int r = 1; r <= NetLastLineRow; ++r) {
        const bool subTotal = r % 5 == 0;
        state.AssetLines(0, r) = subTotal ? std::string("Sub Total") : "Asset number " + std::to_string(r);
        state.LiabilityLines(0, r) = subTotal ? std::string("Sub Total") : "Liability number " + std::to_string(r);
        if (!subTotal) {
            state.AssetLines(1, r) = 1000.25 * r;
            state.LiabilityLines(1, r) = 250.5 * r;
        }
    }
    return !CalculateStatement(state) && WriteStatementFile(state, path);
}

// In the window: Open File (the dialog answered, the file read and tidied, both grids redrawn), then Calculate
// (tidy-up, totals, both grids redrawn again), and the repaint that follows.
void BM_OpenCalculateFullStatementInTheWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Full.nwt"));
    if (!WriteFullStatement(S(path))) {
        state.SkipWithError("the statement could not be written");
        return;
    }
    AppState appState;
    appState.CurrencySymbol = "$";
    OpenOneFileSeams seams;
    seams.path = path;
    Bakgnd frame;
    AppContext context{appState, seams, frame};
    frame.SetContext(context);
    RegisterWindows(frame);
    auto* window = qobject_cast<NetWorthCalc*>(frame.Show(QStringLiteral("NetWorthCalc")));
    if (window == nullptr) {
        state.SkipWithError("the net worth window is not registered");
        return;
    }
    QApplication::processEvents();

    for (auto _ : state) {
        // Calculate marks the statement changed; opening again over it would ask first.
        appState.NetWorthChanged = 0;
        window->Loadnet->click();
        window->NCalc->click();
        QApplication::processEvents();
    }
    if (appState.AssetLineCount != 30 || appState.LiabilityLineCount != 30 ||
        window->NGrid1->CellText(33, 0) != QStringLiteral("Total Assets") || seams.unexpected != 0) {
        state.SkipWithError("the full statement did not come out as 30 + 30 lines");
    }
    state.counters["lines"] = appState.AssetLineCount + appState.LiabilityLineCount;
}
BENCHMARK(BM_OpenCalculateFullStatementInTheWindow)->Unit(benchmark::kMillisecond);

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
