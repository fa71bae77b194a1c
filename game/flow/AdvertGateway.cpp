// Forwarding of advert requests to the installed ads manager.
#include "game/flow/AdvertGateway.h"

namespace game {

std::shared_ptr<AdvertGateway> AdvertGateway::instance;

engine::Routine AdvertGateway::DoInitialize() {
    // Held for the whole routine, so a gateway replaced meanwhile stays alive.
    if (const std::shared_ptr<AdvertGateway> ads = instance) co_await ads->Initialize();
}

void AdvertGateway::ShowInterstitialAd(const std::string& placement, Done onDone) {
    if (instance) instance->ShowInterstitial(placement, std::move(onDone));
}

engine::Routine AdvertGateway::DoShowAppOpen() {
    if (const std::shared_ptr<AdvertGateway> ads = instance) co_await ads->ShowAppOpen();
}

}  // namespace game
