// Replaying the burst.
#include "game/screens/shop/UnlockBurst.h"

#include "engine/core/CloneMap.h"

namespace game {

void UnlockBurst::OnEnable() {
    // Nothing plays when the animator reference is empty or when that animator has no clip of this
    // name.
    if (engine::SpriteAnimator* player = animator.get(); player && player->HasClip(clip)) player->Play(clip);
}

void UnlockBurst::RemapReferences(const engine::CloneMap& map) { map.Remap(animator); }

}  // namespace game
