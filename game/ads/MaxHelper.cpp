// The MAX adapter's answers: nothing is ever ready, every request fails at once.
#include "game/ads/MaxHelper.h"

namespace game {

// Answers each show request at once with ShowFailed through the caller's callback. The show calls
// are static but work on a shared instance, and NoInstance ends them early when there is none. The
// failure handlers log an event first and then pass the error on to AdsBase. The banner calls go
// no further than checking the id, keeping a position and logging.
void MaxHelper::Awake() { Register("MAX ", AdMediation::MAX); }

void MaxHelper::ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (NoInstance(callback, AdType::Inter)) return;
    try {
        if (!IsInitInter) instance->InterInit();
        // Set before the callback runs: if the callback throws, InterOnShowFailed in the catch
        // block logs these names. If InterInit throws, the names of the previous request are still
        // in place.
        interPlacemenetName = placementName;
        interItemName = itemName;
        if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
    } catch (...) {
        instance->LogException("ShowInterstitial");
        instance->InterOnShowFailed(nullptr);
    }
}

void MaxHelper::ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (NoInstance(callback, AdType::Reward)) return;
    try {
        if (!IsInitReward) instance->RewardInit();
        rewardPlacementName = placementName;
        rewardItemName = itemName;
        // The plain failure goes to the callback alone; in this method RewardOnShowFailed is
        // reached through the catch block.
        if (callback) callback(AdEvent::ShowFailed, AdType::Reward);
    } catch (...) {
        instance->LogException("ShowRewarded");
        instance->RewardOnShowFailed(nullptr);
    }
}

void MaxHelper::InterOnLoadFailed(const sdk::AdError* error) {
    AdsManager::LogEvent(AdType::Inter, AdEvent::LoadNotAvaiable,
                         AdsManager::ParamsBase(interPlacemenetName, interItemName, mediation));
    AdsBase::InterOnLoadFailed(error);
}

void MaxHelper::RewardOnLoadFailed(const sdk::AdError* error) {
    AdsManager::LogEvent(AdType::Reward, AdEvent::LoadNotAvaiable,
                         AdsManager::ParamsBase(interPlacemenetName, interItemName, mediation));
    AdsBase::RewardOnLoadFailed(error);
}

void MaxHelper::InterOnShowFailed(const sdk::AdError* error) {
    AdsManager::LogEvent("ad_intershow_error", AdsManager::ParamsBase(interPlacemenetName, interItemName, mediation));
    AdsBase::InterOnShowFailed(error);
}

void MaxHelper::RewardOnShowFailed(const sdk::AdError* error) {
    AdsManager::LogEvent(AdType::Reward, AdEvent::ShowFailed,
                         AdsManager::ParamsBase(interPlacemenetName, interItemName, mediation));
    AdsBase::RewardOnShowFailed(error);
}

// True tells the caller to stop. Each call with an empty id logs the error again.
bool MaxHelper::BannerIdMissing() {
    if (!bannerId.empty()) return false;
    AdsManager::LogError(TAG + "Banner Id is NULL or EMPTY");
    return true;
}

void MaxHelper::InitBanner(game::BannerPos pos) {
    if (BannerIdMissing()) return;
    bannerPos = pos;
    AdsManager::Log(TAG + "InitBanner " + bannerId + " IsNotShowAds: " + (AdsManager::IsNotShowAds() ? "True" : "False"));
}

// Called for its log entry alone; the result is dropped.
void MaxHelper::LoadBanner() { BannerIdMissing(); }

void MaxHelper::DestroyBanner() { BannerIdMissing(); }

}  // namespace game
