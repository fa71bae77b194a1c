// Pacing, ad-free players, the fallback order, names and notices of the ads manager.
#include "tests/game/ads/AdsFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace ads_test {
namespace {

// Checks when a request is refused, which network answers it and under what names it is recorded.
// Most tests boot the fixture, make one or two static requests and compare the callback answers
// with the recorded statuses; the two lists differ on purpose, since a refusal is answered but not
// recorded. The last tests cover static helpers that turn names, notices and the common analytics
// parameters into text.
struct PacingCase {
    const char* name;
    int framesSinceLastAd;
    bool forceToShow;
    bool shown;
};

class AdsPacingTest : public AdsTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AdsPacingTest, AnInterstitialWaitsForThePacing) {
    const PacingCase& c = GetParam();
    AdsManager::gameConfig.inter_inter_pacing = 60;
    Boot();
    // Set after Boot, because the 3 seconds it runs would otherwise count towards the pacing.
    AdsManager::lastTimeShowAd = engine::Time::realtimeSinceStartup();
    // At 60 frames a second, 3594 frames are 59.9 seconds and 3600 are exactly 60.0, so the cases
    // sit on both sides of the limit and show that reaching it is enough.
    app_.Step(c.framesSinceLastAd);
    // Boot has already recorded load statuses; without this the check for an empty list would fail
    // on them.
    statuses_.clear();
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", c.forceToShow);
    EXPECT_EQ(Card() != nullptr, c.shown);
    if (!c.shown) {
        EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotTime, AdType::Inter}}));
        EXPECT_TRUE(statuses_.empty()) << "a refusal records nothing";
    }
}

// The forced cases repeat 59.9 seconds and add 1 second, to show that the flag lifts the pacing
// however recent the last advert was.
INSTANTIATE_TEST_SUITE_P(Pacing, AdsPacingTest,
                         ::testing::Values(PacingCase{"At59_9s", 3594, false, false}, PacingCase{"At60_0s", 3600, false, true},
                                           PacingCase{"ForcedAt59_9s", 3594, true, true}, PacingCase{"ForcedAt1s", 60, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class AdFree { Vip, RemovedAds, Toggle };

class AdsAdFreeTest : public AdsTest, public ::testing::WithParamInterface<AdFree> {};

// Three separate sources make a player ad-free, and each must block interstitials by itself. A
// rewarded advert is the player's own choice, so it still opens.
TEST_P(AdsAdFreeTest, AnAdFreePlayerGetsNoInterstitialButMayWatchRewardedAdverts) {
    Boot();
    switch (GetParam()) {
        case AdFree::Vip: AdsManager::userData.set_isVIP(true); break;
        case AdFree::RemovedAds: AdsManager::userData.set_isRemovedAds(true); break;
        case AdFree::Toggle: {
            auto& toggle = engine::GameObject::Create("RemoveAds").AddComponent<engine::Toggle>();
            toggle.SetIsOn(true);
            // The toggle is handed to the manager after Boot, so the rule has to read it at the
            // time of the request.
            Manager().removeAdsToggle.Reset(&toggle);
            break;
        }
    }
    statuses_.clear();
    // Forced, so that pacing cannot be the cause of the refusal.
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", true);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotTime, AdType::Inter}})) << "forcing does not lift the ad-free rule";
    EXPECT_TRUE(statuses_.empty());
    EXPECT_EQ(Card(), nullptr);

    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    EXPECT_NE(Card(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AdFree, AdsAdFreeTest, ::testing::Values(AdFree::Vip, AdFree::RemovedAds, AdFree::Toggle));

// The reward lands at 5 seconds and the clock is read at 5.5, so the stored time lies about half a
// second back, inside the 0.6 tolerance. After the close and 2 more seconds some 2.5 seconds have
// passed, far below the 60 needed.
TEST_F(AdsTest, ARewardedSuccessRestartsTheInterstitialPacing) {
    AdsManager::gameConfig.inter_inter_pacing = 60;
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    RunSeconds(5.5);
    const double rewardedAt = AdsManager::lastTimeShowAd;
    EXPECT_NEAR(rewardedAt, engine::Time::realtimeSinceStartup(), 0.6);
    CloseCard();
    RunSeconds(2.0);
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    // The rewarded success is already in the list, so the refusal is looked for at its end.
    EXPECT_EQ(answers_.back(), (Answer{AdEvent::ShowNotTime, AdType::Inter}));
}

// The request is recorded with the raw empty names, and the default is filled in before the advert
// starts. Moving the substitution earlier would change the first status.
TEST_F(AdsTest, AnEmptyPlacementIsRecordedAsGivenThenAsDefault) {
    Boot();
    statuses_.clear();
    AdsManager::ShowInterstitial(Recorder(), "", "", false);
    // Stops the test before the indexing below if fewer than two statuses arrived.
    ASSERT_GE(statuses_.size(), 2u);
    EXPECT_EQ(statuses_[0], (Status{AdType::Inter, AdEvent::Show, "", ""}));
    EXPECT_EQ(statuses_[1], (Status{AdType::Inter, AdEvent::ShowStart, "default", "default"}));
}

TEST_F(AdsTest, WithNoNetworkBothRequestsAnswerNotAvailableAfterTheirShowStatus) {
    // Emptied before Boot, so the start-up finds no network to start.
    Manager().adsNetWork.clear();
    Boot();
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Reward},
                                             {AdEvent::ShowNotAvailable, AdType::Inter}}));
    EXPECT_EQ(EventsOf(AdType::Reward), (std::vector<AdEvent>{AdEvent::Show, AdEvent::ShowNotAvailable}));
    EXPECT_EQ(EventsOf(AdType::Inter), (std::vector<AdEvent>{AdEvent::Show, AdEvent::ShowNotAvailable}));
}

// The callback hears the type of the advert that was shown, not the one asked for, so a caller
// that pays out on the reward type alone would miss this success.
TEST_F(AdsTest, ARewardedRequestThatFallsBackToAnInterstitialEndsTypedInter) {
    AdsManager::gameConfig.forceRewardToInter = true;
    Boot();
    // A skipped rewarded advert leaves the next one loading while the interstitial is ready.
    AdsManager::ShowVideoReward(nullptr, "rv", "default");
    // At 2.1 seconds the advert can be closed but its reward at 5 is still far off. The next
    // rewarded load needs a full second, and closing steps a single frame, so it cannot be ready
    // yet.
    RunSeconds(2.1);
    CloseCard();
    ASSERT_FALSE(game::IronHelper::RewardIsReady());
    ASSERT_TRUE(game::IronHelper::InterIsReady());
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowSuccess, AdType::Inter}}));
    EXPECT_EQ(Card()->options().kind, sdk::AdCard::Kind::Interstitial);
}

