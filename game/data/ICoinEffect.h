// What the coin manager needs of the flying-coin effect.
#pragma once

#include "engine/core/Transform.h"

namespace game {

// Implemented by the UI's particle effect that flies coins to the counter.
class ICoinEffect {
public:
    virtual ~ICoinEffect() = default;

    // Seconds one coin takes to fly.
    virtual float lifetime() const = 0;
    // `to` is null when the manager has no target to give.
    virtual void Emit(int count, const engine::Transform& from, const engine::Transform* to) = 0;
};

}  // namespace game
