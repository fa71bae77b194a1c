// A clip uploaded to the audio device, shared by every source that plays it.
#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioBuffer {
public:
    // Uploads to the open device; with none the buffer still answers for its clip and plays
    // nothing. Throws std::invalid_argument for an empty clip or one of more than two channels.
    static std::shared_ptr<const AudioBuffer> Create(PcmClip clip);
    // Held in 16 bits like every clip (see ToPcm).
    static std::shared_ptr<const AudioBuffer> Create(const AudioClip& clip);

    explicit AudioBuffer(PcmClip clip);
    explicit AudioBuffer(const AudioClip& clip) : AudioBuffer(ToPcm(clip)) {}
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    const std::string& name() const { return name_; }
    double length() const { return static_cast<double>(samples_) / frequency_; }
    std::int64_t samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // The interleaved samples, for the spectrum. The audio is held once: where the device lets
    // its own copy be read, that is the one read, and the clip's is let go. Empty once that
    // device has closed.
    std::span<const std::int16_t> data() const;

    // OpenAL's name for it; 0 without a device.
    unsigned handle() const { return handle_; }
    // The device it was uploaded to (see AudioDevice::IsAlive).
    std::uint64_t generation() const { return generation_; }

private:
    void Upload(const std::vector<std::int16_t>& data);

    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    std::int64_t samples_ = 0;
    // Empty while the device's copy is read instead.
    std::vector<std::int16_t> own_;
    const std::int16_t* mapped_ = nullptr;
    unsigned handle_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
