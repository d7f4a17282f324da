/*
 * Answers --version and --help on the terminal and otherwise hands the whole command line to
 * RunProgram, together with the functions for the program's windows and documents.
 */
#include "app/core/safe_write.h"
#include "app/ui/settings_location.h"
#include "app/ui/startup.h"
#include "app/ui/ui_style.h"
#include "documents.h"
#include "windows.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

namespace {

// The pieces join into one string with nothing between them, so each needs its own line end.
const char* const Usage = "Usage: purselane [--help] [--version] [Qt options] [FILE]\n"
                          "Purselane: mortgages and loans, savings, retirement, a 401(k) plan, net worth and\n"
                          "investments for the household. Without options it opens its main menu.\n"
                          "FILE, a net worth statement (.nwt), an investment manager file (.fnd) or a\n"
                          "calculator scenario (.purselane), opens in its window, as a double click in the\n"
                          "file manager does. While Purselane runs, a second start hands FILE to it and\n"
                          "brings its window to the front.\n"
                          "The calculators also run without windows: see purselane-calc --help.\n";

} // namespace

int main(int argc, char** argv) {
    purselane::IgnoreFileSizeLimitSignal();
    // Answered before any window system is needed, so both work in a terminal without a display.
    for (int i = 1; i < argc; ++i) {
        // Arguments are tried in order and the first match ends the program: "--version --help"
        // prints only the version, and --help after a FILE still prints the help.
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("purselane %s\n", PURSELANE_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // Lives only inside this branch, so RunProgram is reached with no application object
            // made here.
            const QCoreApplication app(argc, argv);
            purselane::KeepNumbersLocaleFree();
            std::fputs(Usage, stdout);
            const QString docs = QDir::toNativeSeparators(purselane::ProgramDataFolder(QStringLiteral("docs")));
            // The path is converted to the terminal's encoding for printf.
            std::printf("Help documents: %s\n", docs.toLocal8Bit().constData());
            return 0;
        }
    }
    return purselane::RunProgram(argc, argv, purselane::RegisterWindows, false, purselane::ProgramDocuments);
}
