// The AdMob adapter's answers: nothing is ever ready; failures are recorded as statuses.
#include "game/ads/AdmobHelper.h"

#include "engine/core/Wait.h"

namespace game {

// Answers requests to the backup network without showing an advert. A show call is turned down at
// once through its callback, with ShowNotAvailable when there is no adapter and ShowFailed
// otherwise. Load and show failures are first recorded with AdsManager::SetStatus and then handed
// to AdsBase, which lets the game run again, answers a waiting callback and arranges the next
// load.
void AdmobHelper::Awake() { Register("ADMOB ", AdMediation::ADMOD); }

engine::Routine AdmobHelper::DOInit(bool isDebug, std::function<void()> onInitDone, bool loadOnInitDone) {
    static_cast<void>(isDebug);
    static_cast<void>(onInitDone);
    static_cast<void>(loadOnInitDone);
    co_await engine::Wait::NextFrame();
}

void AdmobHelper::InitInter() {
    if (instance) instance->InterInit();
}

void AdmobHelper::InitReward() {
    if (instance) instance->RewardInit();
}

void AdmobHelper::RewardInit() {
    // Under testForceBackup the published test unit replaces the one from the settings, so a
    // forced backup run does not request the live unit.
    adRewardUnitId = AdsManager::TestForceBackup() ? std::string(kTestRewardedUnitId)
                                                   : AdsManager::Settings().admobAndroidRewaredUnitId;
    AdsManager::Log(TAG + "RewardInit " + adRewardUnitId + " testForceBackup: " +
                    (AdsManager::TestForceBackup() ? "True" : "False"));
}

void AdmobHelper::ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (NoInstance(callback, AdType::Inter)) return;
    // Kept in the statics because the failure handlers below report the placement and item of the
    // latest request.
    interPlacemenetName = placementName;
    interItemName = itemName;
    if (!IsInitInter) instance->InterInit();
    if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
}

void AdmobHelper::ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    static_cast<void>(placementName);
    static_cast<void>(itemName);
    if (NoInstance(callback, AdType::Reward)) return;
    if (callback) callback(AdEvent::ShowFailed, AdType::Reward);
}

AdEvent AdmobHelper::LoadFailure() {
    // The reachability check separates a network with nothing to offer from a device that is
    // offline. Without a reachability probe IsConnected is false, so the answer is LoadNoInternet.
    return AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
}

void AdmobHelper::InterOnLoadFailed(const sdk::AdError* error) {
    StatusAdInter = LoadFailure();
    AdsManager::SetStatus(AdType::Inter, StatusAdInter, interPlacemenetName, interItemName, mediation);
    AdsBase::InterOnLoadFailed(error);
}

void AdmobHelper::RewardOnLoadFailed(const sdk::AdError* error) {
    AdsManager::SetStatus(AdType::Reward, LoadFailure(), rewardPlacementName, rewardItemName, mediation);
    AdsBase::RewardOnLoadFailed(error);
}

void AdmobHelper::InterOnShowFailed(const sdk::AdError* error) {
    AdsManager::SetStatus(AdType::Inter, AdEvent::ShowFailed, interPlacemenetName, interItemName, mediation);
    AdsBase::InterOnShowFailed(error);
}

void AdmobHelper::RewardOnShowFailed(const sdk::AdError* error) {
    AdsManager::SetStatus(AdType::Reward, AdEvent::ShowFailed, rewardPlacementName, rewardItemName, mediation);
    AdsBase::RewardOnShowFailed(error);
}

void AdmobHelper::InitBanner(game::BannerPos pos) {
    if (!instance) return;
    bannerPos = pos;
    // The settings are read only while the unit id is empty, so an id set earlier stays in force.
    // The position is replaced on each call.
    if (bannerAdUnitId.empty()) bannerAdUnitId = AdsManager::Settings().admobAndroidBannerUnitId;
    AdsManager::Log(TAG + "InitBanner " + bannerAdUnitId + " IsNotShowAds: " +
                    (AdsManager::IsNotShowAds() ? "True" : "False"));
}

}  // namespace game
