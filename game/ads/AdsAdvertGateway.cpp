// Forwarding of the flow's advert requests to AdsManager, outcomes told by their event names.
#include "game/ads/AdsAdvertGateway.h"

#include <utility>

#include "game/ads/AdsManager.h"

namespace game {

engine::Routine AdsAdvertGateway::Initialize() { co_await AdsManager::DOInit(); }

void AdsAdvertGateway::ShowInterstitial(const std::string& placement, Done onDone) {
    AdsManager::ShowInterstitial(
        [done = std::move(onDone)](AdEvent result, AdType) {
            if (done) done(std::string(ToString(result)));
        },
        placement, "default", false);
}

engine::Routine AdsAdvertGateway::ShowAppOpen() { co_await AdsManager::ShowAdOpen(); }

}  // namespace game
