// Decoded audio: interleaved samples with their channel count and rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Sample is float (-1..1, for making and encoding sound) or std::int16_t (full scale ±32768,
// what the game holds and plays: half the memory).
template <class Sample>
class BasicAudioClip {
public:
    BasicAudioClip() = default;
    // data holds frames of `channels` interleaved samples; a partial frame is refused.
    BasicAudioClip(std::string name, int channels, int frequency, std::vector<Sample> data);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames, that is samples per channel.
    std::int64_t samples() const;
    // Seconds.
    double length() const;
    const std::vector<Sample>& data() const { return data_; }
    // The samples moved under another name, or out, without a copy.
    BasicAudioClip Renamed(std::string name) && {
        return BasicAudioClip(std::move(name), channels_, frequency_, std::move(data_));
    }
    std::vector<Sample> TakeData() && { return std::move(data_); }

private:
    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<Sample> data_;
};

using AudioClip = BasicAudioClip<float>;
using PcmClip = BasicAudioClip<std::int16_t>;

// Rounded (ties to even) and clipped to 16 bits the way the Vorbis decoder writes them.
PcmClip ToPcm(const AudioClip& clip);
// One sample of a PcmClip as -1..1.
inline float PcmToFloat(std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; }

}  // namespace engine
