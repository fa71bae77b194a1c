// Mixing, levels and the hand-over to the encoder.
#include "tools/songgen/StereoBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace game::songgen {

// Sums voices and other buses into two float arrays, sized together here, with a negative length
// giving an empty buffer. Samples may pass 1 while mixing because nothing before ToClip limits
// them, so levels have to be measured with Peak and corrected with Scale before the hand-over, or
// the clamp there flattens the peaks.
StereoBuffer::StereoBuffer(std::int64_t frames)
    : left_(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0))),
      right_(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0))) {}

std::pair<float, float> StereoBuffer::PanGains(float pan) {
    // Maps -1..1 onto a quarter circle, so the squares of both gains add up to 1. The centre, pan
    // 0, gives an angle of π/4 and about 0.707 on each side.
    const double angle = (std::clamp(pan, -1.0F, 1.0F) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void StereoBuffer::Mix(const StereoBuffer& other, float gain) {
    // The loop indexes the other bus by this one's length.
    if (other.frames() != frames()) throw std::invalid_argument("mixing buses of different lengths");
    for (std::size_t i = 0; i < left_.size(); ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

void StereoBuffer::Scale(float gain) {
    for (float& sample : left_) sample *= gain;
    for (float& sample : right_) sample *= gain;
}

float StereoBuffer::Peak() const {
    float peak = 0.0F;
    for (float sample : left_) peak = std::max(peak, std::abs(sample));
    for (float sample : right_) peak = std::max(peak, std::abs(sample));
    return peak;
}

void StereoBuffer::FadeOut(std::int64_t fadeFrames) {
    const std::int64_t count = std::min(fadeFrames, frames());
    for (std::int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(frames() - count + i);
        // Counting from i + 1 makes the last frame exactly silent: four frames get 0.75, 0.5, 0.25
        // and 0.
        const float gain = 1.0F - static_cast<float>(i + 1) / static_cast<float>(count);
        left_[index] *= gain;
        right_[index] *= gain;
    }
}

engine::AudioClip StereoBuffer::ToClip(std::string name, int frequency) const {
    std::vector<float> interleaved(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        interleaved[2 * i] = std::clamp(left_[i], -1.0F, 1.0F);
        interleaved[2 * i + 1] = std::clamp(right_[i], -1.0F, 1.0F);
    }
    return engine::AudioClip(std::move(name), 2, frequency, std::move(interleaved));
}

}  // namespace game::songgen
