/*
 * Turns a delay in real seconds into a delayed call on the current tween manager, or logs a
 * warning and drops the action when there is no manager.
 */
#include "sdk/ads/RealTimeDelay.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <string>
#include <utility>

namespace sdk {

void AfterRealSeconds(std::string_view who, double seconds, std::function<void()> action) {
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!tweens) {
        engine::Log::Warning("[" + std::string(who) + "] no tween manager runs: the call never completes");
        return;
    }
    tweens->DelayedCall(static_cast<float>(seconds), std::move(action), true);
}

}  // namespace sdk
