// A clip uploaded to the audio device, shared by every source that plays it.
#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioBuffer {
public:
    // Uploads to the open device; with none the buffer still answers for its clip and plays
    // nothing. Throws std::invalid_argument for an empty clip or one of more than two channels.
    static std::shared_ptr<const AudioBuffer> Create(AudioClip clip);

    explicit AudioBuffer(AudioClip clip);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    // The samples stay here too: the spectrum is computed from them.
    const AudioClip& clip() const { return clip_; }
    const std::string& name() const { return clip_.name(); }
    double length() const { return clip_.length(); }
    std::int64_t samples() const { return clip_.samples(); }
    int frequency() const { return clip_.frequency(); }
    int channels() const { return clip_.channels(); }

    // OpenAL's name for it; 0 without a device.
    unsigned handle() const { return handle_; }
    // The device it was uploaded to (see AudioDevice::IsAlive).
    std::uint64_t generation() const { return generation_; }

private:
    AudioClip clip_;
    unsigned handle_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
