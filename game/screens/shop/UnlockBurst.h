// The shop's burst for a granted skin: plays its one-shot clip each time its object is switched on.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/graphics/SpriteAnimator.h"

namespace game {

// Scene wiring: animator, clip (a clip of that animator played once).
class UnlockBurst : public engine::Component {
public:
    engine::ObjectRef<engine::SpriteAnimator> animator;
    std::string clip;

protected:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
