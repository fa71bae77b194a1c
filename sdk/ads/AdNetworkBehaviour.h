// How one stand-in ad network behaves: fill, latency and the length of its adverts.
#pragma once

#include "sdk/ads/AdFill.h"

namespace sdk {

// Times are real seconds, so adverts run while the game's time scale is 0.
struct AdNetworkBehaviour {
    AdFill fill = AdFill::Fill;
    double initSeconds = 0.5;
    double loadSeconds = 1.0;
    // The advert's count-down: a rewarded advert earns its reward when it reaches 0.
    double advertSeconds = 5.0;
    // When the close button appears; closing a rewarded advert before its end forfeits the reward.
    double closableAfterSeconds = 2.0;
    // Report the reward only after the close, as some real networks do.
    bool rewardAfterClose = false;

    bool operator==(const AdNetworkBehaviour&) const = default;
};

}  // namespace sdk
