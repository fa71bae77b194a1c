// The ads manager's rules: start-up, requests with their fallbacks, status bookkeeping and reports.
#include "game/ads/AdsManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/AsciiCase.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdOpen.h"
#include "game/ads/AdmobHelper.h"
#include "game/ads/AdsBannerArea.h"
#include "game/ads/AdsBannerObj.h"
#include "game/ads/AdsSettingsLoader.h"
#include "game/ads/AdvertyHelper.h"
#include "game/ads/IronHelper.h"
#include "game/ads/MaxHelper.h"
#include "game/core/KeepFirstInstance.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/services/ATTHelper.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"
#include "sdk/ads/ImpressionData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

// Answers the game's advert requests by choosing a network, and keeps the books on what was shown.
// A request starts DOInit in the background, passes the pacing and ad-free rules where they apply,
// and goes to the first network in the list, to another listed one, or to the other kind of
// advert. Statuses come back through SetStatus, which updates the counters and the pacing clock,
// tells subscribers and sends analytics. The banner layout, the pause under an advert and the
// return from the background read the same state. A request needs an existing manager, while
// DOInit creates one.
std::string OrDefault(const std::string& name) { return name.empty() ? "default" : name; }

const char* Bool(bool value) { return value ? "True" : "False"; }

// As the configuration writes it: "5", "2.5".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// A timeToWaitOpenAd above zero is what switches the app-open advert on: DOInit, ShowAdOpen and
// ReturnFromBackground all compare it with zero. The 15 of timePlayToShowOpenAd is the number of
// seconds since the last advert that IsTimeToShowAdOpen asks for.
game::GameConfig AdsManager::FallbackConfig() {
    game::GameConfig config;
    config.set_timeToWaitOpenAd(5.0f);
    config.set_timePlayToShowOpenAd(15);
    config.set_timePlayToShowAd(15);
    config.set_timePlayToShowAdReduce(0);
    return config;
}

namespace {

// The attribution names of a type's Show, ShowStart and ShowSuccess, and the event after a success.
struct AttributionNames {
    const char* eligible;
    const char* called;
    const char* displayed;
    const char* after;
};

// The switch has no default, so a compiler can warn when a new AdType lacks a case. A value
// outside the enumeration gives nullopt, and LogAppsFlyer then sends nothing. The strings go out
// exactly as written, so changing one starts a separate event in the reports.
std::optional<AttributionNames> AttributionOf(AdType type) {
    switch (type) {
        case AdType::Inter: return AttributionNames{"af_inters_ad_eligible", "af_inters_api_called", "af_inters_displayed", "ad_inter"};
        case AdType::Reward:
            return AttributionNames{"af_rewarded_ad_eligible", "af_rewarded_api_called", "af_rewarded_ad_displayed", "ad_reward"};
        case AdType::Banner:
            return AttributionNames{"af_banner_ad_eligible", "af_banner_api_called", "af_banner_ad_displayed", "ad_banner"};
        case AdType::AppOpen:
            return AttributionNames{"af_appopen_ad_eligible", "af_appopen_api_called", "af_appopen_ad_displayed", "ad_appopen"};
        case AdType::Rectangle:
            return AttributionNames{"af_rectanggle_ad_eligible", "af_rectanggle_api_called", "af_rectanggle_ad_displayed",
                                    "ad_rectangle"};
    }
    return std::nullopt;
}

}  // namespace

// The adapters and the app-open advert are put on the manager's own object, so they survive scene
// loads with it and go away with it.
AdsManager& AdsManager::Create() {
    engine::GameObject& object = engine::GameObject::Create("AdsManager");
    engine::Object::DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<AdsManager>();
    object.AddComponent<IronHelper>();
    object.AddComponent<MaxHelper>();
    object.AddComponent<AdmobHelper>();
    object.AddComponent<AdOpen>();
    // On an object of its own: a helper that finds another already running removes its object.
    engine::GameObject::Create("AdvertyHelper").AddComponent<AdvertyHelper>();
    return manager;
}

void AdsManager::Awake() {
    try {
        // False means that another manager is already the instance, and this one must do nothing
        // more.
        if (!KeepFirstInstance(instance, *this)) return;
        DontDestroyOnLoad(gameObject());
    } catch (const std::exception& error) {
        LogError(std::string(TAG) + "Exception: " + error.what());
    }
}

void AdsManager::Start() {
    // A manager that is not the instance must not subscribe, or each ad-free change and each
    // resize would be handled twice.
    if (instance != this) return;
    if (interstitialButton) interstitialButton->onClick().AddListener(engine::UIEvent<>::Listener::Function(&TestInterstitial));
    if (videoRewarded) videoRewarded->onClick().AddListener(engine::UIEvent<>::Listener::Function(&TestVideoReward));
    if (removeAdsToggle) removeAdsToggle->onValueChanged().AddListener(engine::Delegate<void(bool)>::Bind(this, &AdsManager::OnAdsFreeChanged));
    game::UserData::OnVIPChanged.Add(engine::Delegate<void(bool)>::Bind(this, &AdsManager::OnAdsFreeChanged));
    game::UserData::OnRemovedAdsChanged.Add(engine::Delegate<void(bool)>::Bind(this, &AdsManager::OnAdsFreeChanged));
    UIManager::OnSizeChanged.Add(engine::Delegate<void()>::Bind(this, &AdsManager::OnUISizeChanged));
}

void AdsManager::OnDestroy() {
    // These lines mirror the subscriptions made in Start. The subscriber lists are static and
    // outlive the manager, so an entry left behind would call into a destroyed object.
    game::UserData::OnVIPChanged.Remove(engine::Delegate<void(bool)>::Bind(this, &AdsManager::OnAdsFreeChanged));
    game::UserData::OnRemovedAdsChanged.Remove(engine::Delegate<void(bool)>::Bind(this, &AdsManager::OnAdsFreeChanged));
    UIManager::OnSizeChanged.Remove(engine::Delegate<void()>::Bind(this, &AdsManager::OnUISizeChanged));
    // A surplus manager that is destroyed leaves the pointer to the running one alone.
    if (instance == this) instance = nullptr;
}

// A window that changes shape changes the banner's share of it. The UI manager's other
// subscribers must still hear of the change, so a failure stays here.
void AdsManager::OnUISizeChanged() {
    try {
        UpdateBannerArea();
    } catch (...) {
        LogException("UpdateBannerArea");
    }
}

