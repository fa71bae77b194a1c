// Advert requests through the ads manager.
#include "game/screens/main/MainScreenAdverts.h"

#include "game/ads/AdsManager.h"

namespace game {

// The returned function reaches AdsManager only when it is called, so filling the static
// showVideoReward field with it at program start does not touch the ads manager.
MainScreenAdverts::RewardRequest MainScreenAdverts::DefaultReward() {
    return [](AdsCallback callback, const std::string& placement, const std::string& item) {
        AdsManager::ShowVideoReward(std::move(callback), placement, item);
    };
}

MainScreenAdverts::InterstitialRequest MainScreenAdverts::DefaultInterstitial() {
    return [](AdsCallback callback, const std::string& placement, const std::string& item, bool force) {
        AdsManager::ShowInterstitial(std::move(callback), placement, item, force);
    };
}

// Goes through the replaceable showVideoReward field, not straight to AdsManager. Both handlers
// are moved into the callback, so they live as long as the request does; either may be empty and
// is then skipped.
void MainScreenAdverts::Rewarded(const std::string& placement, const std::string& item, std::function<void()> onReward,
                                 std::function<void(AdEvent)> onRefused) {
    showVideoReward(
        [onReward = std::move(onReward), onRefused = std::move(onRefused)](AdEvent result, AdType) {
            if (result == AdEvent::ShowSuccess) {
                if (onReward) onReward();
                return;
            }
            // The notice is raised before onRefused runs, so the caller's handler need not tell
            // the player itself.
            AdsManager::ShowNotice(result);
            if (onRefused) onRefused(result);
        },
        placement, item);
}

}  // namespace game
