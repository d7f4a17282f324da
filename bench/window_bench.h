#pragma once

#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

namespace purselane::bench {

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
    // Benchmarks keep no versions of the files they save.
    KeptVersions KeptVersionsNow() override { return {}; }
    char DecimalSeparator() override { return '.'; }

    int unexpected = 0;
};

// The program's frame with every window registered, as the window tests have it; nothing is shown yet.
template <class ProgramSeams = QuietSeams> struct WindowProgram {
    WindowProgram() {
        appState.CurrencySymbol = "$";
        frame.SetContext(context);
        RegisterWindows(frame);
    }
    // The registered window of class W brought to the front, or null when there is none by that name.
    template <class W> W* Show(const QString& name) { return qobject_cast<W*>(frame.Show(name)); }

    AppState appState;
    ProgramSeams seams;
    Bakgnd frame;
    AppContext context{appState, seams, frame};
};

// The main of a window benchmark: offscreen unless a platform is chosen, the program's font substitutes, then
// the benchmarks named on the command line.
inline int RunWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace purselane::bench
