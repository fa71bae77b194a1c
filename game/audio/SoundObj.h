// A scene object carrying one audio source for a sound effect; a temporary one removes itself.
#pragma once

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class SoundObj : public engine::Component {
public:
    engine::ObjectRef<engine::AudioSourceComponent> aSource;

    // Destroys its object once `seconds` of game time have passed.
    void DestroyAfter(float seconds) { remaining_ = seconds; }

    void Awake() override;
    void Update() override;

private:
    // Negative: kept.
    float remaining_ = -1.0f;
};

}  // namespace game
