// The app-open advert: one loaded advert kept ready, dropped when held too long, reloaded after
// every show, shown at start-up and on return from the background when the ads manager says so.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "game/ads/AdEvent.h"
#include "game/ads/AdMediation.h"
#include "sdk/ads/StandInMobileAds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Lives on the ads manager's object (kept across scene loads); every status goes to
// AdsManager::SetStatus as AppOpen / APPOPEN with the current placement.
class AdOpen : public engine::Component {
public:
    static constexpr std::string_view TAG = "ADOPEN ";
    static constexpr std::string_view kTestUnitId = "ca-app-pub-3940256099942544/9257395921";
    static constexpr double kMaxHoldHours = 3.5;
    static constexpr double kInitLimitSeconds = 3.0;

    AdMediation mediation = AdMediation::APPOPEN;
    sdk::ScreenOrientation screenOrientation = sdk::ScreenOrientation::AutoRotation;
    std::int32_t reloadTimeIfError = 15;
    std::int32_t countAutoReload = 0;
    std::int32_t maxAutoReload = 3;

    static inline std::string adUnitId;
    static inline std::string placementName = "app_open";
    static inline AdOpen* instance = nullptr;
    static inline bool IsInit = false;
    static inline std::optional<engine::DateTime> LastTimeLoaded;
    static inline AdEvent Status = AdEvent::Offer;

    static bool IsReady();
    static engine::Routine DOInit();
    static void Load();
    static void ShowOpenAdIfAvailable(const std::string& placement);
    static void Show(const std::string& placement);
    static void DestroyAd();

    // The stand-in service, or null without a component.
    static sdk::StandInMobileAds* Service();
    // The advert in hand, or null.
    static sdk::AppOpenAd* Advert();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Record(AdEvent event);
    static std::string ChosenUnitId();
    void OnInitialised(const std::string& status);
    void OnLoaded(std::shared_ptr<sdk::AppOpenAd> advert, const sdk::AdError* error, double loadStart);
    void Subscribe(sdk::AppOpenAd& advert);
    void OnClosed();
    void OnFailedToPresent(const sdk::AdError& error);
    void OnPresented();
    static void OnPaid(const sdk::AdValue& value);

    std::unique_ptr<sdk::StandInMobileAds> service_ = std::make_unique<sdk::StandInMobileAds>();
    std::shared_ptr<sdk::AppOpenAd> advert_;
    bool initFailed_ = false;
};

}  // namespace game
