// Paying out the coins a won song earned, with the multiplier the result screen offers.
#pragma once

#include "engine/core/Transform.h"

#include <cstdint>

namespace game {

// The amount is GameStatisticsManager::cashEarn, set at the song's end.
class EarnedCoins {
public:
    // What a claim with `multiplier` pays, for the claim labels. A multiplier below 1 (an
    // authoring slip in the roulette) counts as 1, so the advert claim never pays less than
    // the plain one; negative earnings pay nothing; the product stops at the largest int.
    static std::int32_t Scaled(std::int32_t multiplier);
    // Adds Scaled(multiplier) coins (flying from `fromTrans` when given), then saves the
    // progress at once. The earnings are paid once: they are 0 afterwards, so a second tap
    // or a late advert callback pays nothing. The balance stops just below the amount the
    // player record treats as tampered with, so honest coins never reset it. Returns the
    // coins added; before the progress is loaded nothing is paid and the earnings stay.
    static std::int32_t Claim(std::int32_t multiplier, const engine::Transform* fromTrans = nullptr);
};

}  // namespace game
