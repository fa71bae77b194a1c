// One OpenAL source and the buffer it holds: what AudioSource plays its clip and one-shots on.
#pragma once

#include "engine/audio/AudioBuffer.h"

#include <cstdint>
#include <memory>

namespace engine {

// Made on the open device; without one, or once that device has closed, every call is a no-op
// and the voice reads as stopped at 0.
class AudioVoice {
public:
    enum class State { Stopped, Playing, Paused };

    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the voice first: OpenAL takes a new buffer only on a stopped source.
    void SetBuffer(std::shared_ptr<const AudioBuffer> buffer);
    const std::shared_ptr<const AudioBuffer>& buffer() const { return buffer_; }

    // From the offset set while stopped, else from the start; restarts a playing voice.
    void Play();
    void Pause();
    // Only a paused voice resumes.
    void Resume();
    void Stop();
    State state() const;

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool looping);
    // In samples of the buffer. Set while stopped, it is where the next Play begins.
    std::int64_t offset() const;
    void SetOffset(std::int64_t samples);
    // Seconds of the buffer that have reached the listener: the play position less the device's
    // output latency where the device reports it (never below 0). 0 when not live.
    double heardSeconds() const;

private:
    bool live() const;

    // Declared before the source so it outlives the source's hold on it.
    std::shared_ptr<const AudioBuffer> buffer_;
    unsigned handle_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
