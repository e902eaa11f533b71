// tombgame: runs the game headless.
#include <cstdio>

int main() {
    std::printf("tombgame: nothing to run yet\n");
    return 0;
}
