#include "app/core/app_state.h"
#include "app/core/safe_write.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "large_fund_file.h"
#include "window_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace {

using namespace purselane;

// Seams that answer the open dialog with one file and every question with Yes; any other message counts.
class FileSeams : public bench::QuietSeams {
public:
    MessageAnswer Message(const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon) override {
        if (buttons == MessageButtons::YesNo) {
            return MessageAnswer::Yes;
        }
        return QuietSeams::Message(text, title, buttons, icon);
    }
    QString OpenFileName(const QString&, const QString&) override { return path; }

    QString path;
};

// The largest file written where the open dialog finds it.
QString WriteLargeFile(int records) {
    const QString path = QDir::temp().filePath(QStringLiteral("purselane_bench_%1.fnd").arg(records));
    SafeWriteFile(path.toStdString(), bench::LargeFundFile(records, true));
    return path;
}

using Program = bench::WindowProgram<FileSeams>;

// "Open a File from Disk" on the largest file, then "Sort Records", through the menu's buttons.
void BM_OpenAndSortLargestFileInTheMenu(benchmark::State& state) {
    Program program;
    program.seams.path = WriteLargeFile(RecordLimit);
    auto* menu = qobject_cast<FundMenu*>(program.frame.Show(QString::fromLatin1(WindowName::FundMenu)));
    QApplication::processEvents();
    for (auto _ : state) {
        program.appState.FileChanged = Flag::Off; // no question before the next open
        menu->Loadfile->click();
        menu->SortRec->click();
        QApplication::processEvents();
    }
    if (program.appState.RecordCount != RecordLimit ||
        program.appState.SummaryNames(0, 1) != "Fund " + std::string(1, static_cast<char>('z' - FundLimit)) ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the file did not open and sort");
    }
}
BENCHMARK(BM_OpenAndSortLargestFileInTheMenu)->Unit(benchmark::kMillisecond);

// The entry window over 1,000 records: "Correct Record" and "Save Record" on a fund's first record (the
// store, the record shown again, numbered and counted).
void BM_StoreCorrectionInTheEntryWindow(benchmark::State& state) {
    Program program;
    program.seams.path = WriteLargeFile(RecordLimit);
    auto* menu = qobject_cast<FundMenu*>(program.frame.Show(QString::fromLatin1(WindowName::FundMenu)));
    menu->Loadfile->click();
    menu->Editrec->click();
    auto* entry = qobject_cast<FundRecordEntry*>(program.frame.Current());
    entry->Funds->setCurrentIndex(0);
    emit entry->Funds->activated(0);
    QApplication::processEvents();
    for (auto _ : state) {
        entry->Correctrec->click();
        entry->AddaRec->click();
        QApplication::processEvents();
    }
    // The record number on display (Label8).
    const auto* recordNumber = entry->findChild<QLabel*>(QStringLiteral("Label8"));
    if (recordNumber == nullptr || recordNumber->text() != QStringLiteral("1") || program.seams.unexpected != 0) {
        state.SkipWithError("the correction was not stored");
    }
}
BENCHMARK(BM_StoreCorrectionInTheEntryWindow)->Unit(benchmark::kMillisecond);

// Adding the 1,000th record and deleting it again, through the window's buttons.
void BM_AddAndDeleteRecordInTheEntryWindow(benchmark::State& state) {
    Program program;
    program.seams.path = WriteLargeFile(RecordLimit - 1);
    auto* menu = qobject_cast<FundMenu*>(program.frame.Show(QString::fromLatin1(WindowName::FundMenu)));
    menu->Loadfile->click();
    menu->Editrec->click();
    auto* entry = qobject_cast<FundRecordEntry*>(program.frame.Current());
    entry->Funds->setCurrentIndex(0);
    emit entry->Funds->activated(0);
    QApplication::processEvents();
    int stored = 0;
    for (auto _ : state) {
        entry->AddaRec->click();
        // What typing the code does: the slots created anew.
        ResetEntrySlots(program.appState);
        entry->InTrans->setText(QStringLiteral("F"));
        entry->InDate->setText(QStringLiteral("1/2/2027"));
        program.appState.InputValues(3) = Currency::FromWhole(10);
        entry->AddaRec->click();
        stored += program.appState.RecordCount == RecordLimit ? 1 : 0;
        entry->DelRec->click();
        QApplication::processEvents();
    }
    if (stored != static_cast<int>(state.iterations()) || program.appState.RecordCount != RecordLimit - 1 ||
        program.seams.unexpected != 0) {
        state.SkipWithError("the record was not stored and deleted");
    }
}
BENCHMARK(BM_AddAndDeleteRecordInTheEntryWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return purselane::bench::RunWindowBenchmarks(argc, argv);
}
