// One named animation of a skeleton: sprite frames, a procedural pose, or both.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/SpritePose.h"
#include "engine/media/Sprite.h"

namespace engine {

struct SkeletonAnimationClip {
    std::string name{};
    // Shown evenly over one pass, at framesPerSecond.
    std::vector<Sprite> frames{};
    float framesPerSecond = 24.0f;
    // Seconds into the pass → the body's pose (bob, lean, squash), applied over the frames.
    std::function<SpritePose(float seconds)> pose{};
    // Length of one pass when there are no frames.
    float poseDuration = 1.0f;

    double duration() const {
        if (frames.empty() || !(framesPerSecond > 0.0f)) return poseDuration;
        return static_cast<double>(frames.size()) / framesPerSecond;
    }
};

}  // namespace engine