void AdsManager::OnAdsFreeChanged(bool value) {
    // The value is used for the log line alone. UpdateBannerArea asks IsNotShowAds again, so it
    // makes no difference which of the two flags or the toggle has changed.
    Log(std::string("UserData_OnVIPChanged / OnRemovedAdsChanged ") + Bool(value));
    UpdateBannerArea();
}

// --- Derived values ---------------------------------------------------------------------------

const AdsSettings& AdsManager::Settings() {
    // The settings are loaded on first use and kept. A failed load stores nothing and throws, so
    // the next call tries again, and callers must be ready for the exception on any call until a
    // load succeeds.
    if (!adsSettings) {
        try {
            adsSettings = AdsSettingsLoader::LoadPackaged();
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(kSettingsMissing) + " (" + error.what() + ")");
        }
    }
    return *adsSettings;
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() {
    // An empty static list lets the function return a reference even without a manager. The
    // reference to the real list lives only as long as the manager does.
    static const std::vector<AdMediation> kNone;
    return instance ? instance->adsNetWork : kNone;
}

// The first entry in the list is the primary network, so the order of the list matters. An empty
// list gives NONE, which the request methods answer with ShowNotAvailable.
AdMediation AdsManager::DefaultMediation() {
    const auto& networks = AdsNetwork();
    return networks.empty() ? AdMediation::NONE : networks.front();
}

game::BannerPos AdsManager::BannerPos() { return Settings().bannerPosition; }
bool AdsManager::TestForceBackup() { return instance && instance->testForceBackup; }
std::string AdsManager::TestDeviceId() { return instance ? instance->testDeviceId : std::string(); }
bool AdsManager::LoadBackupOnInitDone() { return instance && instance->loadBackupOnInitDone; }

game::UserData* AdsManager::UserData() {
    if (game::UserData* user = DataManager::UserData()) return user;
    return &userData;
}

game::GameConfig* AdsManager::GameConfig() {
    // Like UserData, this is never null. Code that must have the real configuration, such as
    // ShowAdOpen and ReturnFromBackground, therefore tests DataManager::GameConfig() itself.
    if (game::GameConfig* config = DataManager::GameConfig()) return config;
    return &gameConfig;
}

// AdMob is left out because its adapter answers false to both ready questions.
bool AdsManager::InterIsReady() { return IronHelper::InterIsReady() || MaxHelper::InterIsReady(); }
bool AdsManager::RewardIsReady() { return IronHelper::RewardIsReady() || MaxHelper::RewardIsReady(); }

bool AdsManager::IsConnected() {
    // A missing reachability probe counts as offline. Until one is installed, IsConnected is false
    // and InternetStatus reports None.
    const engine::NetworkReachability state = reachability ? reachability() : engine::NetworkReachability::NotReachable;
    return state != engine::NetworkReachability::NotReachable;
}

std::string AdsManager::InternetStatus() {
    switch (reachability ? reachability() : engine::NetworkReachability::NotReachable) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "Carrier";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifi";
        case engine::NetworkReachability::NotReachable: break;
    }
    return "None";
}

bool AdsManager::IsNotShowAds() {
    // When the toggle exists it overrides the stored flags in both directions: switched off, it
    // lets adverts through even for a VIP player.
    if (instance && instance->removeAdsToggle) return instance->removeAdsToggle->isOn();
    const game::UserData* user = UserData();
    return user->isVIP() || user->isRemovedAds();
}

bool AdsManager::Contains(AdMediation mediation) {
    const auto& networks = AdsNetwork();
    return std::find(networks.begin(), networks.end(), mediation) != networks.end();
}

// --- Start-up ---------------------------------------------------------------------------------

void AdsManager::CheckInstance() {
    // Create relies on Awake to set the instance, so the pointer is tested a second time. If it is
    // still null the start cannot go on, and the exception ends DOInit.
    if (!instance) Create();
    if (!instance) throw std::logic_error(std::string(kMissingManager));
}

// Starts one network and then waits a quarter of a second before the next. MAX and IRON are
// started by a plain call, while the AdMob start is awaited. An unsupported value is logged and
// returns without the wait.
engine::Routine AdsManager::InitNetwork(AdMediation mediation, bool asBackup) {
    const std::string name(ToString(mediation));
    switch (mediation) {
        case AdMediation::MAX:
            Log(std::string(TAG) + "Init " + name);
            MaxHelper::Init(IsDebug);
            break;
        case AdMediation::IRON:
            Log(std::string(TAG) + "Init " + name);
            IronHelper::Init(IsDebug);
            break;
        case AdMediation::ADMOD: {
            Log(std::string(TAG) + "Init " + name);
            const char* done = asBackup ? "AdmobHelper Init DONE but DON NOT AUTO LOAD" : "AdmobHelper Init DONE --> AUTO LOAD";
            // As the primary network AdMob is asked to load straight away. As a backup it is asked
            // to do so only when loadBackupOnInitDone or testForceBackup is set.
            const bool loadOnInitDone = !asBackup || LoadBackupOnInitDone() || TestForceBackup();
            co_await AdmobHelper::DOInit(IsDebug, [done] { Log(done); }, loadOnInitDone);
            break;
        }
        default:
            LogError(std::string(TAG) + "Init " + name + " NOT SUPPORT");
            co_return;
    }
    co_await engine::Wait::Seconds(0.25);
}

engine::Routine AdsManager::DOInit() {
    CheckInstance();
    if (IsInit) co_return;
    // The game starts advertising beside its other services, so a request can come while the
    // networks are still starting; they are started once.
    if (isInitialising) {
        // A second caller waits for the running start to end, not for it to succeed. If that start
        // failed, IsInit is still false here and the next call to DOInit begins again.
        co_await engine::Wait::While([] { return isInitialising; });
        co_return;
    }
    // Released however the sequence ends, also when it fails or is stopped.
    const std::unique_ptr<bool, void (*)(bool*)> release(&isInitialising, [](bool* initialising) { *initialising = false; });
    // There is no suspension between the test of this flag and setting it, so two coroutines
    // cannot both get past the test.
    isInitialising = true;
    co_await engine::Wait::EndOfFrame();
    // This check runs to its end before any advert network starts, and the app-open advert is
    // prepared ahead of the mediation networks.
    co_await ATTHelper::DOCheckATT();
    if (GameConfig()->timeToWaitOpenAd() > 0) co_await AdOpen::DOInit();
    if (GameConfig()->adUseBackup) {
        // The loop suspends between networks, so it walks a copy. A reference into the manager's
        // list would dangle if the manager were destroyed during a wait.
        const std::vector<AdMediation> networks = AdsNetwork();
        for (const AdMediation mediation : networks) co_await InitNetwork(mediation, true);
    } else {
        // With backups off only the first network of the list starts. The others then cannot be
        // expected to step in for it.
        co_await InitNetwork(DefaultMediation(), false);
    }
    // The first layout waits for the networks, because an ad-free player's banner is destroyed
    // through the network that owns it.
    UpdateBannerArea();
    co_await AdvertyHelper::DOInit();
    // Set last, so a start that threw on the way is not taken for a finished one and can be
    // repeated.
    IsInit = true;
}

