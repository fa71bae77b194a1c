// Shape checks for decoded audio, and the 16-bit form of a float clip.
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// Builds clips from interleaved samples, refusing a shape that does not divide into whole frames,
// and converts float clips to 16-bit ones. The channel check comes before the remainder so that
// nothing divides by zero; 7 values for 2 channels are refused.
template <class Sample>
BasicAudioClip<Sample>::BasicAudioClip(std::string name, int channels, int frequency, std::vector<Sample> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {
    if (channels_ < 1) throw std::invalid_argument("audio clip needs at least one channel");
    if (frequency_ < 1) throw std::invalid_argument("audio clip needs a positive sample rate");
    if (data_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip data is not a whole number of frames");
}

template <class Sample>
std::int64_t BasicAudioClip<Sample>::samples() const {
    // A default-constructed clip has 0 channels and reports no frames.
    return channels_ > 0 ? static_cast<std::int64_t>(data_.size() / static_cast<std::size_t>(channels_)) : 0;
}

template <class Sample>
double BasicAudioClip<Sample>::length() const {
    return frequency_ > 0 ? static_cast<double>(samples()) / frequency_ : 0.0;
}

// The member bodies live here, so other files can link only these two sample types.
template class BasicAudioClip<float>;
template class BasicAudioClip<std::int16_t>;

PcmClip ToPcm(const AudioClip& clip) {
    std::vector<std::int16_t> data(clip.data().size());
    std::transform(clip.data().begin(), clip.data().end(), data.begin(), [](float sample) {
        // NaN becomes silence, as lrint has no defined result for it. Otherwise 0.5 gives 16384,
        // and 1.0 gives 32768, clipped to 32767.
        if (std::isnan(sample)) return std::int16_t{0};
        // To the nearest step, ties to even, as vorbisfile's own conversion does.
        return static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
    });
    return PcmClip(clip.name(), clip.channels(), clip.frequency(), std::move(data));
}

}  // namespace engine
