#include "app/ui/grid.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "networth/ui/net_worth_calc.h"

#include "full_statement.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace purselane;

// Seams whose open dialog always chooses one file; anything else shown is counted as unexpected.
class OpenOneFileSeams : public bench::QuietSeams {
public:
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        ++unexpected;
        return MessageAnswer::No;
    }
    QString OpenFileName(const QString&, const QString&) override { return path; }

    QString path;
};

// A full statement, 30 asset and 30 liability lines with every fifth a sub total, written as the window saves it.
bool WriteFullStatement(const std::string& path) {
    AppState state = bench::FullStatementEntries();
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
    bench::WindowProgram<OpenOneFileSeams> program;
    AppState& appState = program.appState;
    program.seams.path = path;
    auto* window = program.Show<NetWorthCalc>(QStringLiteral("NetWorthCalc"));
    if (window == nullptr) {
        state.SkipWithError("the net worth window is not registered");
        return;
    }
    QApplication::processEvents();

    for (auto _ : state) {
        // Calculate marks the statement changed; opening again over it would ask first.
        appState.NetWorthChanged = Flag::Off;
        window->Loadnet->click();
        window->NCalc->click();
        QApplication::processEvents();
    }
    if (appState.AssetLineCount != 30 || appState.LiabilityLineCount != 30 ||
        window->findChild<Grid*>(QStringLiteral("NGrid1"))->CellText(33, 0) != QStringLiteral("Total Assets") ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the full statement did not come out as 30 + 30 lines");
    }
    state.counters["lines"] = appState.AssetLineCount + appState.LiabilityLineCount;
}
BENCHMARK(BM_OpenCalculateFullStatementInTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
