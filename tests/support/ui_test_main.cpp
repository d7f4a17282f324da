#include "app/ui/program_style.h"
#include "app/ui/ui_style.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As the program does, no more: the windows under test see the user's locale as the program's do.
    purselane::KeepNumbersLocaleFree();
    purselane::InstallFontSubstitutes();
    purselane::InstallProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
