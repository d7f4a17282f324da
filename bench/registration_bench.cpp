// What the program's windows cost before any of them is shown: registering every window, and registering
// them with the main menu built on top. Registering must stay free however many windows the program has: a
// window that builds, reads or allocates anything before its first show makes these figures grow, and one
// that creates a widget or gets built while registering stops the run with an error.
#include "app/core/app_state.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/menu_main.h"
#include "app/ui/program_style.h"
#include "app/ui/seams.h"
#include "app/ui/ui_style.h"
#include "windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace purselane;

// Seams that answer nothing: building the menu shows no message or dialog.
class QuietSeams : public Seams {
public:
    MessageAnswer Message(const QString&, const QString&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    int RunModal(QDialog&) override { return 0; }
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
};

// A host that only keeps what is registered with it: what remains is the registration itself.
class RecordingHost : public WindowHost {
public:
    void Register(const QString& name, Factory factory) override {
        names.push_back(name);
        factories.push_back(std::move(factory));
    }
    bool IsRegistered(const QString& name) const override { return names.contains(name); }
    Page* Show(const QString&) override { return nullptr; }
    void Hide(const QString&) override {}
    void Unload(const QString&) override {}
    Page* Find(const QString&) const override { return nullptr; }
    QWidget* Frame() override { return nullptr; }
    void Quit() override {}

    QList<QString> names;
    std::vector<Factory> factories;
};

QtMessageHandler DefaultHandler = nullptr;

QList<QString> RegisteredNames() {
    RecordingHost host;
    RegisterWindows(host);
    return host.names;
}

// The first window other than the menu that exists in the frame, or nothing.
QString BuiltBesideTheMenu(const Bakgnd& frame, const QList<QString>& names) {
    for (const QString& name : names) {
        if (name != QLatin1String(WindowName::MenuMain) && frame.Find(name) != nullptr) {
            return name;
        }
    }
    return {};
}

void BM_RegisterAllWindows(benchmark::State& state) {
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    qsizetype windows = 0;
    for (auto _ : state) {
        RecordingHost host;
        RegisterWindows(host);
        windows = host.names.size();
        benchmark::DoNotOptimize(host.factories.data());
    }
    if (QApplication::allWidgets().size() != widgetsBefore) {
        state.SkipWithError("registering a window created a widget");
    }
    state.counters["windows"] = static_cast<double>(windows);
}
BENCHMARK(BM_RegisterAllWindows);

// The start-up's own order up to the menu's first paint: the frame, every window registered, the menu
// shown and painted. Only the menu may have been built.
void BM_RegisterAllWindowsAndShowTheMenu(benchmark::State& state) {
    const QList<QString> names = RegisteredNames();
    AppState appState;
    QuietSeams seams;
    for (auto _ : state) {
        Bakgnd frame;
        AppContext context{appState, seams, frame};
        frame.SetContext(context);
        RegisterWindows(frame);
        if (frame.Show(QString::fromLatin1(WindowName::MenuMain)) == nullptr) {
            state.SkipWithError("the main menu is not registered");
            break;
        }
        frame.repaint();
        const QString built = BuiltBesideTheMenu(frame, names);
        if (!built.isEmpty()) {
            state.SkipWithError(("registering built the window " + built.toStdString()).c_str());
            break;
        }
    }
    state.counters["windows"] = static_cast<double>(names.size());
}
BENCHMARK(BM_RegisterAllWindowsAndShowTheMenu)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen platform cannot raise a window and says so at every show.
void QuietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("does not support raise()"))) {
        DefaultHandler(type, context, message);
    }
}

int main(int argc, char** argv) {
    DefaultHandler = qInstallMessageHandler(QuietRaiseWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    InstallFontSubstitutes();
    InstallProgramStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
