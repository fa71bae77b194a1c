// An audio source on a scene object.
#include "engine/audio/AudioSourceComponent.h"

namespace engine {

AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other) : Component(other) {
    source_.SetClip(other.clip());
    source_.SetLoop(other.loop());
    source_.SetMute(other.mute());
    source_.SetVolume(other.volume());
    source_.SetPitch(other.pitch());
}

}  // namespace engine
