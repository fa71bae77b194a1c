// The tween manager the host runs, for game components that tween.
#pragma once

#include "engine/tween/TweenManager.h"

namespace game {

class Tweens {
public:
    // Throws std::logic_error when no manager runs.
    static engine::TweenManager& Manager();
    // Stops the target's tweens; with complete they jump to their end first. Nothing without a manager.
    static void Kill(const void* target, bool complete = false);
};

}  // namespace game
