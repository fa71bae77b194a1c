// A synthesized drum kit: each piece rendered once, then mixed in at every hit.
#pragma once

#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/SongStyle.h"
#include "tools/songgen/StereoBuffer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game::songgen {

class DrumKit {
public:
    enum class Piece { Kick, Snare, ClosedHat, OpenHat, Crash, Shaker };

    // punch 0..1: a tighter, harder kick and a brighter snare for energetic songs; kit: how the
    // pieces are struck (sticks on an electronic or an acoustic kit, brushes, a tight break).
    DrumKit(int rate, double punch, SongStyle::Kit kit, SeededRandom random);

    void Hit(Piece piece, float velocity, std::int64_t frame, float pan, StereoBuffer& out) const;

private:
    std::array<std::vector<float>, 6> samples_;
};

}  // namespace game::songgen
