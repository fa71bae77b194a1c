// artgen: paints the game's sprites (notes, stage, characters, HUD) into a packaged-resources folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>

#include "tools/artgen/ArtGenerator.h"

// Takes the output folder as its single argument, has every picture written there and reports the
// count and the time taken. A wrong argument count or a leading dash, as in "-h", prints the usage
// and returns 2; a standard exception thrown while painting is printed and returns 1.
int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).starts_with('-')) {
        std::cerr << "usage: artgen OUTDIR\n"
                     "Paints every sprite of the game into OUTDIR (notes/, fx/, backgrounds/, stage/,\n"
                     "characters/, icons/, avatars/, ratings/, ui/, shooter/). The same build always writes the same bytes.\n";
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        // hardware_concurrency may return 0 when the number is unknown, so at least one worker is
        // asked for.
        const int written = game::artgen::ArtGenerator::WriteAll(argv[1], std::max(1u, std::thread::hardware_concurrency()));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("artgen: %d pictures in %.1f s\n", written, took.count());
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
