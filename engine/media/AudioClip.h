// Decoded audio: interleaved float samples with their channel count and rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    // data holds frames of `channels` interleaved samples in -1..1; a partial frame is refused.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames, that is samples per channel.
    std::int64_t samples() const;
    // Seconds.
    double length() const;
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<float> data_;
};

}  // namespace engine
