// The authored advertising settings: the shipped file loads, a missing or bad field is named.
#include "game/ads/AdsSettingsLoader.h"

#include <gtest/gtest.h>

#include "game/data/AssetLoadError.h"

namespace {

// Loads the packaged settings and checks a few known values, then feeds broken documents from text
// and checks that the error says where the fault lies.
TEST(AdsSettingsLoader, TheShippedSettingsLoad) {
    const game::AdsSettings settings = game::AdsSettingsLoader::LoadPackaged();
    EXPECT_EQ(settings.autoRetryMax, 3);
    EXPECT_EQ(settings.useBanner, game::AdMediation::IRON);
    EXPECT_EQ(settings.bannerPosition, game::BannerPos::BOTTOM);
}

// An empty adsSettings object is reported by file and field, here ratioInterPerReward. With the
// whole section gone, the check asks for the file name alone. A document that loads without an
// error fails the test.
TEST(AdsSettingsLoader, AMissingOrBadFieldIsNamedWithItsFile) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"adsSettings": {}})", "ads.json: adsSettings.ratioInterPerReward"},
        {R"({})", "ads.json"},
    };
    for (const auto& [text, where] : cases) {
        try {
            game::AdsSettingsLoader::Load(game::AssetDocument::FromText(text, "ads.json"));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const game::AssetLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
