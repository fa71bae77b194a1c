// One animation playing on one track of a skeletal animation player.
#pragma once

#include <string>

namespace engine {

struct SkeletonAnimationClip;

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName{};
    bool loop = false;
    // Seconds played, already scaled; a looping track keeps counting past its end.
    double trackTime = 0.0;
    // On top of the player's own time scale.
    float timeScale = 1.0f;
    // Seconds of one pass.
    double animationEnd = 0.0;

    // A track played once has reached its end (and holds its last pose); a looping one never.
    bool isComplete() const;
    // Passes finished so far.
    int completedLoops() const;

private:
    friend class SkeletonAnimation;
    const SkeletonAnimationClip* clip = nullptr;
};

}  // namespace engine
