// The callbacks a stand-in network makes for one kind of full-screen advert.
#pragma once

#include "sdk/ads/AdError.h"

#include <functional>
#include <string>

namespace sdk {

// Interstitials report `ready` and `showSucceeded`; rewarded adverts report
// `availabilityChanged` and `rewarded`. Empty callbacks are skipped.
struct AdKindEvents {
    std::function<void()> ready;
    std::function<void(bool available)> availabilityChanged;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> opened;
    std::function<void()> showSucceeded;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(const AdError&)> showFailed;
    std::function<void()> closed;
};

}  // namespace sdk
