// The app-open advert's load, expiry, retries and show, reported to the ads manager.
#include "game/ads/AdOpen.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/AdType.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/SongPromotion.h"
#include "game/core/KeepFirstInstance.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// snprintf cuts the result to 31 characters plus the terminator. The format must take exactly one
// double: 1.234 with "%.2f" gives "1.23".
std::string Fixed(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdOpen::Awake() {
    if (!KeepFirstInstance(instance, *this)) return;
    DontDestroyOnLoad(gameObject());
    service_->promotion = &SongPromotion::Next;
}

void AdOpen::OnDestroy() {
    // A duplicate that Awake turned away must not tear down the advert of the instance in use.
    if (instance != this) return;
    // Has to come before instance is cleared, because DestroyAd reaches the advert through
    // instance and returns at once when that is null.
    DestroyAd();
    instance = nullptr;
}

// Says only that an advert is held, not how old it is; ShowOpenAdIfAvailable checks the age.
bool AdOpen::IsReady() { return instance && instance->advert_; }

sdk::StandInMobileAds* AdOpen::Service() { return instance ? instance->service_.get() : nullptr; }

sdk::AppOpenAd* AdOpen::Advert() { return instance ? instance->advert_.get() : nullptr; }

void AdOpen::Record(AdEvent event) { AdsManager::SetStatus(AdType::AppOpen, event, placementName, placementName, AdMediation::APPOPEN); }

// Debug runs and forced backup get the test unit, whatever the settings hold.
std::string AdOpen::ChosenUnitId() {
    if (AdsManager::TestForceBackup() || AdsManager::IsDebug) return std::string(kTestUnitId);
    return TrimmedId(AdsManager::Settings().openAnroidUnitId);
}

// Starts the service, then waits frame by frame until OnInitialised sets IsInit, a failure is
// noted, the instance goes away or the limit is reached. Running out of time cancels nothing: a
// late callback still loads an advert and sets IsInit.
engine::Routine AdOpen::DOInit() {
    AdsManager::CheckInstance();
    if (!instance) throw std::logic_error(std::string(TAG) + "AdOpen object is missing from the scene");
    AdOpen& self = *instance;
    self.initFailed_ = false;
    try {
        // The configuration is handed over before Initialize, and only when a test device is named
        // as well.
        if (AdsManager::TestForceBackup() && !AdsManager::TestDeviceId().empty())
            self.service_->SetRequestConfiguration({.tagForChildDirectedTreatment = true,
                                                    .testDeviceIds = {"SIMULATOR", AdsManager::TestDeviceId()}});
        self.service_->Initialize([](const std::string& status) {
            // Looks instance up when called, as the object may have been destroyed while the
            // service was starting.
            if (instance) instance->OnInitialised(status);
        });
    } catch (const std::exception& error) {
        self.initFailed_ = true;
        AdsManager::LogError(std::string(TAG) + "Initialize: " + error.what());
        // Logging the failure may throw too. Its own catch keeps that from leaving the routine;
        // the loop below then ends at once because initFailed_ is set.
        try {
            AdsManager::LogEvent("ad_init_exception", std::vector<AnalyticsParameter>{{"errorDescription", std::string(error.what())},
                                                                                      {"mediation", std::string(TAG)}});
        } catch (const std::exception& logError) {
            AdsManager::LogError(std::string(TAG) + "Log Firebase: " + logError.what());
        }
    }
    double waited = 0.0;
    // instance is read again after each wait instead of using self, which would dangle if the
    // object were destroyed between frames.
    while (!IsInit && instance && !instance->initFailed_ && waited < kInitLimitSeconds) {
        co_await engine::Wait::NextFrame();
        waited += engine::Time::deltaTime();
    }
}

void AdOpen::OnInitialised(const std::string& status) {
    try {
        AdsManager::Log(std::string(TAG) + "Initialize: DONE " + status);
        // The id must be set before Load, which gives up on an empty one.
        adUnitId = ChosenUnitId();
        AdsManager::Log(std::string(TAG) + "AppOpenLoad: " + adUnitId + " TestForceBackup: " + Bool(AdsManager::TestForceBackup()));
        Load();
        IsInit = true;
    } catch (const std::exception& error) {
        initFailed_ = true;
        AdsManager::LogError(std::string(TAG) + "Initialize: " + error.what());
    }
}

// Asks for one advert, unless one is already held, no unit id is known or a request is still
// marked as running. The answer arrives in OnLoaded.
void AdOpen::Load() {
    if (!instance) return AdsManager::LogError(std::string(TAG) + "instance NULL --> return");
    AdOpen& self = *instance;
    if (self.advert_) return AdsManager::Log(std::string(TAG) + "Load: is Loaded --> return");
    if (adUnitId.empty()) return AdsManager::Log(std::string(TAG) + "Load: adUnitId NULL or EMPTY --> return");
    try {
        AdsManager::Log(std::string(TAG) + "Load: Status: " + std::string(ToString(Status)));
        // Status doubles as the mark of a running request: while it is Load, no second one is
        // sent. OnLoaded replaces it with the outcome.
        if (Status == AdEvent::Load) return AdsManager::Log(std::string(TAG) + "Load: is loading --> return");
        Status = AdEvent::Load;
        const double loadStart = engine::Time::realtimeSinceStartup();
        Record(AdEvent::Load);
        // The game is played upright; the advert keeps the orientation it was first asked for.
        if (self.screenOrientation == sdk::ScreenOrientation::AutoRotation) self.screenOrientation = sdk::ScreenOrientation::Portrait;
        // The callback carries only the start time and finds the instance when it runs, so an
        // answer that comes after the object is gone is dropped.
        self.service_->LoadAppOpen(adUnitId, self.screenOrientation,
                                   [loadStart](std::shared_ptr<sdk::AppOpenAd> advert, const sdk::AdError* error) {
                                       if (instance) instance->OnLoaded(std::move(advert), error, loadStart);
                                   });
    } catch (const std::exception& error) {
        AdsManager::LogError(std::string(TAG) + "Load: " + error.what());
        DestroyAd();
    }
}

// Keeps the advert, or records the failure and plans a retry. An advert that comes with an error
// counts as a failure.
void AdOpen::OnLoaded(std::shared_ptr<sdk::AppOpenAd> advert, const sdk::AdError* error, double loadStart) {
    try {
        const double seconds = engine::Time::realtimeSinceStartup() - loadStart;
        std::vector<AnalyticsParameter> params = AdsManager::ParamsBase(placementName, placementName, AdMediation::APPOPEN);
        params.push_back({"load_time", Fixed(seconds, "%.2f")});
        if (advert && !error) {
            advert_ = std::move(advert);
            LastTimeLoaded = engine::DateTime::Now();
            // A success gives later failures the full number of retries again.
            countAutoReload = 0;
            Status = AdEvent::LoadAvaiable;
            Record(AdEvent::LoadAvaiable);
            AdsManager::Log(std::string(TAG) + "Load: isLoaded " + Fixed(seconds, "%.2f"));
            return;
        }
        // The connection is checked now, after the failure, to tell a lack of adverts from a lack
        // of internet.
        Status = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
        AdsManager::LogEvent(AdType::AppOpen, Status, params);
        if (AdsManager::IsDebug && error) AdsManager::Log(std::string(TAG) + "Load Failed Error: " + error->description);
        // With a limit of 3, the first failure and the next two each plan a retry; the fourth in a
        // row plans none. ShowOpenAdIfAvailable also sets the count back to 0.
        if (countAutoReload >= maxAutoReload) return;
        ++countAutoReload;
        engine::TweenManager* tweens = engine::TweenManager::current();
        if (!tweens) return AdsManager::LogWarning(std::string(TAG) + "no tween manager: the load is not retried");
        tweens->DelayedCall(static_cast<float>(reloadTimeIfError), [] { Load(); }).SetTarget(this);
    } catch (const std::exception& failure) {
        AdsManager::LogError(std::string(TAG) + "Load: " + failure.what());
        DestroyAd();
    }
}

void AdOpen::ShowOpenAdIfAvailable(const std::string& placement) {
    placementName = placement;
    if (IsReady() && LastTimeLoaded) {
        // An advert held for kMaxHoldHours or longer is dropped. The call still goes on: IsReady
        // is then false, so the end of this method reports that nothing was available and loads a
        // new one.
        const double hours = (engine::DateTime::Now() - *LastTimeLoaded).TotalHours();
        if (hours >= kMaxHoldHours) {
            AdsManager::Log(std::string(TAG) + "ShowAdIfAvailable: OutTime: " + Fixed(hours, "%.1f") + " --> return");
            DestroyAd();
        }
    }
    // The ads manager's rules decide whether to ask; here they are only written down.
    if (!IsInit) AdsManager::LogWarning(std::string(TAG) + "ShowAdIfAvailable: IsInit False");
    if (!AdsManager::IsTimeToShowAdOpen()) AdsManager::LogWarning(std::string(TAG) + "ShowAdIfAvailable: IsTimeToShowAdOpen False");
    const AdEvent last = AdsManager::LastAdEvent;
    if (last == AdEvent::ShowStart || last == AdEvent::Show || last == AdEvent::Close || last == AdEvent::ShowSuccess)
        AdsManager::LogWarning(std::string(TAG) + "ShowAdIfAvailable: LastAdEvent " + std::string(ToString(last)));
    Status = AdEvent::Show;
    Record(AdEvent::Show);
    if (IsReady()) {
        Record(AdEvent::ShowStart);
        Show(placement);
        return;
    }
    // Status must leave Show for an outcome before Load is called, and the retry count is cleared
    // so that the new load has its full number of tries.
    Status = AdsManager::IsConnected() ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
    Record(Status);
    AdsManager::Log(std::string(TAG) + "ShowAdIfAvailable: Status: " + std::string(ToString(Status)) + " --> Load");
    if (instance) instance->countAutoReload = 0;
    Load();
}

void AdOpen::Show(const std::string& placement) {
    placementName = placement;
    try {
        // Thrown so that a missing advert takes the same path as a failed show: Exception is
        // recorded and a new load is asked for.
        if (!instance || !instance->advert_) throw std::logic_error("no advert is loaded");
        Status = AdEvent::ShowStart;
        Record(AdEvent::ShowStart);
        sdk::AppOpenAd& advert = *instance->advert_;
        // Handlers go on before Show, so that events raised during that call are not missed.
        instance->Subscribe(advert);
        // Paused before the advert appears; OnClosed and OnFailedToPresent lift the pause.
        AdsManager::PauseApp(true);
        advert.Show();
    } catch (const std::exception& error) {
        AdsManager::LogError(std::string(TAG) + "Show: " + error.what());
        Record(AdEvent::Exception);
        DestroyAd();
        Load();
    }
}

// The handlers hold a bare this, which is why OnDestroy goes through DestroyAd to clear them
// before the object is gone.
void AdOpen::Subscribe(sdk::AppOpenAd& advert) {
    advert.OnAdFullScreenContentClosed = [this] { OnClosed(); };
    advert.OnAdFullScreenContentFailed = [this](const sdk::AdError& error) { OnFailedToPresent(error); };
    advert.OnAdFullScreenContentOpened = [this] { OnPresented(); };
    advert.OnAdImpressionRecorded = [] { AdsManager::Log(std::string(TAG) + "Recorded ad impression"); };
    advert.OnAdPaid = &AdOpen::OnPaid;
}

void AdOpen::OnClosed() {
    Status = AdEvent::Close;
    AdsManager::PauseApp(false);
    AdsManager::Log(std::string(TAG) + "Closed app open ad");
    // The time is taken at closing, so the length of the advert itself does not count towards the
    // gap since the last one.
    AdsManager::lastTimeShowAd = engine::Time::realtimeSinceStartup();
    Record(AdEvent::Close);
    // The old advert has to go first, because Load returns while one is held.
    DestroyAd();
    Load();
}

// Ends like OnClosed, with the pause lifted and a new load, but leaves lastTimeShowAd alone since
// nothing was displayed.
void AdOpen::OnFailedToPresent(const sdk::AdError& error) {
    Status = AdEvent::ShowFailed;
    AdsManager::PauseApp(false);
    AdsManager::LogError(std::string(TAG) + "Failed to present the ad " + error.description);
    Record(AdEvent::ShowFailed);
    DestroyAd();
    Load();
}

void AdOpen::OnPresented() {
    Status = AdEvent::ShowSuccess;
    AdsManager::Log(std::string(TAG) + "Displayed app open ad Success");
    Record(AdEvent::ShowSuccess);
}

void AdOpen::OnPaid(const sdk::AdValue& value) {
    // May come from the service's own thread: only the copied values cross over.
    engine::Application* app = engine::Application::current();
    if (!app) return;
    // The currency and amount are copied because value may be gone when the queue runs.
    // placementName is read then, on the main thread.
    app->mainThreadQueue().Enqueue([currency = value.currencyCode, micros = value.valueMicros] {
        AdsManager::Log(std::string(TAG) + "Received paid event. (currency: " + currency + ", value: " + std::to_string(micros));
        AdsManager::LogImpressionData(AdMediation::APPOPEN, nullptr, placementName);
    });
}

void AdOpen::DestroyAd() {
    if (!instance || !instance->advert_) return;
    try {
        sdk::AppOpenAd& advert = *instance->advert_;
        // Handlers are cleared before Destroy so that tearing the advert down cannot call back
        // into this object.
        advert.OnAdFullScreenContentClosed = nullptr;
        advert.OnAdFullScreenContentFailed = nullptr;
        advert.OnAdFullScreenContentOpened = nullptr;
        advert.OnAdImpressionRecorded = nullptr;
        advert.OnAdPaid = nullptr;
        advert.Destroy();
    } catch (const std::exception& error) {
        AdsManager::LogError(std::string(TAG) + "DestroyAd: " + error.what());
    }
    // Outside the try, so the advert is let go even when Destroy throws; otherwise IsReady would
    // stay true and Load would refuse to fetch another.
    instance->advert_.reset();
}

}  // namespace game
