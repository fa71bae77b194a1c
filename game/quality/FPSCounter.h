// Highest, average, lowest and current frame rates over the last second of frames.
#pragma once

#include <cstddef>
#include <deque>

namespace game {

class FPSCounter {
public:
    static constexpr std::size_t kFrames = 60;

    // One frame's real duration; frames of no duration are skipped.
    void Add(double seconds);

    int highest() const { return highest_; }
    int average() const { return average_; }
    int lowest() const { return lowest_; }
    int current() const { return current_; }

private:
    std::deque<double> rates_;
    int highest_ = 0;
    int average_ = 0;
    int lowest_ = 0;
    int current_ = 0;
};

}  // namespace game
