// The game flow's advertising requests served by the ads manager.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/flow/AdvertGateway.h"

namespace game {

// Installed as AdvertGateway::instance by the main scene, after AdsManager::Create.
class AdsAdvertGateway : public AdvertGateway {
public:
    engine::Routine Initialize() override;
    // Not forced: pacing and the ad-free rules apply.
    void ShowInterstitial(const std::string& placement, Done onDone) override;
    engine::Routine ShowAppOpen() override;
};

}  // namespace game
