// The ironSource adapter's wiring of its network's events and its show requests.
#include "game/ads/IronHelper.h"

#include "engine/core/AsciiCase.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/SongPromotion.h"

namespace game {

void IronHelper::Awake() {
    Register("IRON ", AdMediation::IRON);
    // The events belong to this component's network, so they are wired afresh.
    IsInitInter = false;
    IsInitReward = false;
    // A new network object starts without this adapter's handlers, which is why both flags must be
    // false by now: InterInit and RewardInit skip the wiring while their flag is true.
    service_ = std::make_unique<sdk::StandInAdNetwork>(std::string(kNetworkName));
    service_->promotion = &SongPromotion::Next;
    service_->bannerShare = &AdsManager::BannerShare;
}

void IronHelper::OnDestroy() {
    // The base class finishes while the network object still exists; releasing the object
    // afterwards also drops the handlers it holds, several of which captured this component.
    AdsBase::OnDestroy();
    service_.reset();
}

sdk::StandInAdNetwork* IronHelper::Service() { return instance ? instance->service_.get() : nullptr; }

// Prepares the network and starts it; the advert loads begin later, in the completion handler. A
// standard exception thrown on the way is logged and sent as an analytics event instead of
// reaching the caller.
void IronHelper::Init(bool isDebug) {
    if (!instance) return AdsManager::LogError(TAG + "instance NULL");
    IronHelper& self = *instance;
    sdk::StandInAdNetwork& service = *self.service_;
    try {
        const AdsSettings& settings = AdsManager::Settings();
        appKey = TrimmedId(settings.ironAndroidAppKey);
        // Both kinds take the same authored limit, but each keeps its own count of tries.
        interCountMax = settings.autoRetryMax;
        rewardCountMax = settings.autoRetryMax;
        if (isDebug) {
            service.ValidateIntegration();
            service.SetAdaptersDebug(true);
        }
        service.ShouldTrackNetworkState(true);
        // One test decides both whether the network is asked for banners and whether the
        // completion handler sets one up. With useBanner at MAX, for example, only rewarded
        // adverts and interstitials are requested here.
        const bool withBanner = settings.useBanner == AdMediation::IRON;
        // Set before service.Init is called, so that the handler is in place however early the
        // network reports completion. It holds a copy of withBanner, since the local is gone once
        // Init returns.
        service.onInitializationCompleted = [&self, withBanner] {
            self.InterInit();
            self.RewardInit();
            if (withBanner) InitBanner(AdsManager::BannerPos());
            AdsManager::Log(TAG + "Init: " + appKey + " - deviceUniqueIdentifier: " + self.service_->advertiserId());
        };
        service.onImpression = [](const sdk::ImpressionData& impression) {
            AdsManager::LogImpressionData(AdMediation::IRON, &impression, "");
        };
        std::vector<std::string> kinds{"rewardedvideo", "interstitial"};
        if (withBanner) kinds.emplace_back("banner");
        service.Init(appKey, kinds);
    } catch (const std::exception& error) {
        AdsManager::LogError(TAG + "Init: " + error.what());
        AdsManager::LogEvent("ad_init_exception", std::vector<AnalyticsParameter>{
                                                      {"errorDescription", std::string(error.what())},
                                                      {"mediation", std::string(ToString(self.mediation))}});
    }
}

bool IronHelper::InterIsReady() { return instance && instance->service_->IsReady(Kind::Interstitial); }

bool IronHelper::RewardIsReady() { return instance && instance->service_->IsReady(Kind::Rewarded); }

void IronHelper::InterInit() {
    // The events are wired on the first call only, while the load below is requested on every
    // call. Both the completion handler in Init and ShowInterstitial can come through here,
    // whichever is first.
    if (!IsInitInter) {
        sdk::AdKindEvents& events = service_->interstitial;
        events.ready = [this] {
            // The try count and status are brought up to date before the analytics event goes out.
            InterOnReady();
            OnAdEvent(AdType::Inter, "ready");
        };
        events.loadFailed = [this](const sdk::AdError& error) { InterOnLoadFailed(&error); };
        events.showSucceeded = [this] { InterOnShowSuscess(); };
        events.showFailed = [this](const sdk::AdError& error) { InterOnShowFailed(&error); };
        events.closed = [this] { InterOnClose(); };
        events.opened = [this] { OnAdEvent(AdType::Inter, "open"); };
        IsInitInter = true;
        AdsManager::Log(TAG + "InitInterstitial " + appKey);
    }
    InterLoad();
}

void IronHelper::RewardInit() {
    if (!IsInitReward) {
        sdk::AdKindEvents& events = service_->rewarded;
        // Rewarded adverts report readiness as a flag that can also turn false. Both values go to
        // RewardOnReady, but only true is logged as a "ready" event.
        events.availabilityChanged = [this](bool available) {
            RewardOnReady(available);
            if (available) OnAdEvent(AdType::Reward, "ready");
        };
        events.loadFailed = [this](const sdk::AdError& error) { RewardOnLoadFailed(&error); };
        // The success of a rewarded advert is taken from the network's reward event, not from the
        // advert opening or closing.
        events.rewarded = [this](const std::string& placement) { RewardOnShowSuscess(placement); };
        events.showFailed = [this](const sdk::AdError& error) { RewardOnShowFailed(&error); };
        events.closed = [this] { RewardOnClose(); };
        events.opened = [this] { OnAdEvent(AdType::Reward, "open"); };
        service_->Load(Kind::Rewarded);
        IsInitReward = true;
        AdsManager::Log(TAG + "InitVideoRewarded " + appKey);
    }
    RewardLoad();
}

void IronHelper::InterLoad() {
    // An advert that is already loaded is kept: no new request is made and the reported status
    // stays as it was.
    if (service_->IsReady(Kind::Interstitial)) return;
    AdsManager::SetStatus(AdType::Inter, AdEvent::Load, interPlacemenetName, interItemName, mediation);
    service_->Load(Kind::Interstitial);
}

void IronHelper::RewardLoad() {
    if (service_->IsReady(Kind::Rewarded)) return;
    AdsManager::SetStatus(AdType::Reward, AdEvent::Load, rewardPlacementName, rewardItemName, mediation);
    service_->Load(Kind::Rewarded);
}

void IronHelper::InterOnReady() {
    AdsManager::SetStatus(AdType::Inter, AdEvent::LoadAvaiable, interPlacemenetName, interItemName, mediation);
    // A successful load ends the run of failures, so the next run counts from zero towards
    // interCountMax.
    interCountTry = 0;
}

void IronHelper::RewardOnReady(bool available) {
    rewardCountTry = 0;
    AdsManager::Log(TAG + " RewardOnReady " + (available ? "True" : "False"));
}

void IronHelper::OnAdEvent(AdType type, const std::string& eventName) {
    try {
        std::vector<AnalyticsParameter> params = AdsManager::ParamsBase(rewardPlacementName, rewardItemName, mediation);
        params.push_back({"ad_network", service_->name()});
        // The whole name is lowercased after it is joined, so the casing of the type's text does
        // not matter: a type written "Inter" with "open" gives "ad_inter_open".
        AdsManager::LogEvent(engine::ToLowerAscii("ad_" + std::string(ToString(type)) + "_" + eventName), params);
    } catch (...) {
        LogException("OnAdEvent");
    }
}

std::vector<AnalyticsParameter> IronHelper::ErrorParams(const sdk::AdError* error) const {
    std::vector<AnalyticsParameter> params = AdsManager::ParamsBase(interPlacemenetName, interItemName, mediation);
    // The error is null when a show request ended in an exception rather than a network error; the
    // list then carries the base parameters alone.
    if (error) {
        params.push_back({"errorCode", std::to_string(error->code)});
        params.push_back({"errorDescription", error->description});
        params.push_back({"error", error->ToString()});
    }
    return params;
}

void IronHelper::InterOnLoadFailed(const sdk::AdError* error) {
    // Logged ahead of the base handler, so the text shows the try count as it stood when the
    // failure arrived.
    if (error)
        AdsManager::LogError(TAG + "InterOnLoadFailed Error: " + std::to_string(error->code) + " " + error->description +
                             " re-trying in 15 seconds " + std::to_string(interCountTry) + "/" +
                             std::to_string(interCountMax));
    AdsManager::LogEvent(AdType::Inter, AdEvent::LoadNotAvaiable, ErrorParams(error));
    AdsBase::InterOnLoadFailed(error);
}

void IronHelper::RewardOnLoadFailed(const sdk::AdError* error) {
    AdsBase::RewardOnLoadFailed(error);
    if (error)
        AdsManager::LogError(TAG + "RewardOnLoadFailed Error: " + std::to_string(error->code) + " " + error->description +
                             " re-trying in 15 seconds " + std::to_string(interCountTry) + "/" +
                             std::to_string(interCountMax));
    AdsManager::LogEvent(AdType::Reward, AdEvent::LoadNotAvaiable, ErrorParams(error));
}

void IronHelper::InterOnShowFailed(const sdk::AdError* error) {
    if (error) AdsManager::LogError(TAG + "InterOnShowFailed Error: " + error->ToString());
    AdsManager::LogEvent("ad_intershow_error", ErrorParams(error));
    AdsBase::InterOnShowFailed(error);
}

// Unlike the other failure handlers here, this one does not call the base version; it does the
// whole sequence itself: reset the state, answer the caller, log, resume and load the next advert.
void IronHelper::RewardOnShowFailed(const sdk::AdError* error) {
    if (error) AdsManager::LogError(TAG + "RewardOnShowFailed Error: " + error->ToString());
    // The state goes back to Load before the answer is given, so code that runs in response does
    // not find the failed show still recorded.
    rewardEvent = AdEvent::Load;
    // Only the no-internet code gets its own answer. Any other code, and a null error from the
    // catch in ShowRewarded, gives ShowFailed. The analytics event below is ShowFailed in either
    // case.
    const AdEvent result = error && error->code == sdk::AdError::kNoInternet ? AdEvent::ShowNoInternet : AdEvent::ShowFailed;
    Answer(onRewardShowSuccess, result, AdType::Reward);
    AdsManager::LogEvent(AdType::Reward, AdEvent::ShowFailed, ErrorParams(error));
    ResumeAfterFailure();
    RewardLoad();
}

// When an advert is ready, the callback is handed over and the outcome comes later through the
// network's events. When none is ready, the caller is answered before this returns and a load is
// started for the next request.
void IronHelper::ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (NoInstance(callback, AdType::Inter)) return;
    IronHelper& self = *instance;
    try {
        // Stored before InterInit, because the load it starts reports its status under these
        // names.
        interPlacemenetName = placementName;
        interItemName = itemName;
        if (!IsInitInter) self.InterInit();
        if (InterIsReady()) {
            AdsManager::Log(TAG + "ShowInterstitial -> Ready");
            // The callback is handed over before Show, so it is already in place if the network
            // reports an event during that call. It has been moved from by then and must not be
            // used again on this path.
            self.InterShow(std::move(callback));
            self.service_->Show(Kind::Interstitial, interPlacemenetName);
            return;
        }
        const bool online = AdsManager::IsConnected();
        // The connection is checked only to choose the reason given: offline answers
        // ShowNoInternet, online without a loaded advert answers ShowNotAvailable.
        const AdEvent result = online ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
        AdsManager::LogError(TAG + (online ? "ShowInterstitial -> NotAvailable" : "ShowInterstitial -> NotInternet"));
        AdsManager::SetStatus(AdType::Inter, result, interPlacemenetName, interItemName, self.mediation);
        if (callback) callback(result, AdType::Inter);
        // A show request starts the tries afresh: a count that had reached 3 of 3 returns to 0
        // before the new load.
        interCountTry = 0;
        self.InterLoad();
    } catch (...) {
        self.LogException("ShowInterstitial");
        // A null error marks a failure that did not come from the network. The local callback may
        // already have been moved from, so it is not called here.
        self.InterOnShowFailed(nullptr);
    }
}

