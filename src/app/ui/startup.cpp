#include "app/ui/startup.h"

#include "app/core/instance_request.h"
#include "app/core/recent_files.h"
#include "app/core/rounding_preference.h"
#include "app/core/settings_file.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/desktop_seams.h"
#include "app/ui/menu_main.h"
#include "app/ui/program_style.h"
#include "app/ui/running_copy.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace purselane {

namespace {

// Ends the run once the watched window has been painted for the first time.
class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sees the paint event before the menu does. The zero timer puts the quit off until
    // control is back in the event loop, and the flag keeps later paints from asking again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace

MenuMain* StartUp(AppContext& context, Bakgnd& frame, const QString& settingsPath, const QString& startingPath) {
    const bool showName = ReadSettings(S(SettingsReadPath(settingsPath, startingPath)), context.state);
    // The cent rule is the user's own: only their file beside their settings turns it on.
    context.state.CentRounding = ReadRoundingPreference(RoundingPreferencePath(S(settingsPath))) ? Flag::On : Flag::Off;
    frame.show();
    context.state.FirstPaymentDate = context.seams.Today();
    auto* menu = qobject_cast<MenuMain*>(context.host.Show(WindowName::MenuMain));
    if (menu != nullptr) {
        menu->SetSettingsPath(settingsPath);
        menu->ShowUserName(showName);
    }
    return menu;
}

std::optional<QString> FileArgument(const QStringList& arguments, QString* error) {
    QStringList files;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
            files << argument;
        }
    }
    if (files.size() > 1) {
        if (error != nullptr) {
            *error = QStringLiteral("one file at a time, not %1").arg(files.size());
        }
        return std::nullopt;
    }
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
}

int RunProgram(int argc, char** argv, const WindowRegistration& registerWindows, bool quitWhenShown,
               const DocumentRegistration& registerDocuments) {
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    QApplication::setApplicationName(QStringLiteral("Purselane"));
    // Names the menu entry, so a Wayland desktop shows the window under the program's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.purselane.Purselane"));
    // Read before the current folder changes: a file named relative to where the program was started.
    QString error;
    const std::optional<QString> file = FileArgument(QCoreApplication::arguments(), &error);
    if (!file) {
        std::fprintf(stderr, "purselane: %s\n", error.toLocal8Bit().constData());
        return 2;
    }
    RunningCopy runningCopy(RunningCopy::UserFolder());
    if (!quitWhenShown) {
        QString why;
        switch (runningCopy.Begin(InstanceRequest{QFile::encodeName(*file).toStdString()}, &why)) {
        case RunningCopy::Start::First:
            break;
        case RunningCopy::Start::HandedOver:
            if (file->isEmpty()) {
                std::puts("Purselane is already running: its window was brought to the front.");
            } else {
                std::printf("Purselane is already running: %s was handed to it.\n",
                            QFileInfo(*file).fileName().toLocal8Bit().constData());
            }
            return 0;
        case RunningCopy::Start::NoAnswer:
            std::fprintf(stderr, "purselane: Purselane is already running, but %s.\n", why.toLocal8Bit().constData());
            return 1;
        case RunningCopy::Start::Unguarded:
            std::fprintf(stderr, "purselane: cannot look for a running copy (%s); this one runs on its own.\n",
                         why.toLocal8Bit().constData());
            break;
        }
    }
    InstallFontSubstitutes();
    InstallProgramStyle();
    // The program's folder is the current folder, as the file dialogs expect; a failure here is ignored.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString docsFolder = ProgramDataFolder(QStringLiteral("docs"));

    AppState state;
    Bakgnd frame;
    // The help viewer and the dialogs show the program's icon too.
    QApplication::setWindowIcon(frame.windowIcon());
    const QString settingsPath = SettingsFilePath();
    DesktopSeams seams(&frame, docsFolder, ProgramDataFolder(QStringLiteral("samples")),
                       Q(RecentFilesPath(S(settingsPath))));
    AppContext context{state, seams, frame};
    frame.SetContext(context);
    registerWindows(frame);
    const DocumentKinds documents = registerDocuments ? registerDocuments() : DocumentKinds();

    MenuMain* menu = StartUp(context, frame, settingsPath, StartingSettingsPath());
    QuitWhenPainted quitter;
    if (quitWhenShown && menu != nullptr) {
        menu->installEventFilter(&quitter);
    }
    if (!file->isEmpty()) {
        OpenDocument(context, frame, documents, *file);
    }
    // A later start's request is handled from the event loop, never inside whatever was running.
    QObject::connect(
        &runningCopy, &RunningCopy::Requested, &frame,
        [&](const QString& path) {
            frame.BringToFront();
            if (!path.isEmpty()) {
                OpenDocument(context, frame, documents, path);
            }
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace purselane
