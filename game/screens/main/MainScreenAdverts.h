// The advert requests of the song list, the new-song popup and the overlay, through one seam.
#pragma once

#include <functional>
#include <string>

#include "game/ads/AdsCallback.h"

namespace game {

// Both go to the ads manager; a test puts its own network behind them.
class MainScreenAdverts {
public:
    using RewardRequest = std::function<void(AdsCallback, const std::string& placement, const std::string& item)>;
    using InterstitialRequest =
        std::function<void(AdsCallback, const std::string& placement, const std::string& item, bool force)>;

    static RewardRequest DefaultReward();
    static InterstitialRequest DefaultInterstitial();

    static inline RewardRequest showVideoReward = DefaultReward();
    static inline InterstitialRequest showInterstitial = DefaultInterstitial();

    // The reward is granted only for ShowSuccess; every other result is told to the player.
    static void Rewarded(const std::string& placement, const std::string& item, std::function<void()> onReward,
                         std::function<void(AdEvent)> onRefused = nullptr);
};

}  // namespace game
