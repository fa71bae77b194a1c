// Which frame of an evenly timed frame sequence shows at a moment, looping or played once.
#include "engine/graphics/FrameTiming.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameTiming::IndexAt(double seconds, int frameCount, double framesPerSecond, bool loop) {
    if (frameCount <= 0 || !(framesPerSecond > 0.0)) return 0;
    const auto frame = static_cast<long long>(std::floor(seconds * framesPerSecond + kBoundarySlack));
    if (loop) {
        const long long wrapped = frame % frameCount;
        return static_cast<int>(wrapped < 0 ? wrapped + frameCount : wrapped);
    }
    return static_cast<int>(std::clamp<long long>(frame, 0, frameCount - 1));
}

bool FrameTiming::Finished(double seconds, double duration) {
    return seconds >= duration - kEndSlack;
}

}  // namespace engine