// --- Requests ---------------------------------------------------------------------------------

void AdsManager::StartAdmobBackup(AdType type, const std::string& log) {
    // Interstitials and rewarded adverts have separate start flags, so one kind having been
    // started does not hold back the other.
    const bool initialised = type == AdType::Inter ? AdmobHelper::IsInitInter : AdmobHelper::IsInitReward;
    // AdMob is tried only when the configuration allows backups, the manager lists it and this
    // kind has not been started yet.
    if (!GameConfig()->adUseBackup || !Contains(AdMediation::ADMOD) || initialised) return;
    Log(log);
    if (instance)
        instance->StartCoroutine(AdmobHelper::DOInit(IsDebug, type == AdType::Inter ? &AdmobHelper::InitInter : &AdmobHelper::InitReward,
                                                     LoadBackupOnInitDone()));
}

// Tries the primary network first, then the other listed network, then a rewarded advert of the
// primary, and at last hands the request to the primary although nothing is ready. The first
// choice that fits takes over the callback, so exactly one adapter receives it.
void AdsManager::ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName,
                                  bool forceToShow) {
    if (!instance) {
        LogError(std::string(kMissingManager));
        if (callback) callback(AdEvent::ShowNotAvailable, AdType::Inter);
        return;
    }
    try {
        // The start is not awaited, and the request is decided on what is ready now. Once IsInit
        // is set this coroutine ends at once.
        instance->StartCoroutine(DOInit());
        // Read again for each request, so a configuration that arrives later takes effect without
        // a restart.
        interToReward = GameConfig()->forceInterToReward;
        const bool isTime = IsTimeToShowAds();
        Log(std::string(TAG) + "ShowInterstitial IRON " + Bool(IronHelper::InterIsReady()) + " MAX " +
            Bool(MaxHelper::InterIsReady()) + " ADMOB False LastAdEvent " + std::string(ToString(LastAdEvent)) + " IsTime " +
            Bool(isTime) + " TotalSuccess " + std::to_string(totalSuccess) + " ");
        // Forcing lifts the pacing but not the ad-free rule. With a pacing of 30 s and the last
        // advert 12 s ago, a plain request gets ShowNotTime and a forced one goes on, while an
        // ad-free player gets ShowNotTime in both cases. No status is recorded for a refusal.
        if ((!forceToShow && !isTime) || IsNotShowAds()) {
            if (callback) callback(AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        const AdMediation mediation = DefaultMediation();
        // The request is recorded before a network is chosen, so it is counted even when nothing
        // can be shown. The names are still as the caller gave them, and empty ones become
        // "default" only for the steps below.
        SetStatus(AdType::Inter, AdEvent::Show, placementName, itemName, mediation);
        const std::string placement = OrDefault(placementName);
        const std::string item = OrDefault(itemName);
        const std::string backupFlags = std::string(Bool(GameConfig()->adUseBackup)) + " " + Bool(AdmobHelper::IsInitInter);
        if (mediation == AdMediation::IRON) {
            // testForceBackup passes over a ready primary advert so that the fallbacks can be
            // tried out.
            if (IronHelper::InterIsReady() && !TestForceBackup()) {
                Log(std::string(TAG) + "ShowInterstitial IRON Show");
                IronHelper::ShowInterstitial(std::move(callback), placement, item);
            } else if (Contains(AdMediation::MAX) && MaxHelper::InterIsReady()) {
                Log(std::string(TAG) + "ShowInterstitial IRON --> MAX Show");
                // The event carries the network that really serves the advert, while the Show
                // status above carries the primary one.
                LogEvent("ad_inter_iron_max", ParamsBase(placement, item, AdMediation::MAX));
                MaxHelper::ShowInterstitial(std::move(callback), placement, item);
            } else if (interToReward && IronHelper::RewardIsReady()) {
                // A rewarded advert stands in for the interstitial, which the configuration must
                // allow through forceInterToReward.
                Log(std::string(TAG) + "ShowInterstitial IRON Inter --> IRON Reward");
                LogEvent("ad_inter_reward", ParamsBase(placement, item, mediation));
                IronHelper::ShowRewarded(std::move(callback), placement, item);
            } else {
                Log(std::string(TAG) + "ShowInterstitial IRON Inter --> NOT AVAIABLE --> Try show AdUseBackup: " + backupFlags);
                // Nothing is ready, yet the primary network still gets the request together with
                // the callback. The AdMob start that follows can only help later requests.
                IronHelper::ShowInterstitial(std::move(callback), placement, item);
                StartAdmobBackup(AdType::Inter, std::string(TAG) + "ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter");
            }
        } else if (mediation == AdMediation::MAX) {
            // The same order of choices as for IRON, with the two networks changed over.
            if (MaxHelper::InterIsReady() && !TestForceBackup()) {
                Log(std::string(TAG) + "ShowInterstitial MAX Show");
                MaxHelper::ShowInterstitial(std::move(callback), placement, item);
            } else if (Contains(AdMediation::IRON) && IronHelper::InterIsReady()) {
                Log(std::string(TAG) + "ShowInterstitial MAX --> IRON Show");
                LogEvent("ad_inter_max_iron", ParamsBase(placement, item, AdMediation::IRON));
                IronHelper::ShowInterstitial(std::move(callback), placement, item);
            } else if (interToReward && MaxHelper::RewardIsReady()) {
                Log(std::string(TAG) + "ShowInterstitial MAX Inter --> MAX Reward");
                LogEvent("ad_inter_reward", ParamsBase(placement, item, mediation));
                MaxHelper::ShowRewarded(std::move(callback), placement, item);
            } else {
                Log(std::string(TAG) + "ShowInterstitial MAX Inter --> NOT AVAIABLE --> Try show AdUseBackup: " + backupFlags);
                MaxHelper::ShowInterstitial(std::move(callback), placement, item);
                StartAdmobBackup(AdType::Inter, std::string(TAG) + "ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Inter");
            }
        } else {
            // Reached when the list is empty or starts with something other than IRON or MAX,
            // AdMob included. The caller hears the answer before the subscribers do.
            LogWarning(std::string(TAG) + "ShowInterstitial Show --> NOT AVAIABLE ------------------------------");
            if (callback) callback(AdEvent::ShowNotAvailable, AdType::Inter);
            SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, placement, item, mediation);
        }
    } catch (...) {
        // An exception must not leave through the caller's button or game step, so it is logged
        // and turned into a ShowFailed answer.
        LogException("ShowInterstitial");
        if (callback) callback(AdEvent::ShowFailed, AdType::Inter);
    }
}

void AdsManager::ShowInterstitial(const std::string& itemName) {
    // For places that show an advert only when forceInterEverywhere is on. The caller gets no
    // answer, and because the request is not forced, pacing and the ad-free rule still apply.
    if (GameConfig()->forceInterEverywhere) ShowInterstitial([](AdEvent, AdType) {}, "forceInterEverywhere", itemName, false);
}

// Unlike an interstitial, a rewarded advert is neither paced nor withheld from ad-free players:
// the result of IsTimeToShowAds goes into the log line and decides nothing here. The choice of
// network follows the order used in ShowInterstitial.
void AdsManager::ShowVideoReward(AdsCallback callback, const std::string& placementName, const std::string& itemName) {
    if (!instance) {
        LogError(std::string(kMissingManager));
        if (callback) callback(AdEvent::ShowNotAvailable, AdType::Reward);
        return;
    }
    try {
        instance->StartCoroutine(DOInit());
        Log(std::string(TAG) + "ShowVideoReward IRON " + Bool(IronHelper::RewardIsReady()) + " MAX " +
            Bool(MaxHelper::RewardIsReady()) + " ADMOB False LastAdEvent " + std::string(ToString(LastAdEvent)) + " IsTime " +
            Bool(IsTimeToShowAds()));
        rewardToInter = GameConfig()->forceRewardToInter;
        const AdMediation mediation = DefaultMediation();
        SetStatus(AdType::Reward, AdEvent::Show, placementName, itemName, mediation);
        const std::string placement = OrDefault(placementName);
        const std::string item = OrDefault(itemName);
        const std::string backupFlags = std::string(Bool(GameConfig()->adUseBackup)) + " " + Bool(AdmobHelper::IsInitInter);
        // Captures by reference, so it has to run while this method still owns the callback,
        // before any move into an adapter. The status it records also brings up the "Video not
        // ready" notice through SetStatus.
        const auto notAvailable = [&] {
            if (callback) callback(AdEvent::ShowNotAvailable, AdType::Reward);
            SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, placement, item, mediation);
        };
        if (mediation == AdMediation::IRON) {
            if (IronHelper::RewardIsReady() && !TestForceBackup()) {
                IronHelper::ShowRewarded(std::move(callback), placement, item);
            } else if (Contains(AdMediation::MAX) && MaxHelper::RewardIsReady()) {
                Log(std::string(TAG) + "ShowVideoReward IRON --> MAX");
                LogEvent("ad_reward_iron_max", ParamsBase(placement, item, AdMediation::MAX));
                MaxHelper::ShowRewarded(std::move(callback), placement, item);
            } else if (rewardToInter && IronHelper::InterIsReady()) {
                // An interstitial takes the place of the rewarded advert, which the configuration
                // must allow through forceRewardToInter.
                Log(std::string(TAG) + "ShowVideoReward IRON Reward --> IRON Inter");
                LogEvent("ad_reward_inter", ParamsBase(placement, item, mediation));
                IronHelper::ShowInterstitial(std::move(callback), placement, item);
            } else {
                Log(std::string(TAG) + "ShowVideoReward IRON Reward --> NOT AVAIABLE --> Try show AdUseBackup: " + backupFlags);
                // As with interstitials, the primary network receives the request even though it
                // has nothing ready, and the AdMob start is meant for later ones.
                IronHelper::ShowRewarded(std::move(callback), placement, item);
                StartAdmobBackup(AdType::Reward, std::string(TAG) + "ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward");
            }
        } else if (mediation == AdMediation::MAX) {
            if (MaxHelper::RewardIsReady() && !TestForceBackup()) {
                Log(std::string(TAG) + "ShowVideoReward MAX --> MAX");
                MaxHelper::ShowRewarded(std::move(callback), placement, item);
            } else if (Contains(AdMediation::IRON) && IronHelper::RewardIsReady()) {
                Log(std::string(TAG) + "ShowVideoReward MAX --> IRON");
                LogEvent("ad_reward_max_iron", ParamsBase(placement, item, AdMediation::IRON));
                IronHelper::ShowRewarded(std::move(callback), placement, item);
            } else if (!rewardToInter) {
                // With forceRewardToInter off the MAX branch ends here: the request is answered
                // directly, without a call to MAX and without a start of AdMob.
                LogWarning(std::string(TAG) + "ShowVideoReward --> NOT AVAIABLE ------------------------------");
                notAvailable();
            } else if (MaxHelper::InterIsReady()) {
                Log(std::string(TAG) + "ShowVideoReward MAX Reward --> MAX Inter");
                LogEvent("ad_reward_inter", ParamsBase(placement, item, mediation));
                MaxHelper::ShowInterstitial(std::move(callback), placement, item);
            } else {
                Log(std::string(TAG) + "ShowVideoReward MAX Inter --> NOT AVAIABLE --> Try show AdUseBackup: " + backupFlags);
                MaxHelper::ShowRewarded(std::move(callback), placement, item);
                StartAdmobBackup(AdType::Reward, std::string(TAG) + "ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward");
            }
        } else {
            LogWarning(std::string(TAG) + "ShowVideoReward --> NOT DefaultMediation ------------------------------");
            notAvailable();
        }
    } catch (...) {
        LogException("ShowVideoReward");
        // Screens grant the reward for ShowSuccess alone, so Exception tells them that nothing was
        // earned.
        if (callback) callback(AdEvent::Exception, AdType::Reward);
    }
}

