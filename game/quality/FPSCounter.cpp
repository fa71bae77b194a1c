// Keeps a window of frame rates and its figures.
#include "game/quality/FPSCounter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

// Turns each frame's duration into a rate, keeps the latest 60 and recomputes all four figures
// from them.
void FPSCounter::Add(double seconds) {
    // Negated so that NaN is skipped too.
    if (!(seconds > 0.0)) return;
    rates_.push_back(1.0 / seconds);
    if (rates_.size() > kFrames) rates_.pop_front();
    const auto [low, high] = std::minmax_element(rates_.begin(), rates_.end());
    highest_ = static_cast<int>(std::lround(*high));
    lowest_ = static_cast<int>(std::lround(*low));
    // The mean of the rates, not frames over time: 0.01 and 0.02 seconds give 100 and 50, so 75.
    average_ = static_cast<int>(std::lround(std::accumulate(rates_.begin(), rates_.end(), 0.0) / static_cast<double>(rates_.size())));
    current_ = static_cast<int>(std::lround(rates_.back()));
}

}  // namespace game
