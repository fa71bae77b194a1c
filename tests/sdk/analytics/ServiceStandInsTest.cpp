// The vendor stand-ins write under their service's name, only when ready, and never write a secret in the clear.
#include "sdk/analytics/Adjust.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "sdk/analytics/SecretMask.h"

#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "tests/sdk/analytics/EventLogFixture.h"

using sdk::Adjust;
using sdk::AppsFlyer;
using sdk::FirebaseAnalytics;
using testing_support::EventLogTest;

TEST(SecretMask, ShowsOnlyTheLastFourCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"abc", "****"}, {"abcd", "****"}, {"abcde", "****bcde"}, {"a1b2c3d4e5f6", "****e5f6"}};
    for (const auto& [secret, masked] : cases) EXPECT_EQ(sdk::MaskSecret(secret), masked) << secret;
}

TEST_F(EventLogTest, FirebaseWritesOnlyWhileCollectionIsOn) {
    StartLog();
    FirebaseAnalytics::LogEvent("dropped", {});
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    FirebaseAnalytics::LogEvent("start_session", {});
    FirebaseAnalytics::SetUserProperty("Type", "New");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "firebase");
    EXPECT_EQ(lines[0]["name"], "start_session");
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[1]["params"]["value"], "New");
}

TEST_F(EventLogTest, AdjustTracksOnlyAfterAWellFormedStart) {
    StartLog();
    Adjust::TrackEvent("abc123");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[Adjust] Not started: event dropped"));
    Adjust::Start("SECRET-TOKEN", "production", true);
    EXPECT_FALSE(Adjust::IsStarted()) << "an app token is 12 lower-case letters and digits";
    Adjust::Start("a1b2c3d4e5f6", "staging", true);
    EXPECT_FALSE(Adjust::IsStarted());

    Adjust::Start("a1b2c3d4e5f6", "production", true);
    Adjust::TrackEvent("abc123");
    Adjust::TrackEvent("ABC");
    Adjust::TrackAdRevenue({"ironsource_sdk", 0.0125, "USD", "ironSource", "interstitial", "DefaultInterstitial"});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "start");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"app_token":"****e5f6","environment":"production","send_in_background":"true"})");
    EXPECT_EQ(lines[1]["name"], "track_event");
    EXPECT_EQ(lines[1]["params"]["event_token"], "abc123");
    EXPECT_EQ(lines[2]["name"], "track_ad_revenue");
    EXPECT_EQ(lines[2]["params"].dump(), R"({"source":"ironsource_sdk","revenue":0.0125,"currency":"USD","network":"ironSource",)"
                                         R"("unit":"interstitial","placement":"DefaultInterstitial"})");
    for (const auto& line : lines) EXPECT_EQ(line["service"], "adjust");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[Adjust] Malformed event token \"ABC\""));
    for (const auto& entry : log_.entries()) {
        EXPECT_EQ(entry.message.find("a1b2c3d4e5f6"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("SECRET-TOKEN"), std::string::npos) << entry.message;
    }
    EXPECT_EQ(testing_support::ReadFile(LogFile()).find("a1b2c3d4e5f6"), std::string::npos);
}

TEST_F(EventLogTest, AppsFlyerSendsTextValuesInOrderAndMasksTheUninstallToken) {
    StartLog();
    AppsFlyer::SetIsDebug(true);
    AppsFlyer::SendEvent("af_inters_ad_eligible", {{"placement", "home"}, {"item", "song_1"}, {"internet", "wifi"}});
    AppsFlyer::SendEvent("", {});
    AppsFlyer::UpdateServerUninstallToken("push-token-0123456789");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "appsflyer");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"placement":"home","item":"song_1","internet":"wifi"})");
    EXPECT_EQ(lines[1]["name"], "update_uninstall_token");
    EXPECT_EQ(lines[1]["params"]["token"], "****6789");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[AppsFlyer] sendEvent af_inters_ad_eligible"));
    for (const auto& entry : log_.entries()) EXPECT_EQ(entry.message.find("push-token"), std::string::npos) << entry.message;
}

TEST(AppsFlyer, TheAttributionIdIsMadeOnceAndKept) {
    testing_support::TempDir data;
    engine::AppPaths::SetDataFolder(data.path());
    engine::Preferences::Reset();
    const std::string id = AppsFlyer::GetAppsFlyerId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(AppsFlyer::GetAppsFlyerId(), id);
    EXPECT_EQ(engine::Preferences::GetString(AppsFlyer::kIdKey), id);
    engine::Preferences::Reset();
    engine::AppPaths::SetDataFolder({});
}
