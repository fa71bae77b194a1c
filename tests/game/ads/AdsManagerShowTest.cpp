// Interstitial and rewarded adverts through the working network: pause, sound, reward, statuses, fills.
#include "tests/game/ads/AdsFixture.h"

#include "engine/core/Log.h"

namespace ads_test {
namespace {

using game::IronHelper;

// Follows adverts from request to close and reload. An interstitial answers success as soon as it
// opens, while a rewarded advert answers when its count-down ends, or after the close if the
// network reports late. The game stands still in between, so the tests step real frames and check
// the time scale, the sound and the two event lists at chosen moments. Fill and load times are set
// before Boot when the first load has to feel them.
TEST_F(AdsTest, AnInterstitialPausesTheGameFadesTheSoundAndResumesOnClose) {
    int songPauses = 0;
    AdsManager::pauseSong = [&songPauses] { ++songPauses; };
    Boot();
    ASSERT_TRUE(IronHelper::InterIsReady());
    // Drops the load statuses from Boot, so the full sequence compared below starts at the
    // request.
    statuses_.clear();

    AdsManager::ShowInterstitial(Recorder(), "inter_ingame_screen", "default", false);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(songPauses, 1);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::Inter}}));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(audio_.volume(), 0.0f) << "the fade runs on real time while the game stands still";

    // With the 0.3 seconds above this makes 2.3, past the 2 seconds before which a close is
    // ignored.
    RunSeconds(2.0);
    CloseCard();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Long enough for both the sound to fade back in and the 1-second reload to finish, which is
    // why the sequence below ends with a loaded advert.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(audio_.volume(), 1.0f);
    EXPECT_EQ(EventsOf(AdType::Inter), (std::vector<AdEvent>{AdEvent::Show, AdEvent::ShowStart, AdEvent::ShowSuccess,
                                                              AdEvent::Close, AdEvent::Load, AdEvent::LoadAvaiable}));
    EXPECT_EQ(answers_.size(), 1u) << "answered once";
    EXPECT_EQ(AdsManager::totalInterSuccess, 1);
    EXPECT_EQ(AdsManager::UserData()->TotalAdInterstitial(), 1);
    const auto names = EventNames();
    // Looks for presence only; the order of the analytics events is not checked here.
    for (const char* name : {"ad_inter_show", "ad_inter_showstart", "ad_inter_showsuccess", "ad_success", "ad_inter_close"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// The reward is due at 5 seconds. At 4.5 there is no answer, at 5.1 there is one, and the close
// afterwards must not add a second.
TEST_F(AdsTest, ARewardedAdvertRewardsOnlyWhenWatchedToItsEnd) {
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "ads_X5_coin_by_ads", "cash");
    ASSERT_NE(Card(), nullptr);
    RunSeconds(4.5);
    EXPECT_TRUE(answers_.empty()) << "not yet at the end of the count-down";
    RunSeconds(0.6);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::Reward}}));
    CloseCard();
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_EQ(AdsManager::totalRewardSuccess, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A skip gives the caller no answer at all, neither success nor failure. Code that waits on the
// callback must not count on hearing about a skipped advert; the close is visible in the statuses
// instead.
TEST_F(AdsTest, ASkippedRewardedAdvertLeavesItsRequestUnansweredUntilTheNextReplacesIt) {
    Boot();
    std::vector<Answer> first;
    AdsManager::ShowVideoReward([&first](AdEvent e, AdType t) { first.push_back({e, t}); }, "rv", "UnlockNewSong");
    RunSeconds(1.0);
    Card()->Close();
    EXPECT_NE(Card(), nullptr) << "the close button only appears after two seconds";
    // Brings the advert to 2.5 seconds: it can be closed, but the reward at 5 has not been earned.
    RunSeconds(1.5);
    CloseCard();
    EXPECT_TRUE(first.empty());
    const auto rewardEvents = EventsOf(AdType::Reward);
    // Guards the index below. The close is second from the end because the reload has started by
    // now, but its 1 second is not over.
    ASSERT_GE(rewardEvents.size(), 2u);
    EXPECT_EQ(rewardEvents[rewardEvents.size() - 2], AdEvent::Close) << "then the reload";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Gives the reload its 1 second, so the next request finds an advert ready.
    RunSeconds(1.5);
    AdsManager::ShowVideoReward(Recorder(), "rv", "UnlockNewSong");
    RunSeconds(5.5);
    // The second advert's reward must reach the new callback and leave the skipped one silent.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::Reward}}));
}

// Some networks report the reward after the close. The count-down is over at 5.5 seconds, yet the
// answer is still open, so closing must not drop the pending callback.
TEST_F(AdsTest, ARewardReportedAfterTheCloseStillAnswersTheRequest) {
    Network().rewardAfterClose = true;
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "reborn", "default");
    RunSeconds(5.5);
    EXPECT_TRUE(answers_.empty());
    CloseCard();
    RunSeconds(0.1);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::Reward}}));
}

// Each row pairs what the network does with the answer the caller should hear. The connection
// matters when there is no fill: online that is not available, offline it is no internet.
struct FillCase {
    const char* name;
    sdk::AdFill fill;
    bool online;
    AdType type;
    AdEvent expected;
};

