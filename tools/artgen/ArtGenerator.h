// Writes every generated sprite of the game, each part from its own fixed seed.
#pragma once

#include <filesystem>

namespace game::artgen {

class ArtGenerator {
public:
    // The number of pictures written.
    static int WriteAll(const std::filesystem::path& folder);
};

}  // namespace game::artgen