// --- Status bookkeeping -----------------------------------------------------------------------

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemName,
                           AdMediation mediation) {
    // Without a manager a status is dropped whole: no counters, no subscribers and no analytics.
    if (!instance) return;
    try {
        game::UserData& user = *UserData();
        // Banner statuses skip the bookkeeping. A banner refresh therefore cannot restart the
        // pacing clock or hide the last full-screen advert from IsTimeToShowAdOpen, but
        // subscribers and analytics still hear of it.
        if (adType != AdType::Banner) {
            if (adEvent == AdEvent::ShowSuccess && (adType == AdType::Inter || adType == AdType::Reward)) {
                // App-open successes do not come through this branch. They restart the clock when
                // they close and are not part of the totals.
                lastTimeShowAd = engine::Time::realtimeSinceStartup();
                ++totalSuccess;
                if (adType == AdType::Inter) {
                    ++totalInterSuccess;
                    user.set_TotalAdInterstitial(user.TotalAdInterstitial() + 1);
                } else {
                    ++totalRewardSuccess;
                    user.set_TotalAdRewarded(user.TotalAdRewarded() + 1);
                }
                // Sent after the counters are raised, so its parameters include this advert: the
                // first success of a run reports in_session as 1.
                LogEvent("ad_success", ParamsBase(placementName, itemName, mediation));
                // Saved straight after the count, so the new totals do not depend on a later save.
                DataManager::Save(true);
                ShowNotice(AdEvent::ShowSuccess);
            } else if (adEvent == AdEvent::Close) {
                // The clock starts again at the close, so time spent watching does not count
                // towards the pacing. With a success at 100 s, a close at 130 s and a pacing of 30
                // s, the next interstitial may come at 160 s.
                lastTimeShowAd = engine::Time::realtimeSinceStartup();
            } else if (adType == AdType::Reward &&
                       (adEvent == AdEvent::ShowNoInternet || adEvent == AdEvent::ShowNotAvailable || adEvent == AdEvent::ShowStart)) {
                // These notices belong to rewarded requests. An interstitial that cannot be shown
                // passes without a word to the player.
                ShowNotice(adEvent);
            } else if (adEvent == AdEvent::LoadNotAvaiable && GameConfig()->adUseBackup && mediation != AdMediation::ADMOD &&
                       Contains(AdMediation::ADMOD)) {
                // A network that has nothing to load brings in the backup for the same kind of
                // advert. AdMob's own failures are excluded by the condition above, or it would
                // ask for its own start again, and a LoadNoInternet status does not lead here.
                if (adType == AdType::Inter && !AdmobHelper::IsInitInter)
                    instance->StartCoroutine(AdmobHelper::DOInit(IsDebug, &AdmobHelper::InitInter, LoadBackupOnInitDone()));
                if (adType == AdType::Reward && !AdmobHelper::IsInitReward)
                    instance->StartCoroutine(AdmobHelper::DOInit(IsDebug, &AdmobHelper::InitReward, LoadBackupOnInitDone()));
            }
            // IsTimeToShowAdOpen reads the last type and event to see whether a full-screen advert
            // is up or has just closed, so they must be written for every status that is not a
            // banner's.
            LastAdEvent = adEvent;
            LastAdType = adType;
            LastMediation = mediation;
            if (adEvent == AdEvent::Load)
                Log(std::string(ToString(mediation)) + " " + std::string(ToString(adType)) + " " + std::string(ToString(adEvent)));
        }
        // Subscribers come before analytics. An exception that escapes from one of them is caught
        // below, and the two reports after it are then skipped for this status.
        OnStateChanged.Invoke(adType, adEvent, placementName, itemName);
        LogEvent(adType, adEvent, ParamsBase(placementName, itemName, mediation));
        LogAppsFlyer(adType, adEvent, placementName, itemName);
    } catch (...) {
        LogException("SetStatus");
    }
}

