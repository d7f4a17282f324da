#include <cstdio>

int main() {
    std::fputs("purselane-calc: no calculator yet\n", stderr);
    return 2;
}