void IronHelper::ShowRewarded(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (NoInstance(callback, AdType::Reward)) return;
    IronHelper& self = *instance;
    try {
        if (!IsInitReward) self.RewardInit();
        rewardPlacementName = placementName;
        rewardItemName = itemName;
        if (RewardIsReady()) {
            AdsManager::Log(TAG + "ShowRewarded -> Ready");
            // As with interstitials, the callback is stored first, since the reward and close
            // events may follow at any time after Show.
            self.RewardShow(std::move(callback));
            self.service_->Show(Kind::Rewarded, rewardPlacementName);
            return;
        }
        const bool online = AdsManager::IsConnected();
        const AdEvent result = online ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
        AdsManager::LogError(TAG + (online ? "ShowRewarded -> NotAvailable" : "ShowRewarded -> NotInternet"));
        AdsManager::SetStatus(AdType::Reward, result, rewardPlacementName, rewardItemName, self.mediation);
        if (callback) callback(result, AdType::Reward);
        rewardCountTry = 0;
        self.RewardLoad();
    } catch (...) {
        self.LogException("ShowRewarded");
        self.RewardOnShowFailed(nullptr);
    }
}

void IronHelper::InitBanner(game::BannerPos pos) {
    if (!instance) return;
    const bool adFree = AdsManager::IsNotShowAds();
    AdsManager::Log(TAG + "InitBanner " + appKey + " IsNotShowAds: " + (adFree ? "True" : "False"));
    // For a player without adverts this leaves before the handlers are set and before anything is
    // loaded.
    if (adFree) return;
    // Kept in a static because LoadBanner takes no argument and runs again after a failed load,
    // when it needs the same edge.
    bannerPos = pos;
    sdk::StandInAdNetwork& service = *instance->service_;
    // The handlers capture the present instance by value, so they do not look at the static
    // pointer when they run. They are set before LoadBanner so that its result is not missed.
    service.onBannerLoaded = [self = instance] { self->OnBannerAdLoadedEvent(); };
    service.onBannerLoadFailed = [self = instance](const sdk::AdError& error) { self->OnBannerAdLoadFailedEvent(error); };
    BannerIsInit = true;
    LoadBanner();
}

