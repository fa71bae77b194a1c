// Brings a song's two tracks to a common loudness, with one limiter gain for both so that
// what the game plays, their sum, stays under the ceiling.
#pragma once

#include "tools/songgen/StereoBuffer.h"

namespace game::songgen {

class Mastering {
public:
    // Integrated loudness of the sum, in LUFS; streaming services play at about this level.
    static constexpr double TargetLufs = -14.0;
    // Sample peak of the sum, in dBFS, where the limiter starts.
    static constexpr double CeilingDb = -3.5;
    // Highest peak between samples, in dBFS, of the sum and of the instrumental, as the loudness
    // meter reads it. The encoder lifts peaks by well under 1 dB for most songs, so that few need
    // a second encoding to stay under SongGenerator::PeakLimitDb.
    static constexpr double TruePeakCeilingDb = -2.3;

    static void Master(StereoBuffer& instrumental, StereoBuffer& voices, int rate);
};

}  // namespace game::songgen
