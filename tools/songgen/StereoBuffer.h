// A stereo mix bus of float samples, one channel per array.
#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::songgen {

class StereoBuffer {
public:
    explicit StereoBuffer(std::int64_t frames);

    std::int64_t frames() const { return static_cast<std::int64_t>(left_.size()); }
    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Frames outside the buffer are dropped, so voices may ring past the end.
    void Add(std::int64_t frame, float left, float right) {
        if (frame < 0 || frame >= frames()) return;
        left_[static_cast<std::size_t>(frame)] += left;
        right_[static_cast<std::size_t>(frame)] += right;
    }
    // Equal-power gains for a pan position, -1 left .. 1 right.
    static std::pair<float, float> PanGains(float pan);

    void Mix(const StereoBuffer& other, float gain);
    void Scale(float gain);
    float Peak() const;
    // A linear fade to silence over the last frames.
    void FadeOut(std::int64_t fadeFrames);

    // Interleaved, limited to -1..1.
    engine::AudioClip ToClip(std::string name, int frequency) const;

private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace game::songgen
