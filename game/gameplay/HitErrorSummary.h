// Where the player's hits fell against the notes' times: the mean, the early and late counts,
// a histogram and the audio offset that would centre them.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace game {

// Errors are signed milliseconds, positive late, as PlayerStat::hitErrors holds them.
class HitErrorSummary {
public:
    // Bins of kBinMs from -kRangeMs to +kRangeMs; the middle one holds the hits within ±kBinMs/2.
    // The range is the Good window: Bad hits beyond it count in the edge bins.
    static constexpr float kRangeMs = 210.0f;
    static constexpr float kBinMs = 20.0f;
    static constexpr int kBins = 21;
    // A mean this close to zero needs no new offset.
    static constexpr float kCentredMs = 10.0f;

    explicit HitErrorSummary(std::span<const float> errorsMs);

    int count() const { return count_; }
    // 0 without hits.
    double meanMs() const { return meanMs_; }
    int early() const { return early_; }
    int late() const { return late_; }
    const std::array<int, kBins>& bins() const { return bins_; }
    int tallestBin() const;

    // The bin an error counts in.
    static int BinOf(float errorMs);
    // The error at the middle of a bin.
    static float BinCentreMs(int bin);

    // The audio offset, from `currentAudioMs`, under which these hits would have been centred:
    // none when they are centred already, or when the offset cannot move any further.
    std::optional<int> SuggestedAudioMs(int currentAudioMs) const;

private:
    int count_ = 0;
    double meanMs_ = 0.0;
    int early_ = 0;
    int late_ = 0;
    std::array<int, kBins> bins_{};
};

}  // namespace game
