// The Google AdMob adapter: the backup network, with no delivery here; every show fails at once.
#pragma once

#include "engine/core/Routine.h"
#include "game/ads/AdsBase.h"

#include <functional>
#include <string>

namespace game {

class AdmobHelper : public AdsBase<AdmobHelper> {
public:
    // The network's published test unit for rewarded adverts, used with testForceBackup.
    static constexpr std::string_view kTestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

    static inline std::string appKey = "UnSupport";
    static inline bool IsInit = false;
    static inline AdEvent StatusAdInter = AdEvent::Offer;
    static inline std::string bannerAdUnitId;

    std::string adRewardUnitId;
    std::string adInterUnitId;

    // Waits one frame; its arguments are not used in this system.
    static engine::Routine DOInit(bool isDebug, std::function<void()> onInitDone, bool loadOnInitDone);
    static bool InterIsReady() { return false; }
    static bool RewardIsReady() { return false; }
    // Completions of the backup start.
    static void InitInter();
    static void InitReward();
    static void ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void InitBanner(game::BannerPos pos);

    void RewardInit() override;
    void InterOnLoadFailed(const sdk::AdError* error) override;
    void InterOnShowFailed(const sdk::AdError* error) override;
    void RewardOnLoadFailed(const sdk::AdError* error) override;
    void RewardOnShowFailed(const sdk::AdError* error) override;

protected:
    void Awake() override;

private:
    static AdEvent LoadFailure();
};

}  // namespace game
