// The stand-in network's timeline: start, load, show, reward and close.
#include "sdk/ads/StandInAdNetwork.h"

#include "engine/core/Log.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/RealTimeDelay.h"

#include <utility>

namespace sdk {

// self_ is a shared cell holding this object's address. Timers and card callbacks keep only weak
// pointers to it, so they find it expired once the network is destroyed. Copying is deleted, which
// keeps the address in the cell right.
StandInAdNetwork::StandInAdNetwork(std::string name)
    : name_(std::move(name)), self_(std::make_shared<StandInAdNetwork*>(this)) {}

StandInAdNetwork::~StandInAdNetwork() {
    if (AdCard* open = card_.get()) engine::Object::Destroy(open->gameObject());
    DestroyBanner();
}

const AdNetworkBehaviour& StandInAdNetwork::Behaviour() const { return AdNetworkSettings::Current().For(name_); }

void StandInAdNetwork::After(double seconds, std::function<void(StandInAdNetwork&)> action) {
    AfterRealSeconds(name_, seconds, [weak = std::weak_ptr<StandInAdNetwork*>(self_), action = std::move(action)] {
        // When the network is gone the action is dropped without a word, so no cleanup may depend
        // on it running.
        if (const auto self = weak.lock()) action(**self);
    });
}

void StandInAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    // Two flags are needed: initialising_ stops a second timer while the first runs, and
    // initialised_ stops a restart afterwards.
    if (initialising_ || initialised_) return;
    initialising_ = true;
    std::string units;
    for (const std::string& unit : adUnits) units += (units.empty() ? "" : ", ") + unit;
    engine::Log::Info("[" + name_ + "] Init " + appKey + " [" + units + "]");
    After(Behaviour().initSeconds, [](StandInAdNetwork& self) {
        // The flags change before the callback, so a handler may call Load straight away and be
        // accepted.
        self.initialising_ = false;
        self.initialised_ = true;
        if (self.onInitializationCompleted) self.onInitializationCompleted();
    });
}

void StandInAdNetwork::Load(Kind kind) {
    Slot& slot = SlotOf(kind);
    if (slot.loading || slot.ready) return;
    if (!initialised_) {
        // The zero delay reports the failure through the timer instead of from inside Load. The
        // slot is left untouched, so a later Load can still start.
        After(0.0, [kind](StandInAdNetwork& self) {
            if (auto& failed = self.EventsOf(kind).loadFailed)
                failed({AdError::kNotInitialised, "The network has not finished initialising"});
        });
        return;
    }
    slot.loading = true;
    // Copied, and the fill captured below, because the settings may change while the timer runs.
    // With loadSeconds 1, a switch to NoFill after 0.5 seconds leaves this load succeeding and
    // affects the next one.
    const AdNetworkBehaviour behaviour = Behaviour();
    After(behaviour.loadSeconds, [kind, fill = behaviour.fill](StandInAdNetwork& self) {
        Slot& done = self.SlotOf(kind);
        // Cleared before the callbacks, so a loadFailed handler can call Load again without being
        // turned away as a duplicate.
        done.loading = false;
        AdKindEvents& events = self.EventsOf(kind);
        // Only NoFill stops a load. With Fail the advert becomes ready here and is refused later,
        // in Show.
        if (fill == AdFill::NoFill) {
            if (events.loadFailed) events.loadFailed({AdError::kNoFill, "No fill"});
            return;
        }
        done.ready = true;
        if (events.ready) events.ready();
        if (events.availabilityChanged) events.availabilityChanged(true);
    });
}

bool StandInAdNetwork::IsReady(Kind kind) const {
    return (kind == Kind::Interstitial ? interstitial_ : rewarded_).ready;
}

void StandInAdNetwork::Show(Kind kind, const std::string& placement) {
    // Checked before the slot is touched, so an advert that is ready stays ready for a show after
    // the current card closes.
    if (card_) return FailShow(kind, {AdError::kShowFailed, "Another advert is showing"});
    Slot& slot = SlotOf(kind);
    if (!slot.ready) return FailShow(kind, {AdError::kNoFill, "No ads to show"});
    // From here the advert is used up, even if the Fail behaviour refuses it below; another show
    // needs another Load.
    slot.ready = false;
    if (auto& changed = EventsOf(kind).availabilityChanged) changed(false);
    const AdNetworkBehaviour& behaviour = Behaviour();
    if (behaviour.fill == AdFill::Fail) return FailShow(kind, {AdError::kShowFailed, "The advert failed to show"});
    Open(kind, placement, behaviour);
}

void StandInAdNetwork::FailShow(Kind kind, AdError error) {
    After(0.0, [kind, error = std::move(error)](StandInAdNetwork& self) {
        if (auto& failed = self.EventsOf(kind).showFailed) failed(error);
    });
}

