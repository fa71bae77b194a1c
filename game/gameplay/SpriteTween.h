// Tweens of world sprites: a renderer's alpha and an object's world position, each with its target set.
#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace game {

// The target is the object passed in, so TweenManager::KillByTarget(&it) stops them; once it
// is destroyed the tween writes nothing more.
class SpriteTween {
public:
    static engine::Tween DOFade(engine::TweenManager& tweens, engine::SpriteRenderer& sprite, float endAlpha,
                                float duration);
    static engine::Tween DOMove(engine::TweenManager& tweens, engine::Transform& transform, engine::Vector3 endPosition,
                                float duration);
};

}  // namespace game
