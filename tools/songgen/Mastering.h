// Brings a song's two tracks to a common loudness, with one limiter gain for both so that
// what the game plays, their sum, stays under the ceiling.
#pragma once

#include "tools/songgen/StereoBuffer.h"

namespace game::songgen {

class Mastering {
public:
    // Integrated loudness of the sum, in LUFS; streaming services play at about this level.
    static constexpr double TargetLufs = -14.0;
    // Sample peak of the sum, in dBFS, with room left for the encoder's overshoot and the peaks
    // between samples.
    static constexpr double CeilingDb = -3.5;

    static void Master(StereoBuffer& instrumental, StereoBuffer& voices, int rate);
};

}  // namespace game::songgen
