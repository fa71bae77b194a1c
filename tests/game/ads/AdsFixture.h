// An application on the manual clock with tweens, a loopback audio device, recorded analytics and
// the ads manager with its adapters, its stand-in network scripted per test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IronHelper.h"
#include "game/services/RecordingAnalytics.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "tests/game/support/AdsState.h"
#include "tests/game/support/ForgottenState.h"

namespace ads_test {

using game::AdEvent;
using game::AdsManager;
using game::AdType;

// Common ground for the advert tests. The fixture's constructor installs a scripted network, a
// reachability answer read from a flag and a status listener, so a test can set its conditions
// first and then call Boot. Requests go through AdsManager's static calls; their callbacks collect
// in one list and the broadcast statuses in another. Time moves only when frames are stepped,
// which makes loads, count-downs and fades land on known frames.
struct Answer {
    AdEvent event;
    AdType type;
    bool operator==(const Answer&) const = default;
};

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        // Tweens advance inside the frame loop with both scaled and unscaled time, so a fade on
        // real time can still finish while an advert holds the time scale at zero.
        app_.AddFrameHook(engine::FramePhase::Tweens,
                          [this] { tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
        game::AnalyticsGateway::instance = analytics_;
        game::AdsSettings settings;
        settings.useBanner = game::AdMediation::NONE;
        AdsManager::adsSettings = settings;
        // The flag is read at the moment of the call, so a test may change online_ after
        // construction and the manager sees the new value.
        AdsManager::reachability = [this] {
            return online_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                           : engine::NetworkReachability::NotReachable;
        };
        sdk::AdNetworkSettings network;
        // Start-up and the first load take 0.5 + 1.0 seconds here, which the 3 seconds in Boot
        // cover. An advert can be closed from 2 seconds and pays its reward at 5, so a close in
        // between is a skip.
        network.defaults = {.fill = sdk::AdFill::Fill,
                            .initSeconds = 0.5,
                            .loadSeconds = 1.0,
                            .advertSeconds = 5.0,
                            .closableAfterSeconds = 2.0,
                            .rewardAfterClose = false};
        sdk::AdNetworkSettings::Install(network);
        AdsManager::OnStateChanged.Add(
            {this, [this](AdType type, AdEvent event, std::string placement, std::string item) {
                 statuses_.push_back({type, event, placement, item});
             }});
    }

    struct Status {
        AdType type;
        AdEvent event;
        std::string placement;
        std::string item;
        bool operator==(const Status&) const = default;
    };

    sdk::AdNetworkBehaviour& Network() { return sdk::AdNetworkSettings::Current().defaults; }

    // Created on first use, which lets a test run with no manager at all by not calling this or
    // Boot.
    AdsManager& Manager() {
        if (!AdsManager::instance) AdsManager::Create();
        return *AdsManager::instance;
    }

    // Starts advertising and lets the first loads finish.
    void Boot() {
        Manager().StartCoroutine(AdsManager::DOInit());
        RunSeconds(3.0);
    }

    // One step is a sixtieth of a second, so 5.5 seconds become 330 frames. Rounding keeps a
    // product that falls just below a whole number from losing a frame.
    void RunSeconds(double seconds) { app_.Step(static_cast<int>(std::lround(seconds * 60.0))); }

    sdk::AdCard* Card() { return game::IronHelper::Service() ? game::IronHelper::Service()->card() : nullptr; }

    void CloseCard() {
        // A failed assertion leaves this helper but not the calling test, which carries on with
        // its next line.
        ASSERT_NE(Card(), nullptr);
        Card()->Close();
        app_.Step();
    }

    game::AdsCallback Recorder() {
        return [this](AdEvent event, AdType type) { answers_.push_back({event, type}); };
    }

    std::vector<AdEvent> EventsOf(AdType type) const {
        std::vector<AdEvent> events;
        for (const Status& status : statuses_)
            if (status.type == type) events.push_back(status.event);
        return events;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics_->calls)
            if (call.kind == game::RecordingAnalytics::Call::Kind::Event) names.push_back(call.name);
        return names;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testing_support::ForgottenState<testing_support::ForgetAdsState> forgotten_;
    std::shared_ptr<game::RecordingAnalytics> analytics_ = std::make_shared<game::RecordingAnalytics>();
    engine::AudioDevice audio_{engine::AudioDeviceMode::Loopback};
    engine::TweenManager tweens_;
    engine::Application app_{std::make_unique<engine::ManualClock>()};
    bool online_ = true;
    std::vector<Answer> answers_;
    std::vector<Status> statuses_;
};

}  // namespace ads_test