class AdsFillTest : public AdsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdsFillTest, WhatTheNetworkDoesIsWhatTheRequestHears) {
    const FillCase& c = GetParam();
    // Both are set before Boot because the first loads run there; set later, an advert could
    // already be loaded.
    Network().fill = c.fill;
    online_ = c.online;
    Boot();
    if (c.type == AdType::Inter)
        AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    else
        AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    // A failure to show may arrive some frames after the request, so the answer is read after six
    // more.
    RunSeconds(0.1);
    EXPECT_EQ(answers_, (std::vector<Answer>{{c.expected, c.type}}));
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a failed advert leaves the game running";
    // A flag left set here would say that an advert still holds the game, though none is open.
    EXPECT_FALSE(AdsManager::isPausedByAd);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, AdsFillTest,
    ::testing::Values(FillCase{"InterNoFill", sdk::AdFill::NoFill, true, AdType::Inter, AdEvent::ShowNotAvailable},
                      FillCase{"InterNoFillOffline", sdk::AdFill::NoFill, false, AdType::Inter, AdEvent::ShowNoInternet},
                      FillCase{"InterFailsToShow", sdk::AdFill::Fail, true, AdType::Inter, AdEvent::ShowFailed},
                      FillCase{"RewardNoFill", sdk::AdFill::NoFill, true, AdType::Reward, AdEvent::ShowNotAvailable},
                      FillCase{"RewardNoFillOffline", sdk::AdFill::NoFill, false, AdType::Reward, AdEvent::ShowNoInternet},
                      FillCase{"RewardFailsToShow", sdk::AdFill::Fail, true, AdType::Reward, AdEvent::ShowFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AnUnfilledRewardedRequestTellsThePlayer) {
    engine::LogCapture log;
    Network().fill = sdk::AdFill::NoFill;
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    EXPECT_TRUE(log.Contains("Video not ready, please try again...!"));
}

// Boot covers 3 seconds and 9 more make 12, past the 0.5 of start-up plus the 10 of loading. The
// first request comes too early and is answered at once instead of waiting.
TEST_F(AdsTest, ASlowLoadIsNotReadyUntilItEnds) {
    Network().loadSeconds = 10.0;
    Boot();
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Inter}}));
    RunSeconds(9.0);
    EXPECT_TRUE(IronHelper::InterIsReady());
    // Forced, so that only readiness decides.
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", true);
    EXPECT_NE(Card(), nullptr);
}

// The game starts advertising beside its other services, so the menu's first request can come
// while the networks are still starting.
TEST_F(AdsTest, ARequestDuringTheStartUpStartsTheNetworksOnce) {
    engine::LogCapture log;
    Manager().StartCoroutine(AdsManager::DOInit());
    // A tenth of a second is less than the 0.5 the network needs to start, so the request falls
    // inside the start-up.
    RunSeconds(0.1);
    ASSERT_FALSE(AdsManager::IsInit);
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", true);
    RunSeconds(3.0);
    EXPECT_TRUE(AdsManager::IsInit);
    // The log line counts the starts: a request that began its own start-up would make it two.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "[AdsManager] Init IRON"), 1);
    EXPECT_FALSE(AdsManager::isInitialising);
}

// The advert was loaded while the network still filled, yet showing it fails, so the fill is read
// again at the time of the show.
TEST_F(AdsTest, AScenarioStepChangesTheFillFromNowOn) {
    Boot();
    sdk::AdNetworkSettings::Current().SetFillForAll(sdk::AdFill::Fail);
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    RunSeconds(0.1);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowFailed, AdType::Inter}}));
}

// Counted from the end of Boot, the loads stand at 1 after 14 seconds, 2 after 15.5 and 4 after
// 47.5. That is the first load and three retries, and another minute adds nothing.
TEST_F(AdsTest, ThreeLoadFailuresAreRetriedFifteenSecondsApartAndNoMore) {
    Network().fill = sdk::AdFill::NoFill;
    Boot();
    const auto interLoads = [this] {
        const auto events = EventsOf(AdType::Inter);
        return std::count(events.begin(), events.end(), AdEvent::Load);
    };
    EXPECT_EQ(interLoads(), 1);
    RunSeconds(14.0);
    EXPECT_EQ(interLoads(), 1);
    RunSeconds(1.5);
    EXPECT_EQ(interLoads(), 2);
    RunSeconds(32.0);
    EXPECT_EQ(interLoads(), 4);
    RunSeconds(60.0);
    EXPECT_EQ(interLoads(), 4) << "the fourth failure schedules no retry";
}

// The earlier scale is not restored: 0.5 before the advert becomes 1 after it. A caller that runs
// the game slower has to set its scale again.
TEST_F(AdsTest, AfterAnAdvertTheTimeScaleIsOneWhateverItWasBefore) {
    Boot();
    engine::Time::SetTimeScale(0.5f);
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    RunSeconds(2.5);
    CloseCard();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The request finds nothing loaded and starts a new load. Its failure must not set the time scale
// to 1, which would end a pause that no advert had made.
TEST_F(AdsTest, ALoadFailureDoesNotStartAGameThePlayerPaused) {
    Network().fill = sdk::AdFill::NoFill;
    Boot();
    const auto failures = [this] {
        const auto names = EventNames();
        return std::count(names.begin(), names.end(), "ad_inter_loadnotavaiable");
    };
    // Boot's own load has failed already, so the new failure is measured against this count.
    const auto before = failures();
    engine::Time::SetTimeScale(0.0f);
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    RunSeconds(2.0);
    EXPECT_EQ(failures(), before + 1) << "the reload has failed";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// The card itself tells whether it can be closed: not at the start, but at 2.1 seconds, just past
// the 2-second wait.
TEST_F(AdsTest, TheAdvertMayBeClosedOnlyAfterItsWait) {
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    ASSERT_NE(Card(), nullptr);
    EXPECT_FALSE(Card()->closable());
    RunSeconds(2.1);
    EXPECT_TRUE(Card()->closable());
}

}  // namespace
}  // namespace ads_test
