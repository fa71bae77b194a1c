// How a looping tween begins its next cycle.
#pragma once

namespace engine {

enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play the cycle backwards, then forwards again
    Incremental,  // continue from the end value by the same change
};

}  // namespace engine
