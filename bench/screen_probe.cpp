// The program on a real display, brought to the moment before one action of the screen benchmark
// (screen_latency.cpp) and then left alone, so that the input the benchmark sends and the repaints it causes
// are the only work the program does. It talks to the benchmark over its standard input and output, a line at
// a time:
//
//     prepare SCENE   the scene's window shown as the action finds it; answers "at X Y KEY": the centre of
//                     the button to press on the screen and its access key, once the window is painted
//     check           whether the action came out; answers "ok" or "error WHY"
//     quit
//
// The scenes are the largest tables of each window: every Calculate, the fund table windows and the file
// opens. The seams are the program's own, except that the open dialog answers the scene's file at once and a
// message is counted instead of shown (none may come up).
#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/calculator_page.h"
#include "app/ui/choice_list.h"
#include "app/ui/desktop_seams.h"
#include "app/ui/grid.h"
#include "app/ui/program_style.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "savings/ui/savings_calc.h"
#include "windows.h"

#include "full_statement.h"
#include "large_fund_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace purselane;

// The program's seams; the open dialog answers a prepared file and a message is an error of the scene.
class ProbeSeams : public DesktopSeams {
public:
    using DesktopSeams::DesktopSeams;
    MessageAnswer Message(const QString& text, const QString& title, MessageButtons, MessageIcon) override {
        messages += title + QStringLiteral(": ") + text + QStringLiteral("; ");
        return MessageAnswer::No;
    }
    QString OpenFileName(const QString&, const QString&) override { return openPath; }
    DateNumber Today() override { return MakeDate(2027, 1, 15); }

    QString openPath;
    QString messages;
};

void Reply(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The access key of a caption: the character after its single '&'.
char AccessKeyOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && caption.at(i + 1) != QLatin1Char('&')) {
            return static_cast<char>(caption.at(i + 1).toLower().toLatin1());
        }
    }
    return '?';
}

class Probe : public QObject {
public:
    Probe() : frame_(), seams_(&frame_, QString()), context_{state_, seams_, frame_} {
        state_.CurrencySymbol = "$";
        frame_.SetContext(context_);
        RegisterWindows(frame_);
        frame_.show();
        frame_.Show(QString::fromLatin1(WindowName::MenuMain));
        fundPath_ = QDir(folder_.path()).filePath(QStringLiteral("LARGE.FND"));
        netPath_ = QDir(folder_.path()).filePath(QStringLiteral("Full.nwt"));
        WriteFiles();
        input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input_, &QSocketNotifier::activated, this, &Probe::ReadInput);
        AddScenes();
    }

