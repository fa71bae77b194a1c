// Each kind of gateway call reaches its service in the event log: Firebase through the naming rules or past them, AppsFlyer, Adjust.
#include "game/services/ServiceAnalytics.h"

#include "engine/core/GameObject.h"
#include "game/services/FirebaseManager.h"
#include "sdk/analytics/Adjust.h"
#include "sdk/analytics/FirebaseAnalytics.h"
#include "tests/game/services/ServicesFixture.h"

#include <map>

namespace {

using game::AnalyticsGateway;

// The tests install a ServiceAnalytics as the gateway's shared instance, send through the
// gateway's static calls and compare the event log as one line of text per entry. Firebase calls
// need a manager whose analytics count as initialized, which a helper sets up by hand. Attribution
// events are looked up in a token table before they go to Adjust, while AppsFlyer events have a
// call of their own. Whole lists are compared, so an extra line fails as a missing one does.
class ServiceAnalyticsTest : public services_test::ServicesTest {
protected:
    ServiceAnalyticsTest() {
        const std::map<std::string, std::string> tokens{{"level_start", "abc123"}, {"level_passed", "def456"}};
        // The table is captured by copy because the lookup outlives this constructor. An unknown
        // key gives an empty string, which the gateway takes to mean that there is no token.
        AnalyticsGateway::instance = std::make_shared<game::ServiceAnalytics>([tokens](const std::string& key) {
            const auto found = tokens.find(key);
            return found == tokens.end() ? std::string() : found->second;
        });
    }

    // Firebase as a finished start-up leaves it.
    void InitialiseFirebase() {
        // With initAtStart off the manager does not start its own check, so the state set by hand
        // below stands.
        engine::GameObject::Create("Firebase").AddComponent<game::FirebaseManager>().initAtStart = false;
        game::FirebaseManager::AnalyticStatus = game::FirebaseStatus::Initialized;
        // Collection is switched on as well as the status, as a finished check would leave both.
        sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    }

    // "service kind name params" of every line.
    std::vector<std::string> Logged() const {
        std::vector<std::string> logged;
        for (const auto& line : Lines())
            logged.push_back(line["service"].get<std::string>() + " " + line["kind"].get<std::string>() + " " +
                             line["name"].get<std::string>() + " " + line["params"].dump());
        return logged;
    }
};

}  // namespace

TEST_F(ServiceAnalyticsTest, EventsAndPropertiesGoToFirebase) {
    InitialiseFirebase();
    // This call goes through the naming rules, so name, key and text are lower-cased. The direct
    // call below keeps "USD" as given, where the rules would split it into "u_s_d"; a boolean
    // still becomes "True".
    AnalyticsGateway::SendEvent("Level.Start", {{"level", std::string("Bopeebo")}, {"Total", 3LL}});
    AnalyticsGateway::SendEventDirectly("ad_impression", {{"currency", std::string("USD")}, {"value", 0.5}, {"test", true}});
    AnalyticsGateway::SendUserProperty("Type", "New");
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            R"(firebase event level_start {"level":"bopeebo","total":3})",
                            R"(firebase event ad_impression {"currency":"USD","value":0.5,"test":"True"})",
                            R"(firebase user_property Type {"value":"New"})",
                        }));
}

TEST_F(ServiceAnalyticsTest, NothingReachesFirebaseBeforeItsAnalyticsAreInitialised) {
    // Collection is on, so the silence below comes from the manager's missing set-up and not from
    // a service that is switched off.
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    AnalyticsGateway::SendEvent("level_start", {});
    AnalyticsGateway::SendEventDirectly("ad_impression", {});
    AnalyticsGateway::SendUserProperty("Type", "New");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ServiceAnalyticsTest, AttributionGoesToAppsFlyerAndAdjust) {
    // Starting writes a line of its own, with the app token masked down to its last four
    // characters.
    sdk::Adjust::Start("a1b2c3d4e5f6", "production", true);
    AnalyticsGateway::SendAttributionEvent("level_start");
    // This key has no token, so it leaves a warning and no line: five calls in this test give four
    // lines.
    AnalyticsGateway::SendAttributionEvent("in_app_purchase");
    AnalyticsGateway::SendAppsFlyerEvent("af_inters_ad_eligible", {{"placement", "home"}, {"item", "song"}, {"internet", "wifi"}});
    AnalyticsGateway::SendAdRevenue({"ironsource_sdk", 0.002, "USD", "ironSource", "rewarded_video", "Rewarded"});
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            R"(adjust event start {"app_token":"****e5f6","environment":"production","send_in_background":"true"})",
                            R"(adjust event track_event {"event_token":"abc123"})",
                            R"(appsflyer event af_inters_ad_eligible {"placement":"home","item":"song","internet":"wifi"})",
                            R"(adjust event track_ad_revenue {"source":"ironsource_sdk","revenue":0.002,"currency":"USD",)"
                            R"("network":"ironSource","unit":"rewarded_video","placement":"Rewarded"})",
                        }));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[Adjust] No event token for \"in_app_purchase\""));
}
