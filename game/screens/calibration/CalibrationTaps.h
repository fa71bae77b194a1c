// The taps of a calibration run and the audio offset they point to.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

class CalibrationTaps {
public:
    // Fewer taps say too little about the player's timing to propose anything.
    static constexpr std::size_t kTapsNeeded = 8;

    // A tap's signed error to the nearest click, in ms; positive is late.
    void Add(double errorMs) { errors_.push_back(errorMs); }
    std::size_t Count() const { return errors_.size(); }
    std::optional<double> Last() const;
    // The median of the errors, so a stray tap or two do not move it, rounded to whole ms and
    // clamped to the offsets' range; none before kTapsNeeded taps.
    std::optional<int> ProposedAudioMs() const;

private:
    std::vector<double> errors_;
};

}  // namespace game
