// The AppLovin MAX adapter: it keeps its interface but has no network here, so every show fails at once.
#pragma once

#include "game/ads/AdsBase.h"

#include <string>

namespace game {

class MaxHelper : public AdsBase<MaxHelper> {
public:
    // A build setting; empty in this build.
    static inline std::string bannerId;
    static inline bool BannerIsInit = false;

    static void Init(bool isDebug) { static_cast<void>(isDebug); }
    static bool InterIsReady() { return false; }
    static bool RewardIsReady() { return false; }
    static void ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void InitBanner(game::BannerPos pos);
    static void LoadBanner();
    static void ShowBanner() {}
    static void HideBanner() {}
    static void DestroyBanner();

    void InterOnLoadFailed(const sdk::AdError* error) override;
    void InterOnShowFailed(const sdk::AdError* error) override;
    void RewardOnLoadFailed(const sdk::AdError* error) override;
    void RewardOnShowFailed(const sdk::AdError* error) override;

protected:
    void Awake() override;

private:
    static bool BannerIdMissing();
};

}  // namespace game
