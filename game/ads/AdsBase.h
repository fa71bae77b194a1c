// The request state every ad network adapter keeps, and how network callbacks become advert statuses.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ExceptionText.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/AdsCallback.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerPos.h"
#include "sdk/ads/AdError.h"

#include <cstdint>
#include <exception>
#include <string>

namespace game {

// Generic in the concrete adapter, so that each adapter type has its own copy of the static
// members. Error arguments are the network's error records, null when it gave none.
template <class T>
class AdsBase : public engine::Component {
public:
    static constexpr float kRetrySeconds = 15.0f;

    static inline std::string TAG = "[ADS] ";
    static inline std::string interPlacemenetName = "DefaultInterstitial";
    static inline std::string interItemName = "Default";
    static inline bool IsInitInter = false;
    static inline std::int32_t interCountMax = 3;
    static inline std::int32_t interCountTry = 0;
    static inline std::string rewardPlacementName = "DefaultRewardedVideo";
    static inline std::string rewardItemName = "Default";
    static inline bool IsInitReward = false;
    static inline std::int32_t rewardCountMax = 3;
    static inline std::int32_t rewardCountTry = 0;
    static inline T* instance = nullptr;
    static inline game::BannerPos bannerPos = game::BannerPos::BOTTOM;
    static inline bool tryLoadBanner = false;

    AdMediation mediation = AdMediation::NONE;
    AdsCallback onInterShowSuccess;
    AdEvent interEvent = AdEvent::Load;
    AdsCallback onRewardShowSuccess;
    AdEvent rewardEvent = AdEvent::Load;

    virtual void RewardInit() {}
    virtual void RewardLoad() {}
    virtual void RewardOnReady(bool available) { static_cast<void>(available); }
    virtual void RewardOnLoadFailed(const sdk::AdError* error) { OnLoadFailed(AdType::Reward, error); }
    virtual void RewardOnShowFailed(const sdk::AdError* error) {
        static_cast<void>(error);
        rewardEvent = AdEvent::Load;
        ResumeAfterFailure();
        Answer(onRewardShowSuccess, AdEvent::ShowFailed, AdType::Reward);
        RewardLoad();
    }
    virtual void RewardOnClose() { OnClose(AdType::Reward); }
    virtual void RewardOnShowSuscess(const std::string& reward) {
        static_cast<void>(reward);
        OnShowSuccess(AdType::Reward, "RewardOnShowSuscess");
    }
    virtual void InterInit() {}
    virtual void InterLoad() {}
    virtual void InterOnReady() {}
    virtual void InterOnLoadFailed(const sdk::AdError* error) { OnLoadFailed(AdType::Inter, error); }
    virtual void InterOnShowFailed(const sdk::AdError* error) {
        static_cast<void>(error);
        interEvent = AdEvent::Load;
        ResumeAfterFailure();
        Answer(onInterShowSuccess, AdEvent::ShowFailed, AdType::Inter);
        InterLoad();
    }
    virtual void InterOnShowSuscess() { OnShowSuccess(AdType::Inter, "InterOnShowSuscess"); }
    virtual void InterOnClose() { OnClose(AdType::Inter); }

    void InterShow(AdsCallback callback) { ShowStarts(AdType::Inter, std::move(callback)); }
    void RewardShow(AdsCallback callback) { ShowStarts(AdType::Reward, std::move(callback)); }

    // An advert of this adapter covers the screen.
    bool IsShowing() const { return Covers(interEvent) || Covers(rewardEvent); }

protected:
    // From Awake: the adapter's log prefix and network, and it becomes the adapter's instance.
    void Register(const char* tag, AdMediation network) {
        TAG = tag;
        mediation = network;
        instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (engine::TweenManager* tweens = engine::TweenManager::current()) tweens->KillByTarget(this);
        if (instance == this) instance = nullptr;
    }

    // Without an adapter a show request is answered at once as not available; whether it was.
    static bool NoInstance(const AdsCallback& callback, AdType type) {
        if (instance) return false;
        AdsManager::LogError(TAG + "instance NULL");
        if (callback) callback(AdEvent::ShowNotAvailable, type);
        return true;
    }

