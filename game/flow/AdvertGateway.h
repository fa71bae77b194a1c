// What the game flow asks of advertising; the ads manager plugs in behind it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace game {

// With none installed there are no adverts: initialising and the app-open advert end at
// once, and an interstitial is never shown (nor reported).
class AdvertGateway {
public:
    // The advert's outcome by its event name ("ShowSuccess", "ShowFailed", ...).
    using Done = std::function<void(const std::string& eventName)>;

    virtual ~AdvertGateway() = default;

    virtual engine::Routine Initialize() = 0;
    virtual void ShowInterstitial(const std::string& placement, Done onDone) = 0;
    // Ends once the app-open advert has closed or was not shown.
    virtual engine::Routine ShowAppOpen() = 0;

    static std::shared_ptr<AdvertGateway> instance;

    static engine::Routine DoInitialize();
    static void ShowInterstitialAd(const std::string& placement, Done onDone);
    static engine::Routine DoShowAppOpen();
};

}  // namespace game
