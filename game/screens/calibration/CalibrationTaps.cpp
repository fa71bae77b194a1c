/*
 * Turns the collected tap errors into one offset. Sorting is done on a copy, because Last relies
 * on errors_ staying in the order of the taps.
 */
#include "game/screens/calibration/CalibrationTaps.h"

#include <algorithm>
#include <cmath>

#include "game/data/TimingOffsets.h"

namespace game {

std::optional<double> CalibrationTaps::Last() const {
    if (errors_.empty()) return std::nullopt;
    return errors_.back();
}

std::optional<int> CalibrationTaps::ProposedAudioMs() const {
    if (errors_.size() < kTapsNeeded) return std::nullopt;
    std::vector<double> sorted = errors_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // With eight taps the two middle ones are averaged: 10 and 13 give 11.5, which rounds to 12.
    const double median = sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    const auto limit = static_cast<double>(TimingOffsets::kLimitMs);
    return static_cast<int>(std::lround(std::clamp(median, -limit, limit)));
}

}  // namespace game
