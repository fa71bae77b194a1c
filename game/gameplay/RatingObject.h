// The rating pop-up (Sick, Good, Bad, Shit): one sprite that drifts and fades.
#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteRenderer.h"

namespace game {

class RatingObject : public engine::Component {
public:
    engine::ObjectRef<engine::SpriteRenderer> sprite;

protected:
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(sprite); }
};

}  // namespace game
