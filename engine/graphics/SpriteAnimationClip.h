// A named frame-by-frame animation: sprites shown one after another at a fixed rate.
#pragma once

#include <string>
#include <vector>

#include "engine/media/Sprite.h"

namespace engine {

struct SpriteAnimationClip {
    std::string name{};
    std::vector<Sprite> frames{};
    float framesPerSecond = 12.0f;
    bool loop = true;

    // Seconds of one pass; 0 without frames or speed.
    double duration() const {
        return frames.empty() || !(framesPerSecond > 0.0f) ? 0.0 : static_cast<double>(frames.size()) / framesPerSecond;
    }
};

}  // namespace engine
