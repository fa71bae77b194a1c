// An audio source on a scene object: the plain AudioSource with the object's lifetime.
#pragma once

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

// Binds to the device open when the component is made; with none every call is silent and
// the source reads as stopped. A copy (Instantiate) gets a fresh source with the same clip
// and settings, stopped.
class AudioSourceComponent : public Component {
public:
    AudioSourceComponent() = default;
    AudioSourceComponent(const AudioSourceComponent& other);

    AudioSource& source() { return source_; }
    const AudioSource& source() const { return source_; }

    const std::shared_ptr<const AudioBuffer>& clip() const { return source_.clip(); }
    void SetClip(std::shared_ptr<const AudioBuffer> clip) { source_.SetClip(std::move(clip)); }

    void Play() { source_.Play(); }
    void PlayOneShot(std::shared_ptr<const AudioBuffer> clip, float volumeScale = 1.0f) {
        source_.PlayOneShot(std::move(clip), volumeScale);
    }
    void Pause() { source_.Pause(); }
    void UnPause() { source_.UnPause(); }
    void Stop() { source_.Stop(); }
    bool isPlaying() const { return source_.isPlaying(); }

    bool loop() const { return source_.loop(); }
    void SetLoop(bool loop) { source_.SetLoop(loop); }
    bool mute() const { return source_.mute(); }
    void SetMute(bool mute) { source_.SetMute(mute); }
    float volume() const { return source_.volume(); }
    void SetVolume(float volume) { source_.SetVolume(volume); }
    float pitch() const { return source_.pitch(); }
    void SetPitch(float pitch) { source_.SetPitch(pitch); }
    double time() const { return source_.time(); }
    double heardTime() const { return source_.heardTime(); }
    void SetTime(double seconds) { source_.SetTime(seconds); }

private:
    AudioSource source_;
};

}  // namespace engine
