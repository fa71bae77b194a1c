#include "game/gameplay/HitErrorSummary.h"

#include <algorithm>
#include <cmath>

#include "game/data/TimingOffsets.h"

namespace game {

HitErrorSummary::HitErrorSummary(std::span<const float> errorsMs) : count_(static_cast<int>(errorsMs.size())) {
    double sum = 0.0;
    for (const float error : errorsMs) {
        sum += static_cast<double>(error);
        if (error < 0.0f) ++early_;
        if (error > 0.0f) ++late_;
        ++bins_[static_cast<std::size_t>(BinOf(error))];
    }
    if (count_ > 0) meanMs_ = sum / count_;
}

int HitErrorSummary::tallestBin() const { return *std::max_element(bins_.begin(), bins_.end()); }

int HitErrorSummary::BinOf(float errorMs) {
    // Clamped before the conversion, so an error of any size lands in an edge bin.
    const float bin = std::floor((errorMs + kRangeMs) / kBinMs);
    return static_cast<int>(std::clamp(bin, 0.0f, static_cast<float>(kBins - 1)));
}

float HitErrorSummary::BinCentreMs(int bin) { return -kRangeMs + kBinMs * (static_cast<float>(bin) + 0.5f); }

std::optional<int> HitErrorSummary::SuggestedAudioMs(int currentAudioMs) const {
    if (std::fabs(meanMs_) <= static_cast<double>(kCentredMs)) return std::nullopt;
    // Late hits mean the music is heard later than the clock says: a larger offset judges them earlier.
    constexpr auto kLimit = static_cast<double>(TimingOffsets::kLimitMs);
    const int suggested = static_cast<int>(std::lround(std::clamp(currentAudioMs + meanMs_, -kLimit, kLimit)));
    if (suggested == TimingOffsets::Clamp(currentAudioMs)) return std::nullopt;
    return suggested;
}

}  // namespace game
