// The ironSource adapter: the one network that delivers interstitials, rewarded adverts and banners.
#pragma once

#include "game/ads/AdsBase.h"
#include "sdk/ads/StandInAdNetwork.h"

#include <memory>
#include <string>

namespace game {

// Talks to its network through the stand-in SDK it owns (named kNetworkName), whose callbacks
// arrive on the main thread.
class IronHelper : public AdsBase<IronHelper> {
public:
    static constexpr std::string_view kNetworkName = "ironSource";

    static inline std::string appKey = "UnSupport";
    static inline bool BannerIsInit = true;

    static void Init(bool isDebug);
    static bool InterIsReady();
    static bool RewardIsReady();
    static void ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void InitBanner(game::BannerPos pos);
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    // Tells the network that the application is paused or resumed.
    static void SetPause(bool paused);

    // The stand-in SDK, for the scenes and tests; null without an instance.
    static sdk::StandInAdNetwork* Service();

    void InterInit() override;
    void InterLoad() override;
    void InterOnReady() override;
    void InterOnLoadFailed(const sdk::AdError* error) override;
    void InterOnShowFailed(const sdk::AdError* error) override;
    void RewardInit() override;
    void RewardLoad() override;
    void RewardOnReady(bool available) override;
    void RewardOnLoadFailed(const sdk::AdError* error) override;
    void RewardOnShowFailed(const sdk::AdError* error) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Kind = sdk::StandInAdNetwork::Kind;

    void OnAdEvent(AdType type, const std::string& eventName);
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent(const sdk::AdError& error);
    // The interstitial's parameters with the error's fields.
    std::vector<AnalyticsParameter> ErrorParams(const sdk::AdError* error) const;

    std::unique_ptr<sdk::StandInAdNetwork> service_;
};

}  // namespace game
