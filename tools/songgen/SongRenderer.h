// Plays an arrangement into its two tracks: the instrumental and the singers' voices.
#pragma once

#include "tools/songgen/Arrangement.h"
#include "tools/songgen/StereoBuffer.h"

#include <cstdint>

namespace game::songgen {

class SongRenderer {
public:
    static constexpr int Rate = 44100;

    struct Tracks {
        StereoBuffer instrumental;
        StereoBuffer voices;
    };

    // Both tracks have the arrangement's length, start on its first step and share one level,
    // so that the game can play them together.
    static Tracks Render(const Arrangement& arrangement);

    static std::int64_t FrameOfStep(const Arrangement& arrangement, double step);
};

}  // namespace game::songgen
