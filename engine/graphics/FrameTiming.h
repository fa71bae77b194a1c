// Which frame of an evenly timed frame sequence shows at a moment, looping or played once.
#pragma once

namespace engine {

class FrameTiming {
public:
    // Summed frame times land a hair below a frame boundary (5 × 1/60 s × 12 fps is 0.99999);
    // this much of a frame counts as reaching it.
    static constexpr double kBoundarySlack = 1e-4;
    // The same allowance for the end of a pass, in seconds.
    static constexpr double kEndSlack = 1e-6;

    // 0 for no frames or no speed. Looping wraps (also backwards); once stops at the ends.
    static int IndexAt(double seconds, int frameCount, double framesPerSecond, bool loop);
    // Whether a single pass of `duration` seconds has been played through.
    static bool Finished(double seconds, double duration);
};

}  // namespace engine
