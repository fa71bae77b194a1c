// A room reverb of parallel damped combs and serial all-passes, different on each side for width.
#pragma once

#include "tools/songgen/StereoBuffer.h"

namespace game::songgen {

class Reverb {
public:
    // roomSize 0..1 sets the tail's length, damping 0..1 how fast its highs fade.
    Reverb(double roomSize, double damping, int rate);

    // Adds the reverberated send bus to out, scaled by wet.
    void Process(const StereoBuffer& send, float wet, StereoBuffer& out) const;

private:
    double feedback_;
    double damping_;
    int rate_;
};

}  // namespace game::songgen
