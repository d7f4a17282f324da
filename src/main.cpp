#include "app/ui/startup.h"

int main(int argc, char** argv) {
    return purselane::RunProgram(argc, argv, false);
}