// The two kinds of request fail differently with this network: an interstitial is reported as
// failed, a rewarded one as not available. Neither may touch the time scale, since no advert would
// close and set it back.
TEST_F(AdsTest, MaxAsTheDefaultNetworkNeverShowsNorPausesTheGame) {
    Manager().adsNetWork = {game::AdMediation::MAX};
    Boot();
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", false);
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    EXPECT_EQ(answers_,
              (std::vector<Answer>{{AdEvent::ShowFailed, AdType::Inter}, {AdEvent::ShowNotAvailable, AdType::Reward}}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Card(), nullptr);
}

// Neither Manager nor Boot is called, so the instance stays empty. The static requests must still
// answer, and forcing makes no difference.
TEST_F(AdsTest, WithoutAManagerRequestsAnswerNotAvailable) {
    AdsManager::ShowInterstitial(Recorder(), "inter", "default", true);
    AdsManager::ShowVideoReward(Recorder(), "rv", "default");
    EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotAvailable, AdType::Inter},
                                             {AdEvent::ShowNotAvailable, AdType::Reward}}));
}

// A capital gets an underscore before it unless it opens the text or follows a space. A run of
// capitals is split letter by letter, so IRON becomes i_r_o_n.
TEST(AdsRegexString, SplitsWordsAndLowersThem) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"IRON", "i_r_o_n"}, {"Wifi", "wifi"}, {"ironSource", "iron_source"}, {"", ""}, {"Carrier", "carrier"},
        {"Two Words", "two words"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(AdsManager::RegexString(in), out) << in;
}

TEST(AdsShowNotice, TellsThePlayerOfTheOutcomesThatNeedIt) {
    const std::vector<std::pair<AdEvent, const char*>> cases{
        {AdEvent::ShowNoInternet, "Please check your internet connection...!"},
        {AdEvent::ShowNotAvailable, "Video not ready, please try again...!"},
        {AdEvent::Exception, "Something wrong, please try again...!"},
        {AdEvent::ShowStart, "Time to show ADs!"},
        {AdEvent::ShowSuccess, "Show Ads success!"}};
    for (const auto& [event, text] : cases) {
        // A new capture for each case, so text logged for an earlier outcome cannot satisfy a
        // later one.
        engine::LogCapture log;
        AdsManager::ShowNotice(event);
        EXPECT_TRUE(log.Contains(text)) << text;
    }
}

// Compared as an ordered list, so adding or moving a parameter fails here. Placement and item are
// lowered while the platform keeps its capitals, and the total of 2 matches 0 interstitials plus 2
// rewarded.
TEST_F(AdsTest, ParamsBaseCarriesTheCommonAdvertMap) {
    online_ = false;
    AdsManager::userData.set_TotalAdRewarded(2);
    const auto params = AdsManager::ParamsBase("Inter_Pause", "Default", game::AdMediation::IRON);
    const std::vector<game::AnalyticsParameter> expected{
        {"internet", std::string("None")}, {"in_session", std::string("0")}, {"session", std::string("0")},
        {"ad_interstitial", std::string("0")}, {"ad_rewarded", std::string("2")}, {"ad_platform", std::string("IRON")},
        {"placement", std::string("inter_pause")}, {"item", std::string("default")}, {"total", std::string("2")}};
    EXPECT_EQ(params, expected);
}

}  // namespace
}  // namespace ads_test
