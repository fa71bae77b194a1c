// The stand-in mobile-ads service's timeline: start, app-open load, show, paid, close.
#include "sdk/ads/StandInMobileAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/RealTimeDelay.h"

#include <utility>

namespace sdk {

namespace {

// Looked up afresh on each call, so the adverts and the service follow settings installed later.
// The reference lasts only as long as those settings.
const AdNetworkBehaviour& Behaviour() { return AdNetworkSettings::Current().For(StandInMobileAds::kNetworkName); }

}  // namespace

// The advert must be owned by a shared_ptr, as LoadAppOpen arranges: Show and Fail rely on
// weak_from_this, and without an owner their delayed callbacks would find nothing and stop.
AppOpenAd::AppOpenAd(std::string unitId, ScreenOrientation orientation, AdPromotion promotion)
    : unitId_(std::move(unitId)), orientation_(orientation), promotion_(std::move(promotion)) {}

AppOpenAd::~AppOpenAd() {
    if (AdCard* open = card_.get()) engine::Object::Destroy(open->gameObject());
}

void AppOpenAd::Fail(AdError error) {
    AfterRealSeconds(StandInMobileAds::kNetworkName, 0.0, [weak = weak_from_this(), error = std::move(error)] {
        const auto self = weak.lock();
        if (!self || self->destroyed_) return;
        // A copy: the handler may release this advert, and with it the handler.
        if (const auto failed = self->OnAdFullScreenContentFailed) failed(error);
    });
}

void AppOpenAd::Show() {
    if (destroyed_) return Fail({AdError::kShowFailed, "The advert has been destroyed"});
    if (shown_) return Fail({AdError::kShowFailed, "The advert has already been shown"});
    // Set before the fill is checked, so a refused show uses the advert up as well, and a second
    // Show reports that it has already been shown.
    shown_ = true;
    const AdNetworkBehaviour& behaviour = Behaviour();
    if (behaviour.fill == AdFill::Fail) return Fail({AdError::kShowFailed, "The advert failed to show"});
    const std::weak_ptr<AppOpenAd> weak = weak_from_this();
    auto onClosed = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // The reference is dropped first, so a close handler no longer finds a card here. The
        // locked pointer keeps the advert alive until this callback ends, even if the handler
        // releases the owner's reference.
        self->card_.Reset();
        if (self->destroyed_) return;
        if (const auto closed = self->OnAdFullScreenContentClosed) closed();
    };
    // The null callback means that reaching the end of the count-down earns nothing;
    // closeWhenWatched makes it close the card instead.
    card_.Reset(&AdCard::Open({.kind = AdCard::Kind::AppOpen,
                               .network = "Google Mobile Ads",
                               .promotion = promotion_,
                               .advertSeconds = behaviour.advertSeconds,
                               .closableAfterSeconds = behaviour.closableAfterSeconds,
                               .closeWhenWatched = true},
                              nullptr, std::move(onClosed)));
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    // The opened callback runs inside Show, while the impression and then the payment wait for the
    // timer. An advert destroyed in between reports neither.
    AfterRealSeconds(StandInMobileAds::kNetworkName, 0.0, [weak] {
        const auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
        if (self->OnAdPaid) self->OnAdPaid({.currencyCode = "USD", .valueMicros = kPaidMicros});
    });
}

void AppOpenAd::Destroy() {
    // Set before the card goes, so that delayed callbacks and a close arriving from now on stay
    // silent.
    destroyed_ = true;
    if (AdCard* open = card_.get()) engine::Object::Destroy(open->gameObject());
    card_.Reset();
}

// The same shared cell as in StandInAdNetwork: After holds it weakly, so a timer that outlives the
// service does nothing.
StandInMobileAds::StandInMobileAds() : self_(std::make_shared<StandInMobileAds*>(this)) {}

void StandInMobileAds::After(double seconds, std::function<void(StandInMobileAds&)> action) {
    AfterRealSeconds(kNetworkName, seconds, [weak = std::weak_ptr<StandInMobileAds*>(self_), action = std::move(action)] {
        if (const auto self = weak.lock()) action(**self);
    });
}

void StandInMobileAds::Initialize(InitDone done) {
    // Even when the start is long over, the answer goes through the timer, so `done` does not run
    // inside Initialize.
    if (initialised_) {
        After(0.0, [done = std::move(done)](StandInMobileAds&) {
            if (done) done(std::string(kReadyStatus));
        });
        return;
    }
    // Queued before the check below, so calls made during the start are answered too: three calls
    // share one timer and get three answers.
    waiting_.push_back(std::move(done));
    if (initialising_) return;
    initialising_ = true;
    After(Behaviour().initSeconds, [](StandInMobileAds& self) {
        self.initialising_ = false;
        self.initialised_ = true;
        // The list is emptied before the handlers run, and initialised_ is already set, so a
        // handler that calls Initialize takes the early path above and does not disturb this loop.
        for (InitDone& waiting : std::exchange(self.waiting_, {}))
            if (waiting) waiting(std::string(kReadyStatus));
    });
}

void StandInMobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    configuration_ = std::move(configuration);
    std::string devices;
    for (const std::string& device : configuration_.testDeviceIds) devices += (devices.empty() ? "" : ", ") + device;
    engine::Log::Info("[" + std::string(kNetworkName) + "] Request configuration: child-directed " +
                      (configuration_.tagForChildDirectedTreatment ? "on" : "off") + ", test devices [" + devices + "]");
}

void StandInMobileAds::LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, LoadDone done) {
    // Moves `done` away, so it may run only once per call; both uses return at once. The error
    // pointer is valid only during the callback, so a handler that keeps the error must copy it.
    const auto fail = [this, &done](AdError error) {
        After(0.0, [done = std::move(done), error = std::move(error)](StandInMobileAds&) {
            if (done) done(nullptr, &error);
        });
    };
    // This check comes first: an empty unit id before the start has completed is reported as not
    // initialised, not as an invalid request.
    if (!initialised_) return fail({AdError::kNotInitialised, "Mobile Ads has not finished initialising"});
    if (unitId.empty()) return fail({kInvalidRequest, "Invalid ad unit id"});
    // The fill is fixed when the load starts. Nothing records a load underway, so two calls run
    // side by side and each delivers an advert of its own.
    const AdNetworkBehaviour behaviour = Behaviour();
    After(behaviour.loadSeconds, [unitId, orientation, fill = behaviour.fill, done = std::move(done)](StandInMobileAds& self) {
        if (!done) return;
        if (fill == AdFill::NoFill) {
            const AdError error{AdError::kNoFill, "No fill"};
            return done(nullptr, &error);
        }
        // The pointer passed here is the advert's only owner, so the advert is destroyed after the
        // callback unless the handler keeps a copy.
        done(std::make_shared<AppOpenAd>(unitId, orientation, self.promotion ? self.promotion() : AdPromotion{}), nullptr);
    });
}

}  // namespace sdk
