// Counted attribution events: the plain event every time, the milestone event for the first counts and then round ones.
#include "game/services/AppsflyerHelper.h"

#include "engine/core/GameObject.h"
#include "game/services/RecordingAnalytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "tests/game/services/ServicesFixture.h"

#include <limits>

namespace {

using game::AppsflyerHelper;
using game::RecordingAnalytics;
using Id = AppsflyerHelper::eventId;

// Counts events in the preferences and records what is sent to analytics instead of sending it.
// Sending takes two things: the component must exist, and the stored counts must have been loaded.
// A logged event then raises its count by one, saves it and sends the plain event, followed by a
// milestone event when the new count calls for one. The tests read the recorded calls as plain
// strings.
class AppsflyerHelperTest : public services_test::ServicesTest {
protected:
    // The gateway is static and shares the recorder with the fixture. Members are initialised
    // before this body, so the recorder already exists.
    AppsflyerHelperTest() { game::AnalyticsGateway::instance = analytics_; }

    AppsflyerHelper& Helper() { return engine::GameObject::Create("Appsflyer").AddComponent<AppsflyerHelper>(); }

    // Names and values sent to AppsFlyer, as "name member=count".
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& call : analytics_->calls) {
            std::string text = call.name;
            // std::get throws if a value is not a string, so this also checks that counts are sent
            // as text.
            for (const auto& [key, value] : call.parameters) text += " " + key + "=" + std::get<std::string>(value);
            sent.push_back(text);
        }
        return sent;
    }

    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

}  // namespace

TEST_F(AppsflyerHelperTest, MilestonesFollowTheCount) {
    struct Case {
        Id id;
        std::int32_t stored;
        std::vector<std::string> sent;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The stored number is the count before logging: 4 stored sends 5. Interstitials have named
    // milestones at 1, 5 and 10, and 15 uses the shared name ending in n. Banners send nothing
    // extra at 11 or 19 and use the shared name at 20 and 30. Sessions and level-ups send just the
    // plain event. At the largest 32-bit value the count stays where it is instead of overflowing.
    const Case cases[] = {
        {Id::ad_interstitial_show, 0, {"ad_interstitial_show ad_interstitial_show=1", "ad_interstitial_show_1 ad_interstitial_show=1"}},
        {Id::ad_interstitial_show, 4, {"ad_interstitial_show ad_interstitial_show=5", "ad_interstitial_show_5 ad_interstitial_show=5"}},
        {Id::ad_interstitial_show, 5, {"ad_interstitial_show ad_interstitial_show=6"}},
        {Id::ad_interstitial_show, 9, {"ad_interstitial_show ad_interstitial_show=10", "ad_interstitial_show_10 ad_interstitial_show=10"}},
        {Id::ad_interstitial_show, 14, {"ad_interstitial_show ad_interstitial_show=15", "ad_interstitial_show_n ad_interstitial_show=15"}},
        {Id::ad_videorewared_click, 3, {"ad_videorewared_click ad_videorewared_click=4", "ad_videorewared_click_4 ad_videorewared_click=4"}},
        {Id::ad_videorewared_show, 10, {"ad_videorewared_show ad_videorewared_show=11"}},
        {Id::ad_banner_show, 0, {"ad_banner_show ad_banner_show=1", "ad_banner_show_1 ad_banner_show=1"}},
        {Id::ad_banner_show, 9, {"ad_banner_show ad_banner_show=10", "ad_banner_show_10 ad_banner_show=10"}},
        {Id::ad_banner_show, 10, {"ad_banner_show ad_banner_show=11"}},
        {Id::ad_banner_show, 18, {"ad_banner_show ad_banner_show=19"}},
        {Id::ad_banner_show, 19, {"ad_banner_show ad_banner_show=20", "ad_banner_show_n ad_banner_show=20"}},
        {Id::ad_banner_click, 29, {"ad_banner_click ad_banner_click=30", "ad_banner_click_n ad_banner_click=30"}},
        {Id::session, 2, {"session session=3"}},
        {Id::level_up, 0, {"level_up level_up=1"}},
        {Id::ad_banner_show, kMax, {"ad_banner_show ad_banner_show=2147483647"}},
    };
    Helper();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AppsflyerHelper::Name(c.id)) + " stored " + std::to_string(c.stored));
        // The recorder is shared by the whole loop, so the calls of the case before must go first.
        analytics_->calls.clear();
        engine::Preferences::SetInt(AppsflyerHelper::Name(c.id), c.stored);
        // Loading comes after the write and before the log, since the count goes on from what was
        // last loaded.
        AppsflyerHelper::LoadEvent();
        AppsflyerHelper::Log(c.id);
        EXPECT_EQ(Sent(), c.sent);
        // The largest value is handled apart so that the test's own addition does not overflow
        // either.
        EXPECT_EQ(engine::Preferences::GetInt(AppsflyerHelper::Name(c.id)), c.stored == kMax ? kMax : c.stored + 1);
    }
}

TEST_F(AppsflyerHelperTest, ASkippedMilestoneIsLoggedAndCountsAreSaved) {
    Helper();
    engine::Preferences::SetInt("ad_interstitial_show", 15);
    AppsflyerHelper::LoadEvent();
    // 15 becomes 16, which is no milestone, so the log tells of the skip.
    AppsflyerHelper::Log(Id::ad_interstitial_show);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[Appsflyer] Log ad_interstitial_show_N RETURN 16"));
    // Reset before reading, so the 16 has to come from what was saved.
    engine::Preferences::Reset();
    EXPECT_EQ(engine::Preferences::GetInt("ad_interstitial_show"), 16) << "saved to the preference file";
}

TEST_F(AppsflyerHelperTest, NothingIsCountedOrSentUntilTheCountsAreLoaded) {
    // The component is there on purpose: the missing load alone must hold everything back.
    Helper();
    AppsflyerHelper::Log(Id::session);
    EXPECT_EQ(AppsflyerHelper::SetEvent(Id::session, true), 0);
    EXPECT_TRUE(analytics_->calls.empty());
    // Not even a zero may be written, or a key would appear for an event that was not counted.
    EXPECT_FALSE(engine::Preferences::HasKey("session"));
}

TEST_F(AppsflyerHelperTest, WithoutTheComponentNothingIsSent) {
    // The counts are loaded this time, so it is the missing component that stops the sending.
    AppsflyerHelper::LoadEvent();
    AppsflyerHelper::Log(Id::session);
    AppsflyerHelper::LogUser("Purchase");
    EXPECT_TRUE(analytics_->calls.empty());
}

TEST_F(AppsflyerHelperTest, StartingSwitchesDebugOffAndLogUserSendsTheLowerCasedName) {
    // Switched on first, so the check below proves that starting turned it off.
    sdk::AppsFlyer::SetIsDebug(true);
    Helper();
    // The component does its start work in this frame.
    app_.Step();
    EXPECT_FALSE(sdk::AppsFlyer::IsDebug());
    EXPECT_EQ(AppsflyerHelper::TAG, "[Appsflyer] ");
    AppsflyerHelper::LogUser("First_Purchase");
    EXPECT_EQ(Sent(), std::vector<std::string>{"first_purchase"});
    // The log keeps the name as given; only the event sent is lower-cased.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[Appsflyer] LogUser First_Purchase"));
}
