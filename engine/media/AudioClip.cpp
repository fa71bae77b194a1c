// Shape checks for decoded audio.
#include "engine/media/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {
    if (channels_ < 1) throw std::invalid_argument("audio clip needs at least one channel");
    if (frequency_ < 1) throw std::invalid_argument("audio clip needs a positive sample rate");
    if (data_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip data is not a whole number of frames");
}

std::int64_t AudioClip::samples() const {
    return channels_ > 0 ? static_cast<std::int64_t>(data_.size() / static_cast<std::size_t>(channels_)) : 0;
}

double AudioClip::length() const {
    return frequency_ > 0 ? static_cast<double>(samples()) / frequency_ : 0.0;
}

}  // namespace engine