// Start and success are only logged, while the failures put a message in front of the player.
// Exceptions stay in here, because SetStatus still has to record the last event after this call.
void AdsManager::ShowNotice(AdEvent adEvent) {
    try {
        switch (adEvent) {
            case AdEvent::ShowStart: Log("Time to show ADs!"); break;
            case AdEvent::ShowSuccess: Log("Show Ads success!"); break;
            case AdEvent::ShowNoInternet: UIToast::ShowNotice("Please check your internet connection...!"); break;
            case AdEvent::ShowNotAvailable: UIToast::ShowNotice("Video not ready, please try again...!"); break;
            case AdEvent::Exception: UIToast::ShowNotice("Something wrong, please try again...!"); break;
            default: break;
        }
    } catch (...) {
        LogException("ShowNotice");
    }
}

// --- Pacing -----------------------------------------------------------------------------------

long long AdsManager::SecondsSinceLastAd() {
    // A whisker of tolerance, so that 60 frames of 1/60 s count as a whole second.
    return static_cast<long long>(std::floor(engine::Time::realtimeSinceStartup() - lastTimeShowAd + 1e-6));
}

bool AdsManager::IsTimeToShowAds() {
    // Cleared first, so the early return for ad-free players also leaves the stored answer false.
    isTimeToShowAds = false;
    const game::UserData& user = *UserData();
    if (IsNotShowAds()) {
        Log(std::string("isVIP: ") + Bool(user.isVIP()) + " isRemovedAds: " + Bool(user.isRemovedAds()));
        return false;
    }
    const long long seconds = SecondsSinceLastAd();
    // The limit is inclusive and compares whole seconds. With a pacing of 30, a gap of 29.9 s is
    // rounded down to 29 and refused, and a gap of 30 s is accepted.
    isTimeToShowAds = GameConfig()->inter_inter_pacing <= seconds;
    Log(std::string(TAG) + "IsTimeToShowAds " + Bool(isTimeToShowAds) + " " + std::to_string(seconds) + "s / pacing " +
        std::to_string(GameConfig()->inter_inter_pacing) + "s TotalSuccess " + std::to_string(totalSuccess));
    return isTimeToShowAds;
}

