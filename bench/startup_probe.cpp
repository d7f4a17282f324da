// The program's own start-up, ending as soon as the main menu has been painted.
#include "app/ui/startup.h"
#include "windows.h"

int main(int argc, char** argv) {
    return purselane::RunProgram(argc, argv, purselane::RegisterWindows, true);
}
