// Writes every generated sprite of the game, each picture from its own fixed seed.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtJob.h"

namespace game::artgen {

class ArtGenerator {
public:
    // Every picture of the game, the slowest first so that they spread well over the workers.
    static std::vector<ArtJob> Jobs();
    // Paints them on `workers` threads; the same bytes come out for any number. Returns the
    // number of pictures written.
    static int WriteAll(const std::filesystem::path& folder, unsigned workers);
};

}  // namespace game::artgen
