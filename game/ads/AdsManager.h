// The one entry point for full-screen adverts: pacing, ad-free players, fallbacks, pause and sound, status reports.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/net/Reachability.h"
#include "game/ads/AdEvent.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdType.h"
#include "game/ads/AdsCallback.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/BannerPos.h"
#include "game/data/GameConfig.h"
#include "game/data/UserData.h"
#include "game/services/AnalyticsGateway.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine

namespace sdk {
struct ImpressionData;
}

namespace game {

class AdsBannerArea;

// A component of its own object (see Create), kept across scene loads; everything the game
// calls is static and works, with failure answers, when there is no component.
//
// The members named after types (`UserData()`, `GameConfig()`, `BannerPos()`) hide those type
// names inside the class, so the types are written `game::...` here.
class AdsManager : public engine::Component {
public:
    static constexpr std::string_view TAG = "[AdsManager] ";
    static constexpr std::string_view kSettingsMissing =
        "[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings";
    static constexpr std::string_view kMissingManager = "[AdsManager] AdsManager object is missing from the scene";
    static constexpr std::string_view kVolumeFadeId = "SetVolumeFade";
    // The pacing clock starts this far in the past, so the first interstitial of a run may show.
    static constexpr double kStartPacingSeconds = 600.0;

    // Scene settings.
    std::vector<AdMediation> adsNetWork{AdMediation::IRON};
    bool loadBackupOnInitDone = false;
    bool testForceBackup = false;
    std::string testDeviceId;
    float bannerHeight = 68.0f;
    // The UI root the banner's height is measured against; the UI manager's when unset.
    engine::ObjectRef<engine::RectTransform> parentTransform;
    engine::ObjectRef<engine::Button> interstitialButton;
    engine::ObjectRef<engine::Button> videoRewarded;
    engine::ObjectRef<engine::Toggle> removeAdsToggle;

    static inline AdsManager* instance = nullptr;
    static inline bool IsInit = false;
    // A start-up sequence is under way; another one asked for meanwhile waits for it.
    static inline bool isInitialising = false;
    static inline std::optional<AdsSettings> adsSettings;
    // What UserData() and GameConfig() give until the data manager has its own.
    static inline game::UserData userData;
    static game::GameConfig FallbackConfig();
    static inline game::GameConfig gameConfig = FallbackConfig();
    // The end of the last advert, in real seconds of the running application (the clock every
    // test controls), so that turning the device's clock back cannot lift the pacing.
    static inline double lastTimeShowAd = -kStartPacingSeconds;
    static inline std::int32_t totalSuccess = 0;
    static inline std::int32_t totalInterSuccess = 0;
    static inline std::int32_t totalRewardSuccess = 0;
    static inline bool interToReward = false;
    static inline bool rewardToInter = false;
    static inline bool isTimeToShowAds = true;
    static inline bool isTimeToShowAdOpen = true;
    static inline AdEvent LastAdEvent = AdEvent::Load;
    static inline AdType LastAdType = AdType::Inter;
    static inline AdMediation LastMediation = AdMediation::NONE;
    static inline AdsDelegate OnStateChanged;
    static inline std::vector<engine::ObjectRef<AdsBannerArea>> AdsBannerAreaList;
    static inline bool isCheckingLostConnection = false;
    // The game's debug mode.
    static inline bool IsDebug = false;
    // An advert has paused the game and not yet resumed it.
    static inline bool isPausedByAd = false;
    // The application was paused or lost its focus, and has not come back yet.
    static inline bool isInBackground = false;

    // Hooks the scenes wire: pause the song conductor when a battle runs (Song::PauseSong),
    // and the device's reachability (the engine's by default).
    static inline std::function<void()> pauseSong;
    static inline std::function<engine::NetworkReachability()> reachability = &engine::Reachability::Current;

    // Builds what the resource "AdsManager" holds: the manager and its three adapters (ironSource,
    // MAX, AdMob) on one object kept across scene loads, and the in-scene advert helper.
    static AdsManager& Create();

    // Loaded from the resource "AdsSettingsAsset" on first use; std::runtime_error with
    // kSettingsMissing (and the loader's reason) when it cannot be.
    static const AdsSettings& Settings();
    static const std::vector<AdMediation>& AdsNetwork();
    static AdMediation DefaultMediation();
    static game::BannerPos BannerPos();
    static bool TestForceBackup();
    static std::string TestDeviceId();
    static bool LoadBackupOnInitDone();
    // The data manager's, else a fresh record (never null).
    static game::UserData* UserData();
    // The data manager's, else a fallback configuration (never null).
    static game::GameConfig* GameConfig();
    static bool InterIsReady();
    static bool RewardIsReady();
    static bool IsConnected();
    // "Carrier", "Wifi" or "None".
    static std::string InternetStatus();
    static bool IsNotShowAds();

    static engine::Routine DOInit();
    static void ShowInterstitial(AdsCallback callback, const std::string& placementName, const std::string& itemName,
                                 bool forceToShow);
    static void ShowInterstitial(const std::string& itemName);
    static void ShowVideoReward(AdsCallback callback, const std::string& placementName, const std::string& itemName);
    static void SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName = "default",
                          const std::string& itemName = "default", AdMediation mediation = AdMediation::NONE);
    static void ShowNotice(AdEvent adEvent);
    static engine::Routine ShowAdOpen();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    static void PauseApp(bool pause);
    static void SetVolumeFade(float endValue, float duration);

    static std::vector<AnalyticsParameter> ParamsBase(const std::string& placementName, const std::string& itemName,
                                                      AdMediation mediation);
    // No parameters sends ParamsBase("default", "default", NONE).
    static void LogEvent(const std::string& eventName, const std::optional<std::vector<AnalyticsParameter>>& params);
    static void LogEvent(AdType adType, AdEvent adEvent, const std::vector<AnalyticsParameter>& params);
    static void LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemName);
    // data: the network's impression record, null for one that is not (the app-open paid event).
    static void LogImpressionData(AdMediation mediation, const sdk::ImpressionData* data, const std::string& adUnitId);
    static std::string RegexString(std::string_view value);

    static void InitBanner(game::BannerPos bannerPos);
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void UpdateBannerArea();
    // bannerHeight as a share of the UI root's height; 0 without a UI root.
    static float BannerShare();

    static void CheckLostConnection();
    static void TestInterstitial();
    static void TestVideoReward();

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::string& where);

    // Creates the manager from its resource when there is none; std::logic_error when that fails.
    static void CheckInstance();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focus) override;

private:
    static bool Contains(AdMediation mediation);
    // Seconds since the end of the last advert, rounded down.
    static long long SecondsSinceLastAd();
    // The AdMob backup start of a failed load or an unfilled request.
    static void StartAdmobBackup(AdType type, const std::string& log);
    static engine::Routine InitNetwork(AdMediation mediation, bool asBackup);
    static engine::Routine ShowWarningLostConnection();
    static engine::Routine ShowAdOpenSecondPhase();
    // The return-from-background rule: the app-open advert, else the lost-connection check.
    static void ReturnFromBackground();
    // parentTransform, taken from the UI manager when unset; null without either.
    static engine::RectTransform* BannerParent();
    void OnAdsFreeChanged(bool value);
    void OnUISizeChanged();
};

}  // namespace game