// Decides whether an app-open advert may appear, with its own limit and an extra rule about
// full-screen adverts. As in IsTimeToShowAds, the stored answer starts as false so that each early
// return leaves it so.
bool AdsManager::IsTimeToShowAdOpen() {
    isTimeToShowAdOpen = false;
    const game::UserData& user = *UserData();
    if (IsNotShowAds()) {
        Log(std::string("isVIP: ") + Bool(user.isVIP()) + " isRemovedAds: " + Bool(user.isRemovedAds()));
        return false;
    }
    // An advert can itself send the game to the background, and coming back from it must not bring
    // up another one. Since Close counts as well, the refusal lasts until a different status that
    // is not a banner's replaces it.
    const bool fullScreen = LastAdType == AdType::Reward || LastAdType == AdType::Inter || LastAdType == AdType::AppOpen;
    const bool covering = LastAdEvent == AdEvent::ShowStart || LastAdEvent == AdEvent::ShowSuccess || LastAdEvent == AdEvent::Close;
    if (fullScreen && covering) {
        LogWarning(std::string(TAG) + "is " + std::string(ToString(LastAdType)) + " is " + std::string(ToString(LastAdEvent)) +
                   " --> return");
        return false;
    }
    const long long seconds = SecondsSinceLastAd();
    // This uses the same clock as the interstitials but its own limit. With a limit of 15, a
    // return 14 s after the last advert closed is refused and one after 15 s is accepted.
    isTimeToShowAdOpen = GameConfig()->timePlayToShowOpenAd() <= seconds;
    Log(std::string(TAG) + "IsTimeToShowAdOpen " + Bool(isTimeToShowAdOpen) + " " + std::to_string(seconds) + "s / " +
        std::to_string(GameConfig()->timePlayToShowOpenAd()) + "s");
    return isTimeToShowAdOpen;
}

// --- Pause and sound --------------------------------------------------------------------------

void AdsManager::PauseApp(bool pause) {
    if (pause) {
        // Marks the pause as the advert's own, which is what later allows PauseApp(false) to lift
        // it.
        isPausedByAd = true;
        SetVolumeFade(0.0f, 0.25f);
        // The hook is optional and is skipped when nobody has set it.
        if (pauseSong) pauseSong();
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    // Only an advert's own pause is lifted: a load that fails in the background must not
    // start a game the player has paused.
    if (!isPausedByAd) return;
    // Cleared at once, so a repeated call changes nothing. Several paths end an advert, for
    // example a failed show and a close, and each may call PauseApp(false).
    isPausedByAd = false;
    // The scale is set to 1 and not to a remembered value, so the game comes back at normal speed
    // whatever the scale was before the advert.
    engine::Time::SetTimeScale(1.0f);
    SetVolumeFade(1.0f, 1.0f);
}

void AdsManager::SetVolumeFade(float endValue, float duration) {
    engine::TweenManager* tweens = engine::TweenManager::current();
    engine::AudioDevice* device = engine::AudioDevice::current();
    if (!tweens || !device) {
        // Without a tween manager the volume jumps to its end value, so the sound still goes off
        // and on with the advert. Without a device there is nothing to set.
        if (device) device->SetVolume(endValue);
        return;
    }
    // A fade still running under this id is ended first. Otherwise a short advert would leave the
    // fade to silence and the fade back to full volume writing to the device together.
    tweens->Kill(engine::TweenId(std::string(kVolumeFadeId)), true);
    // Both functions look the device up on each call and hold no pointer, because it may be closed
    // while the fade is running.
    tweens->To([] { return engine::AudioDevice::current() ? engine::AudioDevice::current()->volume() : 0.0f; },
               [](float volume) {
                   if (engine::AudioDevice* open = engine::AudioDevice::current()) open->SetVolume(volume);
               },
               endValue, duration)
        .SetId(engine::TweenId(std::string(kVolumeFadeId)))
        .SetUpdate(true);
}

// --- Analytics --------------------------------------------------------------------------------

std::vector<AnalyticsParameter> AdsManager::ParamsBase(const std::string& placementName, const std::string& itemName,
                                                       AdMediation mediation) {
    // Two kinds of count are sent side by side: in_session is the manager's own tally of
    // successes, while the advert totals come from the player's record. With 4 interstitials and 3
    // rewarded adverts on record, total is 7. Placement and item are put in lower case so that
    // spelling variants fall together.
    const game::UserData& user = *UserData();
    return {
        {"internet", InternetStatus()},
        {"in_session", std::to_string(totalSuccess)},
        {"session", std::to_string(user.Session())},
        {"ad_interstitial", std::to_string(user.TotalAdInterstitial())},
        {"ad_rewarded", std::to_string(user.TotalAdRewarded())},
        {"ad_platform", std::string(ToString(mediation))},
        {"placement", engine::ToLowerAscii(placementName)},
        {"item", engine::ToLowerAscii(itemName)},
        {"total", std::to_string(user.TotalAdRewarded() + user.TotalAdInterstitial())},
    };
}

void AdsManager::LogEvent(const std::string& eventName, const std::optional<std::vector<AnalyticsParameter>>& params) {
    // An event without parameters still gets the base set, with "default" names and NONE as the
    // network. An empty list passed on purpose is sent empty.
    AnalyticsGateway::SendEvent(eventName, params ? *params : ParamsBase("default", "default", AdMediation::NONE));
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, const std::vector<AnalyticsParameter>& params) {
    // The event name is built from both enumeration names in lower case, so AdType::Inter gives
    // names that start with "ad_inter_". Renaming a member there would change the analytics names
    // too.
    LogEvent("ad_" + engine::ToLowerAscii(ToString(adType)) + "_" + engine::ToLowerAscii(ToString(adEvent)), params);
}

void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemName) {
    const std::optional<AttributionNames> names = AttributionOf(adType);
    if (!names) return;
    // Built once and held by reference in the sender below, so both events of a success carry the
    // same values.
    const AttributionValues values{{"placement", engine::ToLowerAscii(placementName)},
                                   {"item", engine::ToLowerAscii(itemName)},
                                   {"internet", engine::ToLowerAscii(InternetStatus())}};
    const auto send = [&values](const char* name) { AnalyticsGateway::SendAppsFlyerEvent(name, values); };
    if (adEvent == AdEvent::Show) send(names->eligible);
    if (adEvent == AdEvent::ShowStart) send(names->called);
    // A success sends two events, which for a rewarded advert are af_rewarded_ad_displayed and
    // then ad_reward. Statuses other than Show, ShowStart and ShowSuccess send nothing here.
    if (adEvent == AdEvent::ShowSuccess) {
        send(names->displayed);
        send(names->after);
    }
}

