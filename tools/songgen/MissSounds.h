// The battle's miss sounds: short, falling, slightly buzzing "oops" blips.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/media/AudioClip.h"

namespace game::songgen {

class MissSounds {
public:
    static constexpr int kCount = 3;

    // Variant 1..kCount: the same blip from a different pitch, so repeated misses do not drone.
    static engine::AudioClip Render(int variant);
    // OUTDIR/sounds/miss1.ogg .. miss3.ogg, each file replaced whole; std::runtime_error on failure.
    static std::vector<std::filesystem::path> Write(const std::filesystem::path& outDir, float quality);
};

}  // namespace game::songgen
