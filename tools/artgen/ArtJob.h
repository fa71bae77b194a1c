// One picture (or a few painted together) of the generated art, and the pool that paints them.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "tools/artgen/Raster.h"

namespace game::artgen {

struct ArtJob {
    // Where the pictures land, relative to the output folder.
    std::vector<std::filesystem::path> files;
    // Paints and saves them under the output folder. Jobs share nothing, so they may run at once.
    std::function<void(const std::filesystem::path& folder)> paint;

    // A job for one picture.
    static ArtJob Picture(std::filesystem::path file, std::function<Raster()> paint);
};

class ArtPool {
public:
    // Every job once on `workers` threads (1 runs them in order on this one). A job's error
    // stops the others from starting and is thrown here once all have stopped.
    static void Run(const std::vector<ArtJob>& jobs, const std::filesystem::path& folder, unsigned workers);
};

}  // namespace game::artgen
