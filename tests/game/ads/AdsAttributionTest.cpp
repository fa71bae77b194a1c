// What the ads manager hands to attribution: the advert funnel with its values, and impression revenue.
#include "tests/game/ads/AdsFixture.h"

#include "sdk/ads/ImpressionData.h"

namespace {

using ads_test::AdsTest;
using Call = game::RecordingAnalytics::Call;
using game::AdEvent;
using game::AdsManager;
using game::AdType;

class AdsAttributionTest : public AdsTest {};

}  // namespace

TEST_F(AdsAttributionTest, TheAdvertFunnelReachesAppsFlyerWithPlacementItemAndInternet) {
    struct Case {
        AdType type;
        AdEvent event;
        // The event names expected for one log call, in order; an empty list means nothing may be
        // sent.
        std::vector<std::string> names;
    };
    // One step can map to one name, to two as for the banner, or to none as for a close.
    const Case cases[] = {
        {AdType::Inter, AdEvent::Show, {"af_inters_ad_eligible"}},
        {AdType::Reward, AdEvent::ShowStart, {"af_rewarded_api_called"}},
        {AdType::Banner, AdEvent::ShowSuccess, {"af_banner_ad_displayed", "ad_banner"}},
        {AdType::Inter, AdEvent::Close, {}},
    };
    // The placement and item are passed with capitals below and must arrive in lower case. The
    // internet value is not passed in at all: the manager adds it.
    const std::vector<game::AnalyticsParameter> values{
        {"placement", std::string("home_screen")}, {"item", std::string("song_1")}, {"internet", std::string("wifi")}};
    for (const Case& c : cases) {
        analytics_->calls.clear();
        AdsManager::LogAppsFlyer(c.type, c.event, "Home_Screen", "Song_1");
        std::vector<Call> expected;
        // Each name carries the same three values, so the banner case expects two calls that
        // differ in name only.
        for (const std::string& name : c.names) expected.push_back({Call::Kind::AppsFlyer, name, values});
        EXPECT_EQ(analytics_->calls, expected) << c.names.size();
    }
}

TEST_F(AdsAttributionTest, AnImpressionGoesStraightToAnalyticsAndAsRevenueToAdjust) {
    // The two last numbers are the revenue of this impression, 0.0042, and the lifetime revenue,
    // 1.5.
    const sdk::ImpressionData impression{"ironSource", "Interstitial", "DefaultInter", "US", 0.0042, 1.5};
    AdsManager::LogImpressionData(game::AdMediation::IRON, &impression, "");
    // Names are put into snake case, where each capital opens a new word: ironSource becomes
    // iron_source and IRON becomes i_r_o_n. The currency and country codes keep their capitals.
    const std::vector<game::AnalyticsParameter> params{
        {"is_connected", std::string("wifi")},      {"ad_platform", std::string("i_r_o_n")},
        {"ad_source", std::string("iron_source")},  {"ad_unit_name", std::string("interstitial")},
        {"ad_format", std::string("default_inter")}, {"value", 0.0042},
        {"currency", std::string("USD")},           {"country", std::string("US")},
        {"lifetime_revenue", 1.5},
    };
    // The order of the calls is checked too. Both direct events share the same parameters, while
    // the revenue call keeps the original spelling of the names, such as DefaultInter.
    EXPECT_EQ(analytics_->calls, (std::vector<Call>{
                                     {Call::Kind::DirectEvent, "ad_impression", params},
                                     {Call::Kind::DirectEvent, "paid_ad_impression", params},
                                     {Call::Kind::AdRevenue,
                                      "ironsource_sdk",
                                      {{"revenue", 0.0042},
                                       {"currency", std::string("USD")},
                                       {"network", std::string("ironSource")},
                                       {"unit", std::string("Interstitial")},
                                       {"placement", std::string("DefaultInter")}}},
                                 }));
}
