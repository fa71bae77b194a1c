// A scene object carrying one audio source for a sound effect; a temporary one removes itself.
#include "game/audio/SoundObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SoundObj::Awake() {
    if (aSource) return;
    auto* own = GetComponent<engine::AudioSourceComponent>();
    aSource.Reset(own ? own : &gameObject().AddComponent<engine::AudioSourceComponent>());
}

void SoundObj::Update() {
    if (remaining_ < 0.0f) return;
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ <= 0.0f) engine::Object::Destroy(gameObject());
}

}  // namespace game