void AdsManager::LogImpressionData(AdMediation mediation, const sdk::ImpressionData* data, const std::string& adUnitId) {
    static_cast<void>(adUnitId);
    try {
        // Null data is replaced by a default record, so the impression is still reported.
        const sdk::ImpressionData record = data ? *data : sdk::ImpressionData{};
        const std::vector<AnalyticsParameter> params{
            {"is_connected", RegexString(InternetStatus())},
            {"ad_platform", RegexString(ToString(mediation))},
            {"ad_source", RegexString(record.adNetwork)},
            {"ad_unit_name", RegexString(record.adUnit)},
            {"ad_format", RegexString(record.instanceName)},
            {"value", record.revenue},
            {"currency", std::string("USD")},
            {"country", record.country},
            {"lifetime_revenue", record.lifetimeRevenue},
        };
        // One parameter list goes out under two event names. The revenue report that follows takes
        // the network and unit names as received, not in their RegexString form.
        AnalyticsGateway::SendEventDirectly("ad_impression", params);
        AnalyticsGateway::SendEventDirectly("paid_ad_impression", params);
        AnalyticsGateway::SendAdRevenue(
            {"ironsource_sdk", record.revenue, "USD", record.adNetwork, record.adUnit, record.instanceName});
        char revenue[32];
        std::snprintf(revenue, sizeof revenue, "%.5f", record.revenue);
        Log("--------> ad_impression " + std::string(ToString(mediation)) + " " + record.adNetwork + " " + record.adUnit + " " +
            record.instanceName + " " + revenue + " USD");
    } catch (...) {
        LogException("LogImpressionData");
    }
}

// Turns a name into lower-case words joined by underscores. "RewardedVideo" becomes
// "rewarded_video" and "ABTest" becomes "a_b_test", while "Ad Unit" becomes "ad unit", since a
// space is not a word character and gets no underscore after it.
std::string AdsManager::RegexString(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // "\B[A-Z]": an upper-case letter right after a word character.
        const bool afterWordChar = i > 0 && (std::isalnum(static_cast<unsigned char>(value[i - 1])) || value[i - 1] == '_');
        if (c >= 'A' && c <= 'Z' && afterWordChar) out += '_';
        out += c;
    }
    // Lower-casing has to come after the loop, which finds the word starts by their capitals.
    out = engine::ToLowerAscii(out);
    // The dotless i that a Turkish lower-casing leaves behind.
    for (std::size_t at = out.find("\xC4\xB1"); at != std::string::npos; at = out.find("\xC4\xB1", at)) out.replace(at, 2, "i");
    return out;
}

// --- Banners ----------------------------------------------------------------------------------

void AdsManager::InitBanner(game::BannerPos bannerPos) {
    if (!instance) return LogError(std::string(kMissingManager));
    // The banner's network comes from the settings file and is independent of the order of the
    // network list. NONE, like any value without a case, creates no banner.
    switch (Settings().useBanner) {
        case AdMediation::IRON: IronHelper::InitBanner(bannerPos); break;
        case AdMediation::MAX: MaxHelper::InitBanner(bannerPos); break;
        case AdMediation::ADMOD: AdmobHelper::InitBanner(bannerPos); break;
        default: break;
    }
}

void AdsManager::ShowBanner() {
    // Showing, hiding and destroying are passed on for IRON and MAX. With any other choice these
    // three calls do nothing.
    if (Settings().useBanner == AdMediation::IRON) IronHelper::ShowBanner();
    if (Settings().useBanner == AdMediation::MAX) MaxHelper::ShowBanner();
}

void AdsManager::HideBanner() {
    if (Settings().useBanner == AdMediation::IRON) IronHelper::HideBanner();
    if (Settings().useBanner == AdMediation::MAX) MaxHelper::HideBanner();
}

void AdsManager::DestroyBanner() {
    if (Settings().useBanner == AdMediation::IRON) IronHelper::DestroyBanner();
    if (Settings().useBanner == AdMediation::MAX) MaxHelper::DestroyBanner();
}

engine::RectTransform* AdsManager::BannerParent() {
    if (!instance) return nullptr;
    // Filled in on demand, because the UI manager may appear after this one. A parent that was set
    // beforehand is kept.
    if (!instance->parentTransform && UIManager::instance) instance->parentTransform = UIManager::instance->uiRect;
    return instance->parentTransform.get();
}

float AdsManager::BannerShare() {
    const engine::RectTransform* parent = BannerParent();
    const float height = parent ? parent->rect().height : 0.0f;
    // With a bannerHeight of 100 and a root height of 2000 the share is 0.05. A missing parent or
    // one without height gives 0, which also avoids a division by zero. A parent is found only
    // when there is an instance, so the pointer is valid here.
    return height > 0.0f ? instance->bannerHeight / height : 0.0f;
}

// Brings placeholders, areas and the banner itself into line with the current ad-free state. It
// can be repeated at will, since each area starts again from its remembered anchors, and it runs
// after start-up, a resize, an ad-free change or the enabling of an area.
void AdsManager::UpdateBannerArea() {
    if (!instance || Settings().useBanner == AdMediation::NONE) return;
    const bool adFree = IsNotShowAds();
    // The search asks for inactive placeholders as well. One hidden while the player was ad-free
    // could not be shown again otherwise.
    for (AdsBannerObj* placeholder : engine::Object::FindObjectsOfType<AdsBannerObj>(true)) placeholder->SetActive(!adFree);
    if (BannerParent()) {
        const float share = BannerShare();
        // An ad-free player gets NONE, which makes the areas take back their whole space whatever
        // the share is.
        const game::BannerPos position = adFree ? game::BannerPos::NONE : BannerPos();
        // A copy: an area that is destroyed on the way takes itself off the list.
        const std::vector<engine::ObjectRef<AdsBannerArea>> areas = AdsBannerAreaList;
        for (const auto& area : areas)
            if (area) area->SetArea(share, position);
    }
    // The banner is removed here for ad-free players, but nothing in this method creates it again.
    // When the ad-free state ends, someone has to call InitBanner or ShowBanner.
    if (adFree) DestroyBanner();
}

// --- Life cycle and lost connection -----------------------------------------------------------

