// Forgets the advertising state kept for the whole process: the manager's, each adapter's, the
// in-scene advert helper's, the stand-in networks' settings, on top of the data's state.
#pragma once

#include "game/ads/AdOpen.h"
#include "game/ads/AdmobHelper.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdvertyHelper.h"
#include "game/ads/IronHelper.h"
#include "game/ads/MaxHelper.h"
#include "game/ads/SongPromotion.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "tests/game/support/DataState.h"

namespace testing_support {

// Puts the advertising state that outlives a single test back to fixed starting values, so one
// test's adverts cannot influence the next. The template resets the static fields inherited from
// game::AdsBase<Adapter>; each adapter has its own copy of them, so each needs its own call. The
// main function first runs ForgetDataState, which also resets the UI, flow and core state beneath
// it, then restores the manager, the adapters and the remaining helpers. Its plain void() form
// lets ForgottenState run it both before and after a test.
template <class Adapter>
void ForgetAdapterState() {
    using Base = game::AdsBase<Adapter>;
    Base::TAG = "[ADS] ";
    Base::interPlacemenetName = "DefaultInterstitial";
    Base::interItemName = "Default";
    Base::IsInitInter = false;
    Base::interCountMax = 3;
    Base::interCountTry = 0;
    Base::rewardPlacementName = "DefaultRewardedVideo";
    Base::rewardItemName = "Default";
    Base::IsInitReward = false;
    Base::rewardCountMax = 3;
    Base::rewardCountTry = 0;
}

inline void ForgetAdsState() {
    ForgetDataState();
    using game::AdsManager;
    AdsManager::IsInit = false;
    AdsManager::isInitialising = false;
    AdsManager::adsSettings.reset();
    AdsManager::userData = {};
    AdsManager::gameConfig = AdsManager::FallbackConfig();
    // Set before time zero, so the gap since the last advert already equals kStartPacingSeconds
    // when the clock reads 0: 0 - (-k) = k.
    AdsManager::lastTimeShowAd = -AdsManager::kStartPacingSeconds;
    AdsManager::totalSuccess = 0;
    AdsManager::totalInterSuccess = 0;
    AdsManager::totalRewardSuccess = 0;
    AdsManager::interToReward = false;
    AdsManager::rewardToInter = false;
    AdsManager::isTimeToShowAds = true;
    AdsManager::isTimeToShowAdOpen = true;
    AdsManager::LastAdEvent = game::AdEvent::Load;
    AdsManager::LastAdType = game::AdType::Inter;
    AdsManager::LastMediation = game::AdMediation::NONE;
    // Subscribers may capture objects of the finished test, so they are dropped rather than left
    // to be called by the next one.
    AdsManager::OnStateChanged.Clear();
    AdsManager::AdsBannerAreaList.clear();
    AdsManager::isCheckingLostConnection = false;
    AdsManager::IsDebug = false;
    AdsManager::isPausedByAd = false;
    AdsManager::isInBackground = false;
    AdsManager::pauseSong = nullptr;
    AdsManager::reachability = &engine::Reachability::Current;

    // Only the shared base fields are covered by these calls; what an adapter declares for itself
    // is reset line by line below, so a new field there needs its own line.
    ForgetAdapterState<game::IronHelper>();
    ForgetAdapterState<game::MaxHelper>();
    ForgetAdapterState<game::AdmobHelper>();
    game::IronHelper::appKey = "UnSupport";
    // Starts true here but false for MaxHelper, so this flag cannot move into the shared template.
    game::IronHelper::BannerIsInit = true;
    game::IronHelper::bannerPos = game::BannerPos::BOTTOM;
    game::IronHelper::tryLoadBanner = false;
    game::MaxHelper::bannerId.clear();
    game::MaxHelper::BannerIsInit = false;
    game::MaxHelper::bannerPos = game::BannerPos::BOTTOM;
    game::MaxHelper::tryLoadBanner = false;
    game::AdmobHelper::appKey = "UnSupport";
    game::AdmobHelper::IsInit = false;
    game::AdmobHelper::StatusAdInter = game::AdEvent::Offer;
    game::AdmobHelper::bannerAdUnitId.clear();
    game::AdmobHelper::bannerPos = game::BannerPos::BOTTOM;
    game::AdmobHelper::tryLoadBanner = false;
    game::AdOpen::adUnitId.clear();
    game::AdOpen::placementName = "app_open";
    game::AdOpen::instance = nullptr;
    game::AdOpen::IsInit = false;
    game::AdOpen::LastTimeLoaded.reset();
    game::AdOpen::Status = game::AdEvent::Offer;
    game::SongPromotion::nextIndex = 0;
    game::AdvertyHelper::IsHideAdInGame = false;
    game::AdvertyHelper::OnHideAdInGameChanged.Clear();
    game::AdvertyHelper::apiKey.clear();
    game::AdvertyHelper::gameCamera.Reset();
    game::AdvertyHelper::IsInit = false;
    game::AdvertyHelper::instance = nullptr;
    sdk::AdNetworkSettings::Install(std::nullopt);
}

}  // namespace testing_support