    // The placement and item of the advert kind, for statuses and analytics.
    static const std::string& PlacementOf(AdType type) {
        return type == AdType::Inter ? interPlacemenetName : rewardPlacementName;
    }
    static const std::string& ItemOf(AdType type) { return type == AdType::Inter ? interItemName : rewardItemName; }

    // Answers a waiting request once.
    static void Answer(AdsCallback& callback, AdEvent result, AdType type) {
        if (const AdsCallback waiting = std::exchange(callback, nullptr)) waiting(result, type);
    }

    // A load or show that failed while another advert of this adapter covers the screen must
    // not start the game under it.
    void ResumeAfterFailure() {
        if (!IsShowing()) AdsManager::PauseApp(false);
    }

    void LogException(const std::string& where) const {
        AdsManager::LogError(TAG + where + " Exception: " + engine::ExceptionText(std::current_exception()));
    }

private:
    static bool Covers(AdEvent event) { return event == AdEvent::ShowStart || event == AdEvent::ShowSuccess; }

    AdsCallback& CallbackOf(AdType type) { return type == AdType::Inter ? onInterShowSuccess : onRewardShowSuccess; }
    AdEvent& EventOf(AdType type) { return type == AdType::Inter ? interEvent : rewardEvent; }
    static std::int32_t& CountTryOf(AdType type) { return type == AdType::Inter ? interCountTry : rewardCountTry; }
    static std::int32_t CountMaxOf(AdType type) { return type == AdType::Inter ? interCountMax : rewardCountMax; }
    void Load(AdType type) { type == AdType::Inter ? InterLoad() : RewardLoad(); }

    void ShowStarts(AdType type, AdsCallback callback) {
        AdsManager::PauseApp(true);
        EventOf(type) = AdEvent::ShowStart;
        CountTryOf(type) = 0;
        CallbackOf(type) = std::move(callback);
        AdsManager::SetStatus(type, AdEvent::ShowStart, PlacementOf(type), ItemOf(type), mediation);
    }

    void OnShowSuccess(AdType type, const std::string& name) {
        try {
            EventOf(type) = AdEvent::ShowSuccess;
            AdsManager::SetStatus(type, AdEvent::ShowSuccess, PlacementOf(type), ItemOf(type), mediation);
            Answer(CallbackOf(type), AdEvent::ShowSuccess, type);
            AdsManager::Log(TAG + name);
        } catch (...) {
            LogException(name);
        }
    }

    // A rewarded advert closed before its reward keeps its callback: a reward reported later
    // still answers it, and the next rewarded show replaces it.
    void OnClose(AdType type) {
        const std::string name = type == AdType::Inter ? "InterOnClose " : "RewardOnClose: ";
        try {
            AdsManager::Log(TAG + name + std::string(ToString(EventOf(type))));
            AdsManager::PauseApp(false);
            if (EventOf(type) == AdEvent::ShowSuccess) Answer(CallbackOf(type), AdEvent::ShowSuccess, type);
            AdsManager::SetStatus(type, AdEvent::Close, PlacementOf(type), ItemOf(type), mediation);
            EventOf(type) = AdEvent::Load;
            Load(type);
        } catch (...) {
            LogException(name);
            Answer(CallbackOf(type), AdEvent::Exception, type);
        }
    }

    void OnLoadFailed(AdType type, const sdk::AdError* error) {
        static_cast<void>(error);
        ResumeAfterFailure();
        Answer(CallbackOf(type), AdEvent::LoadNotAvaiable, type);
        std::int32_t& tries = CountTryOf(type);
        if (tries >= CountMaxOf(type)) return;
        ++tries;
        engine::TweenManager* tweens = engine::TweenManager::current();
        if (!tweens) return AdsManager::LogWarning(TAG + "no tween manager: the load is not retried");
        tweens->DelayedCall(kRetrySeconds, [this, type] { Load(type); }).SetTarget(this);
    }

};

}  // namespace game