// Opens the card and runs opened, showSucceeded and onImpression, in that order, before returning
// to the caller of Show. The reward and the close come later, through the two callbacks given to
// the card.
void StandInAdNetwork::Open(Kind kind, const std::string& placement, const AdNetworkBehaviour& behaviour) {
    AdCard::Options options{
        .kind = kind == Kind::Interstitial ? AdCard::Kind::Interstitial : AdCard::Kind::Rewarded,
        .network = name_,
        .promotion = promotion ? promotion() : AdPromotion{},
        .advertSeconds = behaviour.advertSeconds,
        .closableAfterSeconds = behaviour.closableAfterSeconds,
    };
    // Copied because the callbacks run long after this call, when the settings that `behaviour`
    // refers to may have been replaced.
    const bool rewardAfterClose = behaviour.rewardAfterClose;
    const std::weak_ptr<StandInAdNetwork*> weak = self_;
    // Pays the reward at the end of the count-down, with the card still open. With
    // rewardAfterClose set, onClosed takes over, so the two never both pay.
    auto onWatched = [weak, kind, placement, rewardAfterClose] {
        const auto self = weak.lock();
        if (!self || kind != Kind::Rewarded || rewardAfterClose) return;
        if (auto& earned = (*self)->rewarded.rewarded) earned(placement);
    };
    auto onClosed = [weak, kind, placement, rewardAfterClose] {
        const auto self = weak.lock();
        if (!self) return;
        StandInAdNetwork& network = **self;
        // Must be read before the reference is reset, since the card itself holds the watched
        // state. The reset then comes before `closed`, so a handler can show another advert
        // without being told that one is still showing.
        const bool watched = network.card_ && network.card_->watched();
        network.card_.Reset();
        AdKindEvents& events = network.EventsOf(kind);
        if (events.closed) events.closed();
        // With advertSeconds 5 and closableAfterSeconds 2, a card closed at 3 seconds has watched
        // false and earns nothing. After a full count-down the extra timer puts the reward behind
        // the `closed` callback.
        if (kind == Kind::Rewarded && rewardAfterClose && watched) {
            network.After(0.0, [placement](StandInAdNetwork& later) {
                if (auto& earned = later.rewarded.rewarded) earned(placement);
            });
        }
    };
    card_.Reset(&AdCard::Open(std::move(options), std::move(onWatched), std::move(onClosed)));
    AdKindEvents& events = EventsOf(kind);
    if (events.opened) events.opened();
    if (events.showSucceeded) events.showSucceeded();
    if (onImpression)
        onImpression({.adNetwork = name_,
                      .adUnit = kind == Kind::Interstitial ? "interstitial" : "rewarded_video",
                      .instanceName = "stand-in",
                      .country = "",
                      .revenue = 0.0,
                      .lifetimeRevenue = 0.0});
}

void StandInAdNetwork::LoadBanner(BannerEdge edge) {
    DestroyBanner();
    // DestroyBanner has just raised the counter, so this number belongs to this load alone. If the
    // first load holds 1 and a second call raises the counter to 2, the first completion compares
    // 1 with 2 and stops.
    const int load = bannerLoads_;
    if (!initialised_) {
        After(0.0, [load](StandInAdNetwork& self) {
            if (load == self.bannerLoads_ && self.onBannerLoadFailed)
                self.onBannerLoadFailed({AdError::kNotInitialised, "The network has not finished initialising"});
        });
        return;
    }
    const AdNetworkBehaviour behaviour = Behaviour();
    engine::Log::Info("[" + name_ + "] LoadBanner " + (edge == BannerEdge::Top ? "top" : "bottom"));
    After(behaviour.loadSeconds, [load, edge, fill = behaviour.fill](StandInAdNetwork& self) {
        if (load != self.bannerLoads_) return;
        if (fill == AdFill::NoFill) {
            if (self.onBannerLoadFailed) self.onBannerLoadFailed({AdError::kNoFill, "No fill"});
            return;
        }
        // The promotion is asked for when the load completes, not when it starts. The share
        // callback looks up bannerShare each time it is called, so the owner may set or change it
        // later; without one, or without the network, the default share applies.
        self.banner_.Reset(&AdBanner::Create(edge, self.name_, self.promotion ? self.promotion() : AdPromotion{},
                                             [weak = std::weak_ptr<StandInAdNetwork*>(self.self_)] {
                                                 const auto network = weak.lock();
                                                 if (!network || !(*network)->bannerShare) return AdBanner::kDefaultShare;
                                                 return (*network)->bannerShare();
                                             }));
        if (self.onBannerLoaded) self.onBannerLoaded();
    });
}

void StandInAdNetwork::DisplayBanner() {
    if (AdBanner* loaded = banner_.get()) loaded->gameObject().SetActive(true);
}

void StandInAdNetwork::HideBanner() {
    if (AdBanner* loaded = banner_.get()) loaded->gameObject().SetActive(false);
}

void StandInAdNetwork::DestroyBanner() {
    // Raised even when no banner exists, because a load may be underway and its completion must
    // find a different number.
    ++bannerLoads_;
    if (AdBanner* loaded = banner_.get()) engine::Object::Destroy(loaded->gameObject());
    banner_.Reset();
}

// A hidden banner stays loaded, so having one is not enough: its object must be active too.
bool StandInAdNetwork::bannerShown() const {
    const AdBanner* loaded = banner_.get();
    return loaded && loaded->gameObject().activeSelf();
}

void StandInAdNetwork::SetAdaptersDebug(bool enabled) const {
    engine::Log::Info("[" + name_ + "] Adapters debug " + (enabled ? "on" : "off"));
}

void StandInAdNetwork::ShouldTrackNetworkState(bool track) const {
    engine::Log::Info("[" + name_ + "] Track network state " + (track ? "on" : "off"));
}

void StandInAdNetwork::ValidateIntegration() const {
    engine::Log::Info("[" + name_ + "] Integration: stand-in network, nothing to validate");
}

}  // namespace sdk
