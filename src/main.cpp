#include "app/ui/ui_style.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    purselane::InstallFontSubstitutes();
    return 0;
}
