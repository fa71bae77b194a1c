// A stand-in for the mobile-ads service's app-open adverts: a start with a status, loads that take
// time and can fail, and a loaded advert with its full-screen events.
#pragma once

#include "engine/core/ObjectRef.h"
#include "sdk/ads/AdCard.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdPromotion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// What an advert earned, in millionths of the currency.
struct AdValue {
    std::string currencyCode;
    std::int64_t valueMicros = 0;
};

enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    std::vector<std::string> testDeviceIds;
};

// One loaded app-open advert. Its events come on the main thread; `OnAdPaid` may come from any
// thread, as on the platforms where the real service runs it on a thread of its own.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    static constexpr std::int64_t kPaidMicros = 1800;

    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

    AppOpenAd(std::string unitId, ScreenOrientation orientation, AdPromotion promotion);
    // Takes a card still on screen away without telling anyone.
    ~AppOpenAd();
    AppOpenAd(const AppOpenAd&) = delete;
    AppOpenAd& operator=(const AppOpenAd&) = delete;

    const std::string& unitId() const { return unitId_; }
    ScreenOrientation orientation() const { return orientation_; }
    // Covers the screen with the advert; an advert shows once, and not after Destroy.
    void Show();
    // Releases the advert: no event comes after it.
    void Destroy();
    bool destroyed() const { return destroyed_; }
    AdCard* card() const { return card_.get(); }

private:
    void Fail(AdError error);

    std::string unitId_;
    ScreenOrientation orientation_;
    AdPromotion promotion_;
    engine::ObjectRef<AdCard> card_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Behaves as AdNetworkSettings::Current() says for kNetworkName: initSeconds, loadSeconds and
// fill at a load ("nofill" fails it), "fail" at a show, and the card's lengths. Completions come
// on the main thread through the current tween manager, a frame or more after the call.
class StandInMobileAds {
public:
    static constexpr std::string_view kNetworkName = "googleMobileAds";
    static constexpr std::string_view kReadyStatus = "Google Mobile Ads: Ready";
    static constexpr int kInvalidRequest = 1;

    using InitDone = std::function<void(const std::string& status)>;
    // An advert, or an error and none.
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;

    StandInMobileAds();
    StandInMobileAds(const StandInMobileAds&) = delete;
    StandInMobileAds& operator=(const StandInMobileAds&) = delete;

    // Completes after initSeconds; a later call completes at once with the same status.
    void Initialize(InitDone done);
    bool initialised() const { return initialised_; }
    void SetRequestConfiguration(RequestConfiguration configuration);
    const RequestConfiguration& requestConfiguration() const { return configuration_; }

    // Fails before the start has completed (AdError::kNotInitialised) and for an empty unit id.
    void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, LoadDone done);
    // What the next advert card promotes.
    std::function<AdPromotion()> promotion;

private:
    void After(double seconds, std::function<void(StandInMobileAds&)> action);

    std::shared_ptr<StandInMobileAds*> self_;
    RequestConfiguration configuration_;
    std::vector<InitDone> waiting_;
    bool initialising_ = false;
    bool initialised_ = false;
};

}  // namespace sdk
