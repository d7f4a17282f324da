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
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <string>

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
    DateNumber Today() override { return MakeDate(2031, 1, 15); }
    ShortDateForm DateForm() override { return {}; }

    int unexpected = 0;
};

// The largest file in memory: 30 funds and 1,000 records spread over them.
void LoadLargestFile(AppState& state) {
    AppState maker;
    maker.CurrencySymbol = "$";
    CreateFundTables(maker);
    for (int fund = 1; fund <= FundLimit; ++fund) {
        AddFund(maker, "Fund " + std::to_string(fund));
    }
    ResetEntrySlots(maker);
    const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
    const DateNumber start = MakeDate(2030, 1, 1);
    for (int i = 0; i < RecordLimit; ++i) {
        maker.SelectedFund = static_cast<Integer>(1 + i % FundLimit);
        maker.InputValues(1) = Currency::FromWhole(10 + i % 7);
        maker.InputValues(2) = Currency::FromWhole(1 + i % 13);
        StoreRecord(maker, "B", FormatIsoDate(AddDays(start, -i)), start, iso);
    }
    CreateFundTables(state);
    state.CurrentFilePath = "LARGE.FND";
    OpenFundFile(state, WriteFundFile(FundFileOf(maker)).value());
}

struct Program {
    AppState state;
    QuietSeams seams;
    Bakgnd frame;
    AppContext context{state, seams, frame};
    Program() {
        state.CurrencySymbol = "$";
        frame.SetContext(context);
        RegisterWindows(frame);
        LoadLargestFile(state);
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
            p.state.SummaryTable(2, fund) = Currency::FromWhole(20);
        }
        QApplication::processEvents();
        bench.ResumeTiming();
        prices->CurValOK->click();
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
        p.state.Mode = ModeCode::FundTableFromDisplay;
        p.state.SelectedFund = AllRecordsRow;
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
