// Reaching the running tween manager.
#include "game/ui/Tweens.h"

#include <stdexcept>

namespace game {

engine::TweenManager& Tweens::Manager() {
    engine::TweenManager* manager = engine::TweenManager::current();
    if (!manager) throw std::logic_error("[Tweens] no tween manager runs");
    return *manager;
}

void Tweens::Kill(const void* target, bool complete) {
    if (engine::TweenManager* manager = engine::TweenManager::current()) manager->KillByTarget(target, complete);
}

}  // namespace game