void IronHelper::LoadBanner() {
    if (!instance) return;
    try {
        AdsManager::SetStatus(AdType::Banner, AdEvent::Load, "default", "default", instance->mediation);
        // Only BOTTOM and TOP lead to a request; with NONE neither test matches and the network is
        // not called.
        if (bannerPos == game::BannerPos::BOTTOM) instance->service_->LoadBanner(sdk::StandInAdNetwork::BannerEdge::Bottom);
        if (bannerPos == game::BannerPos::TOP) instance->service_->LoadBanner(sdk::StandInAdNetwork::BannerEdge::Top);
    } catch (...) {
        instance->LogException("LoadBanner");
    }
}

void IronHelper::OnBannerAdLoadedEvent() {
    // A loaded banner goes on screen from here, without waiting for a call to ShowBanner.
    service_->DisplayBanner();
    AdsManager::SetStatus(AdType::Banner, AdEvent::ShowSuccess, "default", "default", mediation);
}

void IronHelper::OnBannerAdLoadFailedEvent(const sdk::AdError& error) {
    static_cast<void>(error);
    AdsManager::SetStatus(AdType::Banner, AdEvent::LoadNotAvaiable, "default", "default", mediation);
    // Allows a single retry: the first failure sets the flag and loads again, the second finds it
    // set and stops. The flag is set before LoadBanner, so a failure reported during that call
    // cannot start another round.
    if (tryLoadBanner) return;
    tryLoadBanner = true;
    LoadBanner();
}

void IronHelper::ShowBanner() {
    if (instance) instance->service_->DisplayBanner();
}

void IronHelper::HideBanner() {
    if (instance) instance->service_->HideBanner();
}

void IronHelper::DestroyBanner() {
    if (!instance || !BannerIsInit) return;
    // The handlers go first, so a load that finishes late cannot display the banner again through
    // OnBannerAdLoadedEvent. After this, InitBanner has to run before a loaded banner is shown by
    // itself again.
    instance->service_->onBannerLoaded = nullptr;
    instance->service_->onBannerLoadFailed = nullptr;
    instance->service_->DestroyBanner();
}

void IronHelper::SetPause(bool paused) {
    if (instance) instance->service_->SetPaused(paused);
}

}  // namespace game
