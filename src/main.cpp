#include "app/ui/startup.h"
#include "windows.h"

int main(int argc, char** argv) {
    return purselane::RunProgram(argc, argv, purselane::RegisterWindows, false);
}