void AdsManager::OnApplicationPause(bool paused) {
    Log(std::string("OnApplicationPause ") + Bool(paused));
    IronHelper::SetPause(paused);
    if (paused) {
        isInBackground = true;
        // The answer is not used. The call refreshes the stored isTimeToShowAdOpen and logs it,
        // and the decision is made anew on the return.
        IsTimeToShowAdOpen();
        return;
    }
    ReturnFromBackground();
}

// On the desktop, switching to another window is how the player leaves the game for a while.
void AdsManager::OnApplicationFocus(bool focus) {
    Log(std::string("OnApplicationFocus ") + Bool(focus));
    if (!focus) {
        isInBackground = true;
        return;
    }
    ReturnFromBackground();
}

// Minimising and restoring the window both pauses and blurs it: one return, one advert.
void AdsManager::ReturnFromBackground() {
    // Pause and focus events both lead here. The first one clears the flag, and the second finds
    // it false and stops.
    if (!isInBackground) return;
    isInBackground = false;
    // A refusal ends the return here, so the connection check below is skipped too. The
    // configuration must be the loaded one, because the manager's own fallback has a positive
    // waiting time and would pass the next test.
    if (!IsTimeToShowAdOpen() || !DataManager::GameConfig()) return;
    if (GameConfig()->timeToWaitOpenAd() > 0 && AdOpen::IsReady()) {
        AdOpen::ShowOpenAdIfAvailable("app_pause");
        return;
    }
    // The connection is looked at only when no app-open advert is shown, so a warning does not
    // appear under one.
    CheckLostConnection();
}

void AdsManager::CheckLostConnection() {
    // One check at a time: the flag is up while the reconnect messages are running.
    if (!instance || isCheckingLostConnection) return;
    const GameState state = GameStateManager::CurrentState();
    if (state != GameState::Ready && state != GameState::Play) return;
    // The value is a number of wins. With isNeedInternet at 5, a player with 5 wins or fewer is
    // left alone, and the check begins with the sixth.
    if (GameConfig()->isNeedInternet >= UserData()->TotalWin()) return;
    instance->StartCoroutine(ShowWarningLostConnection());
}

engine::Routine AdsManager::ShowWarningLostConnection() {
    // CheckLostConnection starts this coroutine without asking about the connection, so an online
    // player leaves here without seeing a message.
    if (IsConnected()) {
        isCheckingLostConnection = false;
        co_return;
    }
    // Each round shows one message and waits twice for half a second, testing the connection in
    // between. An outage that never lifts takes five rounds and one more second, so the error
    // comes after about 6 s.
    for (int count = 1; !IsConnected() && count <= 5; ++count) {
        isCheckingLostConnection = true;
        UIToast::ShowNotice("Connection lost, trying to reconnect.. " + std::to_string(count) + " time(s)");
        co_await engine::Wait::Seconds(0.5);
        if (IsConnected()) {
            // Lowered before leaving, or later returns from the background would never check the
            // connection again.
            isCheckingLostConnection = false;
            UIToast::ShowNotice("Connecting to server... ");
            co_return;
        }
        co_await engine::Wait::Seconds(0.5);
    }
    co_await engine::Wait::Seconds(1.0);
    isCheckingLostConnection = false;
    UIToast::ShowError("Failed connection timed out... ");
}

engine::Routine AdsManager::ShowAdOpen() {
    // Before the real configuration is loaded there is no start-up advert, and the fallback values
    // are not used for it.
    if (!DataManager::GameConfig()) co_return;
    const double start = engine::Time::time();
    const float wait = GameConfig()->timeToWaitOpenAd();
    Log("ADOPEN WaitToShow: " + Number(wait) + " is " + std::string(ToString(AdOpen::Status)));
    if (wait > 0.0f) {
        // Load and Offer mean that the outcome is still open. Any other status, a failure
        // included, ends the wait early. With a wait of 5 s and a poll every 0.125 s, that makes
        // about 40 polls at most.
        while (engine::Time::time() - start < wait && (AdOpen::Status == AdEvent::Load || AdOpen::Status == AdEvent::Offer))
            co_await engine::Wait::Seconds(0.125);
        if (AdOpen::IsReady()) {
            // The routine does not wait for the advert to close. The caller goes on while it is on
            // screen.
            AdOpen::ShowOpenAdIfAvailable("app_open");
            co_return;
        }
    }
    // Reached when the waiting time is zero or less, and when the advert did not become ready in
    // time.
    co_await ShowAdOpenSecondPhase();
}

engine::Routine AdsManager::ShowAdOpenSecondPhase() {
    Log("ADOPEN MAX adUseOpenBackup: " + std::string(Bool(GameConfig()->adUseOpenBackup)) + " status Offer");
    const float limit = GameConfig()->timeToWaitOpenInter;
    // A limit of zero or less switches this phase off.
    if (limit <= 0.0f) co_return;
    const double start = engine::Time::time();
    while (engine::Time::time() - start < limit && InterIsReady()) co_await engine::Wait::Seconds(0.125);
}

// --- Test controls and logging ----------------------------------------------------------------

void AdsManager::TestInterstitial() {
    // Moves the last advert 180 s into the past, so any pacing up to 180 s counts as over. The
    // request is not forced, so an ad-free player still gets ShowNotTime.
    lastTimeShowAd = engine::Time::realtimeSinceStartup() - 180.0;
    ShowInterstitial([](AdEvent event, AdType) { LogWarning("Test Interstitial: " + std::string(ToString(event))); }, "default",
                     "default", false);
}

void AdsManager::TestVideoReward() {
    lastTimeShowAd = engine::Time::realtimeSinceStartup() - 60.0;
    ShowVideoReward([](AdEvent event, AdType) { LogWarning("Test VideoReward: " + std::string(ToString(event))); }, "default",
                    "default");
}

void AdsManager::Log(const std::string& message) { engine::Log::Info(message); }
void AdsManager::LogWarning(const std::string& message) { engine::Log::Warning(message); }
void AdsManager::LogError(const std::string& message) { engine::Log::Error(message); }

void AdsManager::LogException(const std::string& where) {
    // Reads the exception being handled at this moment, so it must be called from inside a catch
    // block.
    engine::Log::Error(std::string(TAG) + where + " Exception: " + engine::ExceptionText(std::current_exception()));
}

}  // namespace game
