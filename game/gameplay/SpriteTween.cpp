// Tweens of world sprites.
#include "game/gameplay/SpriteTween.h"

#include "engine/core/ObjectRef.h"

#include <array>

namespace game {

// Both tweens hold an object reference by value and look the object up again on every read and
// write, so neither touches one that has been destroyed. A read then gives zero and a write does
// nothing. The raw address goes only to SetTarget, as the key for stopping the tween.
engine::Tween SpriteTween::DOFade(engine::TweenManager& tweens, engine::SpriteRenderer& sprite, float endAlpha,
                                  float duration) {
    const engine::ObjectRef<engine::SpriteRenderer> ref(sprite);
    return tweens
        .To([ref] { return ref ? ref->color().a : 0.0f; },
            [ref](float alpha) {
                // Takes the current colour each time, so a tint changed during the fade is kept
                // and only alpha is written.
                if (engine::SpriteRenderer* alive = ref.get()) alive->SetColor(alive->color().WithAlpha(alpha));
            },
            endAlpha, duration)
        .SetTarget(&sprite);
}

engine::Tween SpriteTween::DOMove(engine::TweenManager& tweens, engine::Transform& transform,
                                  engine::Vector3 endPosition, float duration) {
    const engine::ObjectRef<engine::Transform> ref(transform);
    return tweens
        .ToValues<3>(
            [ref] {
                const engine::Vector3 p = ref ? ref->position() : engine::Vector3{};
                return std::array<float, 3>{p.x, p.y, p.z};
            },
            [ref](const std::array<float, 3>& p) {
                // Writes all three world coordinates, so another mover of the same object is
                // overwritten while this runs.
                if (engine::Transform* alive = ref.get()) alive->SetPosition({p[0], p[1], p[2]});
            },
            {endPosition.x, endPosition.y, endPosition.z}, duration)
        .SetTarget(&transform);
}

}  // namespace game
