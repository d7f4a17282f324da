#include "app/ui/startup.h"

#include "app/core/recent_files.h"
#include "app/core/settings_file.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "app/ui/desktop_seams.h"
#include "app/ui/menu_main.h"
#include "app/ui/program_style.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>

namespace purselane {

namespace {

// Ends the run once the watched window has been painted for the first time.
class QuitWhenPainted : public QObject {
public:
    using QObject::QObject;

protected:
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
    frame.show();
    context.state.FirstPaymentDate = context.seams.Today();
    auto* menu = qobject_cast<MenuMain*>(context.host.Show(WindowName::MenuMain));
    if (menu != nullptr) {
        menu->SetSettingsPath(settingsPath);
        menu->ShowUserName(showName);
    }
    return menu;
}

int RunProgram(int argc, char** argv, const WindowRegistration& registerWindows, bool quitWhenShown) {
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    QApplication::setApplicationName(QStringLiteral("Purselane"));
    // Names the menu entry, so a Wayland desktop shows the window under the program's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.purselane.Purselane"));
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

    MenuMain* menu = StartUp(context, frame, settingsPath, StartingSettingsPath());
    QuitWhenPainted quitter;
    if (quitWhenShown && menu != nullptr) {
        menu->installEventFilter(&quitter);
    }
    return QApplication::exec();
}

} // namespace purselane
