// The game's short sound effects: miss blips, count-down ticks, "GO" and the count-in, the start chime, a click,
// the win and loss jingles and the result screen's ticks, taps and counters.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"

namespace game::songgen {

class SoundEffects {
public:
    // Every effect's name, as the game asks for it.
    static const std::vector<std::string>& Names();
    // std::invalid_argument for a name not in Names().
    static engine::AudioClip Render(const std::string& name);
    // OUTDIR/Sounds/<name>.ogg for every effect, each file replaced whole; std::runtime_error on failure.
    static std::vector<std::filesystem::path> Write(const std::filesystem::path& outDir, float quality);
};

}  // namespace game::songgen