private:
    struct Scene {
        // The object name of the button the action presses, in the window in front.
        const char* button;
        // Shows the window as the action finds it.
        std::function<void()> prepare;
        // Empty when the action came out as it should, else what went wrong.
        std::function<QString()> check;
    };

    void WriteFiles() {
        QFile fund(fundPath_);
        const std::string bytes = bench::LargeFundFile(RecordLimit, false);
        fund.open(QIODevice::WriteOnly);
        fund.write(bytes.data(), static_cast<qint64>(bytes.size()));
        fund.close();
        AppState statement = bench::FullStatementEntries();
        CalculateStatement(statement);
        WriteStatementFile(statement, S(netPath_));
    }

    void ReadInput() {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            Quit();
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            Command(line);
        }
    }

    void Command(const std::string& line) {
        if (line == "quit") {
            Quit();
        } else if (line == "check") {
            Check();
        } else if (line.rfind("prepare ", 0) == 0) {
            Prepare(line.substr(8));
        } else {
            Reply("error unknown command " + line);
        }
    }

    // The run ends without the questions closing the window asks, whatever window is open.
    static void Quit() { QCoreApplication::exit(0); }

    void Prepare(const std::string& name) {
        const auto scene = scenes_.find(name);
        if (scene == scenes_.end()) {
            Reply("error no scene " + name);
            return;
        }
        current_ = &scene->second;
        seams_.messages.clear();
        current_->prepare();
        // The answer waits until everything the preparation started has been painted.
        QTimer::singleShot(100, this, [this] {
            QWidget* window = QApplication::activeModalWidget();
            auto* target = (window != nullptr ? window : &frame_)
                               ->findChild<QAbstractButton*>(QString::fromLatin1(current_->button));
            if (target == nullptr || !target->isVisible()) {
                Reply("error the button to press is not on the screen");
                return;
            }
            target->window()->activateWindow();
            const QPoint centre = target->mapToGlobal(target->rect().center());
            // Run under callgrind with --instr-atstart=no, only the actions are counted.
            CALLGRIND_START_INSTRUMENTATION;
            Reply("at " + std::to_string(centre.x()) + " " + std::to_string(centre.y()) + " " +
                  std::string(1, AccessKeyOf(target->text())));
        });
    }

    void Check() {
        CALLGRIND_STOP_INSTRUMENTATION;
        QString why = current_ != nullptr ? current_->check() : QStringLiteral("nothing prepared");
        if (!seams_.messages.isEmpty()) {
            why += QStringLiteral(" messages: ") + seams_.messages;
        }
        Reply(why.isEmpty() ? "ok" : "error " + S(why));
    }

    // Whatever the last scene left: dialogs closed, every page unloaded, only the frame.
    void Clear() {
        for (const char* name : {WindowName::MortgageCalc, WindowName::SavingsCalc, WindowName::Plan401KCalc,
                                 WindowName::RetireCalc, WindowName::CapitalReqdCalc, WindowName::FindCompoundCalc,
                                 WindowName::NetWorthCalc, WindowName::FundTable, WindowName::FundCurrValue,
                                 WindowName::FundMenu, WindowName::GraphsAll, WindowName::MenuMain}) {
            frame_.Unload(QString::fromLatin1(name));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class W> W* Open(const char* name) {
        Clear();
        auto* window = qobject_cast<W*>(frame_.Show(QString::fromLatin1(name)));
        QApplication::processEvents();
        return window;
    }
    template <class T> T* Child(const char* name) const { return frame_.findChild<T*>(QString::fromLatin1(name)); }
    QString GridRows(const char* grid, int rows, int row, int col, const QString& text) const {
        auto* g = Child<Grid>(grid);
        if (g == nullptr || g->Rows() != rows || g->CellText(row, col) != text) {
            return QStringLiteral("grid %1 came out with %2 rows, cell (%3, %4) \"%5\"")
                .arg(QString::fromLatin1(grid))
                .arg(g == nullptr ? 0 : g->Rows())
                .arg(row)
                .arg(col)
                .arg(g == nullptr || row >= g->Rows() ? QString() : g->CellText(row, col));
        }
        return {};
    }

    // The mortgage window with the default loan over `years`, at the frequency, in the display given.
    void Mortgage(int years, const char* frequency, bool all) {
        state_.LoanKind = LoanKindCode::Mortgage;
        auto* window = Open<MortgageCalc>(WindowName::MortgageCalc);
        Child<QRadioButton>(all ? "Option1" : "Option2")->setChecked(true);
        ChoiceList* frequencies = window->Choice("FreqPmt");
        frequencies->setCurrentIndex(frequencies->findText(QString::fromLatin1(frequency)));
        state_.InputValues(3) = Currency::FromWhole(years);
        state_.FieldDirty = Flag::Off;
    }

    // A calculator whose list grows by a line each Calculate, with 21 lines: the action adds the 22nd.
    static void TwentyOneLines(CalculatorPage* window) {
        for (int line = 1; line <= 21; ++line) {
            window->CalculateButton()->click();
        }
    }

    void OpenFundFileInMemory() {
        CreateFundTables(state_);
        state_.CurrentFilePath = S(fundPath_);
        OpenFundFile(state_, bench::LargeFundFile(RecordLimit, false));
    }

    void AddScenes() {
        scenes_["mortgage-yearly"] = {"MCalc", [this] { Mortgage(25, "      Monthly", false); },
                                      [this] { return GridRows("MGrid", 29, 25, 0, QStringLiteral("  25")); }};
        scenes_["mortgage-300"] = {"MCalc", [this] { Mortgage(25, "      Monthly", true); },
                                   [this] { return GridRows("MGrid", 304, 300, 3, QStringLiteral(".00")); }};
        scenes_["mortgage-largest"] = {"MCalc", [this] { Mortgage(40, "      1 Week", true); },
                                       [this] { return GridRows("MGrid", 1943, 1939, 3, QStringLiteral(".00")); }};
        scenes_["savings-plan"] = {"SCalc",
                                   [this] {
                                       state_.Mode = SavingsMode::Single;
                                       Open<CalculatorPage>(WindowName::SavingsCalc);
                                       state_.InputValues(4) = Currency::FromWhole(50);
                                   },
                                   [this] { return GridRows("SGrid", 54, 52, 0, QStringLiteral("Total:")); }};
        scenes_["savings-comparison"] = {"SCalc",
                                         [this] {
                                             state_.Mode = SavingsMode::Comparison;
                                             auto* w = Open<CalculatorPage>(WindowName::SavingsCalc);
                                             state_.InputValues(4) = Currency::FromWhole(50);
                                             TwentyOneLines(w);
                                         },
                                         [this] {
                                             auto* w = qobject_cast<SavingsCalc*>(frame_.Current());
                                             return w != nullptr && w->Lines().EntryCount == 22
                                                        ? QString()
                                                        : QStringLiteral("not 22 comparison lines");
                                         }};
        scenes_["plan401k"] = {"KCalc",
                               [this] {
                                   Open<CalculatorPage>(WindowName::Plan401KCalc);
                                   state_.InputValues(8) = Currency::FromWhole(50);
                               },
                               [this] { return GridRows("KGrid", 55, 53, 0, QStringLiteral("Total:")); }};
        scenes_["retirement"] = {"RCalc",
                                 [this] {
                                     Open<CalculatorPage>(WindowName::RetireCalc);
                                     Child<QRadioButton>("Option2")->setChecked(true);
                                     state_.InputValues(2) = Currency::FromWhole(20);
                                     state_.FieldDirty = Flag::Off;
                                 },
                                 [this] { return GridRows("RGrid", 54, 52, 0, QStringLiteral("Total:")); }};
        scenes_["capital"] = {"CCalc",
                              [this] {
                                  Open<CalculatorPage>(WindowName::CapitalReqdCalc);
                                  state_.InputValues(3) = Currency::FromWhole(50);
                              },
                              [this] { return GridRows("CGrid", 54, 52, 0, QStringLiteral("Total:")); }};
        scenes_["compound"] = {"FCalc", [this] { TwentyOneLines(Open<CalculatorPage>(WindowName::FindCompoundCalc)); },
                               [this] { return state_.RowCount == 22 ? QString() : QStringLiteral("not 22 lines"); }};
        scenes_["networth-open"] = {"Loadnet",
                                    [this] {
                                        Open<QWidget>(WindowName::NetWorthCalc);
                                        state_.NetWorthChanged = Flag::Off;
                                        seams_.openPath = netPath_;
                                    },
                                    [this] {
                                        return GridRows("NGrid1", Child<Grid>("NGrid1")->Rows(), 33, 0,
                                                        QStringLiteral("Total Assets"));
                                    }};
        scenes_["networth-calculate"] = {"NCalc",
                                         [this] {
                                             Open<QWidget>(WindowName::NetWorthCalc);
                                             state_.NetWorthChanged = Flag::Off;
                                             seams_.openPath = netPath_;
                                             Child<QAbstractButton>("Loadnet")->click();
                                         },
                                         [this] {
                                             return GridRows("NGrid2", Child<Grid>("NGrid2")->Rows(), 33, 0,
                                                             QStringLiteral("Total Liabilities"));
                                         }};
        scenes_["funds-open"] = {
            "Loadfile",
            [this] {
                CreateFundTables(state_);
                Open<QWidget>(WindowName::FundMenu);
                seams_.openPath = fundPath_;
            },
            [this] { return state_.RecordCount == RecordLimit ? QString() : QStringLiteral("not 1,000 records"); }};
        // The choice of a fund is a modal dialog, opened once the preparation has returned; its All Records
        // opens the table.
        scenes_["funds-records-table"] = {
            "AllRec",
            [this] {
                OpenFundFileInMemory();
                Open<QWidget>(WindowName::FundMenu);
                QTimer::singleShot(0, Child<QAbstractButton>("Display"), &QAbstractButton::click);
            },
            [this] { return GridRows("TGrid", RecordLimit + 11, RecordLimit + 2, 0, QStringLiteral("Total:")); }};
        scenes_["funds-current-value"] = {
            "CurValOK",
            [this] {
                OpenFundFileInMemory();
                Open<QWidget>(WindowName::FundCurrValue);
                for (int fund = 1; fund <= FundLimit; ++fund) {
                    state_.SummaryTable(2, fund) = Currency::FromWhole(20);
                }
            },
            [this] { return GridRows("TGrid", Child<Grid>("TGrid")->Rows(), 33, 0, QStringLiteral("Total:")); }};
    }

    QTemporaryDir folder_;
    QString fundPath_;
    QString netPath_;
    AppState state_;
    Bakgnd frame_;
    ProbeSeams seams_;
    AppContext context_;
    QSocketNotifier* input_ = nullptr;
    std::string pending_;
    std::map<std::string, Scene> scenes_;
    const Scene* current_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    InstallFontSubstitutes();
    InstallProgramStyle();
    // A blinking text cursor would repaint twice a second and no action would ever end in quiet.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Probe probe;
    Reply("ready");
    return QApplication::exec();
}
