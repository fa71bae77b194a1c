// A stand-in for a vendor's ad network SDK: asynchronous start, loads that take time and can fail, a real advert card.
#pragma once

#include "engine/core/ObjectRef.h"
#include "sdk/ads/AdBanner.h"
#include "sdk/ads/AdCard.h"
#include "sdk/ads/AdKindEvents.h"
#include "sdk/ads/AdNetworkBehaviour.h"
#include "sdk/ads/AdPromotion.h"
#include "sdk/ads/ImpressionData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

// Behaves as AdNetworkSettings::Current() says for its name, read when a load starts (fill,
// latency) and when a show starts (fail). Its timers run on real time through the current
// tween manager; without one, nothing it starts ever completes (logged once per call). Every
// callback runs on the main thread, a frame or more after the call that caused it, except
// those of an advert that opens: `opened` (and an interstitial's `showSucceeded`) come at once.
class StandInAdNetwork {
public:
    enum class Kind { Interstitial, Rewarded };
    using BannerEdge = sdk::BannerEdge;

    explicit StandInAdNetwork(std::string name);
    // Closes an open advert and removes the banner without telling anyone: its owner is going away.
    ~StandInAdNetwork();
    StandInAdNetwork(const StandInAdNetwork&) = delete;
    StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

    const std::string& name() const { return name_; }

    std::function<void()> onInitializationCompleted;
    AdKindEvents interstitial;
    AdKindEvents rewarded;
    std::function<void()> onBannerLoaded;
    std::function<void(const AdError&)> onBannerLoadFailed;
    // The banner's height as a share of the screen's, asked every frame while it shows.
    AdBanner::Share bannerShare;
    std::function<void(const ImpressionData&)> onImpression;
    // What the next advert card promotes.
    std::function<AdPromotion()> promotion;

    // Completes after initSeconds; later calls change nothing.
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    bool initialised() const { return initialised_; }

    // A load while one runs or an advert is ready does nothing; before the start has
    // completed it fails (AdError::kNotInitialised).
    void Load(Kind kind);
    bool IsReady(Kind kind) const;
    // Shows the ready advert for the placement, or reports showFailed.
    void Show(Kind kind, const std::string& placement);
    // The advert on screen, or null.
    AdCard* card() const { return card_.get(); }

    // Loads a banner for the edge with the latency and fill of a load, replacing the banner
    // and any banner load underway; before the start has completed it fails
    // (AdError::kNotInitialised). A banner has no show of its own, so "fail" fills it.
    void LoadBanner(BannerEdge edge);
    // Shows or hides the loaded banner; nothing without one.
    void DisplayBanner();
    void HideBanner();
    // Removes the banner and drops a banner load underway.
    void DestroyBanner();
    bool bannerShown() const;
    // The loaded banner, shown or not, or null.
    AdBanner* banner() const { return banner_.get(); }

    // Calls a real SDK takes that change nothing here.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void ValidateIntegration() const;
    void SetAdaptersDebug(bool enabled) const;
    void ShouldTrackNetworkState(bool track) const;
    std::string advertiserId() const { return "stand-in-" + name_; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
    };

    Slot& SlotOf(Kind kind) { return kind == Kind::Interstitial ? interstitial_ : rewarded_; }
    AdKindEvents& EventsOf(Kind kind) { return kind == Kind::Interstitial ? interstitial : rewarded; }
    // Runs `action` on this network after `seconds` of real time, unless it is gone by then.
    void After(double seconds, std::function<void(StandInAdNetwork&)> action);
    void FailShow(Kind kind, AdError error);
    void Open(Kind kind, const std::string& placement, const AdNetworkBehaviour& behaviour);
    const AdNetworkBehaviour& Behaviour() const;

    std::string name_;
    std::shared_ptr<StandInAdNetwork*> self_;
    Slot interstitial_;
    Slot rewarded_;
    engine::ObjectRef<AdCard> card_;
    engine::ObjectRef<AdBanner> banner_;
    // Counts banner loads, so that a completion of a replaced or dropped load is ignored.
    int bannerLoads_ = 0;
    bool initialising_ = false;
    bool initialised_ = false;
    bool paused_ = false;
};

}  // namespace sdk
