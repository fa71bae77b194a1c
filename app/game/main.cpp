// The game's entry point.
#include <cstdio>

int main() {
    std::puts("The game is being built: only its foundation exists so far.");
    return 0;
}
