#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/grid.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_table.h"
#include "large_fund_file.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <string>

namespace {

using namespace purselane;

// The program with every window registered and the largest file in memory.
struct Program : bench::WindowProgram<> {
    Program() {
        CreateFundTables(appState);
        appState.CurrentFilePath = "LARGE.FND";
        OpenFundFile(appState, bench::LargeFundFile(RecordLimit, false));
    }
};

// Exit to the menu; the unloaded windows are deleted as the event loop would delete them.
void LeaveTable(FundTable* table) {
    table->TExit->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// "&Calculate" in the current prices window with a price for each of the 30 funds: the 1,000 records
// totalled, the fund table opened in its value layout and filled, and the repaint that follows.
void BM_CurrentValueOf30FundsWith1000Records(benchmark::State& bench) {
    Program p;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto* prices = qobject_cast<FundCurrValue*>(p.frame.Show(QStringLiteral("FundCurrValue")));
        for (int fund = 1; fund <= FundLimit; ++fund) {
            p.appState.SummaryTable(2, fund) = Currency::FromWhole(20);
        }
        QApplication::processEvents();
        bench.ResumeTiming();
        prices->findChild<QPushButton*>(QStringLiteral("CurValOK"))->click();
        QApplication::processEvents();
        bench.PauseTiming();
        auto* table = qobject_cast<FundTable*>(p.frame.Current());
        if (table == nullptr || table->TGrid->CellText(33, 0) != QStringLiteral("Total:") || p.seams.unexpected != 0) {
            bench.SkipWithError("the value table did not come out");
            break;
        }
        LeaveTable(table);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_CurrentValueOf30FundsWith1000Records)->Unit(benchmark::kMillisecond);

// "&Display Data" for all records: the fund table opened in its records layout with 1,000 rows, totals and
// the average cost, and the repaint that follows.
void BM_RecordsTableOf1000Records(benchmark::State& bench) {
    Program p;
    for (auto _ : bench) {
        p.appState.Mode = FundMode::TableFromDisplay;
        p.appState.SelectedFund = AllRecordsRow;
        auto* table = qobject_cast<FundTable*>(p.frame.Show(QStringLiteral("FundTable")));
        QApplication::processEvents();
        bench.PauseTiming();
        if (table == nullptr || table->TGrid->CellText(RecordLimit + 2, 0) != QStringLiteral("Total:")) {
            bench.SkipWithError("the records table did not come out");
            break;
        }
        LeaveTable(table);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_RecordsTableOf1000Records)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
