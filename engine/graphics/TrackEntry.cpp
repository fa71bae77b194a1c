// One animation playing on one track of a skeletal animation player.
#include "engine/graphics/TrackEntry.h"

#include <cmath>

#include "engine/graphics/FrameTiming.h"

namespace engine {

bool TrackEntry::isComplete() const { return !loop && FrameTiming::Finished(trackTime, animationEnd); }

int TrackEntry::completedLoops() const {
    if (!(animationEnd > 0.0)) return 0;
    if (!loop) return isComplete() ? 1 : 0;
    return static_cast<int>(std::floor((trackTime + FrameTiming::kEndSlack) / animationEnd));
}

}  // namespace engine
