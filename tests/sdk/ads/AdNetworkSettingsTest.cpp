// The stand-in networks' settings: the file layout, its errors, and which file wins.
#include "sdk/ads/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "tests/support/TempDir.h"

namespace {

using sdk::AdFill;
using sdk::AdNetworkSettings;

TEST(AdNetworkSettings, NetworksTakeWhatTheyLeaveOutFromTheDefaults) {
    const AdNetworkSettings settings = AdNetworkSettings::FromText(
        R"({"defaults": {"fill": "nofill", "loadSeconds": 3}, "networks": {"ironSource": {"advertSeconds": 8}}})", "test.json");
    EXPECT_EQ(settings.For("ironSource").fill, AdFill::NoFill);
    EXPECT_EQ(settings.For("ironSource").loadSeconds, 3.0);
    EXPECT_EQ(settings.For("ironSource").advertSeconds, 8.0);
    EXPECT_EQ(settings.For("other").advertSeconds, 5.0) << "an unlisted network behaves as the defaults";
}

TEST(AdNetworkSettings, AFillForAllReachesEveryNetwork) {
    AdNetworkSettings settings = AdNetworkSettings::FromText(R"({"networks": {"ironSource": {}}})", "test.json");
    settings.SetFillForAll(AdFill::Fail);
    EXPECT_EQ(settings.For("ironSource").fill, AdFill::Fail);
    EXPECT_EQ(settings.For("unlisted").fill, AdFill::Fail);
}

TEST(AdNetworkSettings, AFileThatCannotBeUsedIsRefusedWithItsPlaceAndReason) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"defaults": {"fill": "none"}})", "ads.json: defaults.fill: expected one of \"fill\", \"nofill\", \"fail\""},
        {R"({"defaults": {"fil": "nofill"}})", "ads.json: defaults.fil: unknown key"},
        {R"({"networks": {"ironSource": {"loadSeconds": -1}}})", "ads.json: networks.ironSource.loadSeconds: expected seconds from 0 to 3600"},
        {R"({"networks": {"ironSource": {"loadSeconds": "1"}}})", "ads.json: networks.ironSource.loadSeconds: expected a number of seconds"},
        {R"({"defaults": {"rewardAfterClose": 1}})", "ads.json: defaults.rewardAfterClose: expected true or false"},
        {R"({"network": {}})", "ads.json: network: unknown key"},
        {R"([1, 2])", "ads.json: expected an object at the top level"},
        {R"({"defaults": )", "ads.json: not JSON"},
    };
    for (const auto& [text, message] : cases) {
        try {
            AdNetworkSettings::FromText(text, "ads.json");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const sdk::AdNetworkSettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

class CurrentSettings : public ::testing::Test {
protected:
    CurrentSettings() {
        engine::AppPaths::SetDataFolder(data_.path());
        AdNetworkSettings::Install(std::nullopt);
    }
    ~CurrentSettings() override {
        AdNetworkSettings::Install(std::nullopt);
        engine::AppPaths::SetDataFolder({});
    }

    void Write(const std::string& text) { std::ofstream(data_ / std::string(AdNetworkSettings::kFileName)) << text; }

    testing_support::TempDir data_;
};

TEST_F(CurrentSettings, TheDataFolderFileWinsOverThePackagedOne) {
    Write(R"({"defaults": {"fill": "fail"}})");
    EXPECT_EQ(AdNetworkSettings::Current().For("ironSource").fill, AdFill::Fail);
}

TEST_F(CurrentSettings, WithoutADataFolderFileThePackagedBehaviourFills) {
    EXPECT_EQ(AdNetworkSettings::Current().For("ironSource").fill, AdFill::Fill);
}

TEST_F(CurrentSettings, ABrokenFileIsNamedInTheLogAndThePackagedOneUsed) {
    engine::LogCapture log;
    Write(R"({"defaults": {"fill": "sometimes"}})");
    EXPECT_EQ(AdNetworkSettings::Current().For("ironSource").fill, AdFill::Fill);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(AdNetworkSettings::kFileName) + ": defaults.fill"));
}

}  // namespace
