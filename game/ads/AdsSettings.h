// The authored advertising settings: the networks' keys and unit ids, the banner choice, the retry limit.
#pragma once

#include "game/ads/AdMediation.h"
#include "game/ads/BannerPos.h"

#include <cstdint>
#include <string>

namespace game {

// A key or unit id as the networks take it: without the blanks an edited file leaves around it.
inline std::string TrimmedId(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The keys and ids belong to the publisher's accounts; each build puts its own in place.
struct AdsSettings {
    float ratioInterPerReward = 3.0f;
    // Load retries of the ironSource adapter.
    std::int32_t autoRetryMax = 3;
    AdMediation useBanner = AdMediation::MAX;
    BannerPos bannerPosition = BannerPos::TOP;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;
    std::string maxSdkKey;
    std::string maxAndroidBannerUnitId;
    std::string maxAndroidInterUnitId;
    std::string maxAndroidRewaredUnitId;
    std::string maxAndroidOpenUnitId;
    std::string maxIOSBannerUnitId;
    std::string maxIOSInterUnitId;
    std::string maxIOSRewaredUnitId;
    std::string maxIOSOpenUnitId;
    std::string adMobAndroidAppId;
    std::string adMobIOSAppId;
    std::string admobAndroidBannerUnitId;
    std::string admobAndroidInterUnitId;
    std::string admobAndroidRewaredUnitId;
    std::string admobAndroidBannerRectangleUnitId;
    std::string admobIOSBannerUnitId;
    std::string admobIOSInterUnitId;
    std::string admobIOSRewaredUnitId;
    std::string admobIOSBannerRectangleUnitId;
    std::string openAnroidUnitId;
    std::string openIOSUnitId;

    // Names every field, in declaration order, for the loader.
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit) {
        visit("ratioInterPerReward", self.ratioInterPerReward);
        visit("autoRetryMax", self.autoRetryMax);
        visit("useBanner", self.useBanner);
        visit("bannerPosition", self.bannerPosition);
        visit("ironAndroidAppKey", self.ironAndroidAppKey);
        visit("ironIOSAppKey", self.ironIOSAppKey);
        visit("maxSdkKey", self.maxSdkKey);
        visit("maxAndroidBannerUnitId", self.maxAndroidBannerUnitId);
        visit("maxAndroidInterUnitId", self.maxAndroidInterUnitId);
        visit("maxAndroidRewaredUnitId", self.maxAndroidRewaredUnitId);
        visit("maxAndroidOpenUnitId", self.maxAndroidOpenUnitId);
        visit("maxIOSBannerUnitId", self.maxIOSBannerUnitId);
        visit("maxIOSInterUnitId", self.maxIOSInterUnitId);
        visit("maxIOSRewaredUnitId", self.maxIOSRewaredUnitId);
        visit("maxIOSOpenUnitId", self.maxIOSOpenUnitId);
        visit("adMobAndroidAppId", self.adMobAndroidAppId);
        visit("adMobIOSAppId", self.adMobIOSAppId);
        visit("admobAndroidBannerUnitId", self.admobAndroidBannerUnitId);
        visit("admobAndroidInterUnitId", self.admobAndroidInterUnitId);
        visit("admobAndroidRewaredUnitId", self.admobAndroidRewaredUnitId);
        visit("admobAndroidBannerRectangleUnitId", self.admobAndroidBannerRectangleUnitId);
        visit("admobIOSBannerUnitId", self.admobIOSBannerUnitId);
        visit("admobIOSInterUnitId", self.admobIOSInterUnitId);
        visit("admobIOSRewaredUnitId", self.admobIOSRewaredUnitId);
        visit("admobIOSBannerRectangleUnitId", self.admobIOSBannerRectangleUnitId);
        visit("openAnroidUnitId", self.openAnroidUnitId);
        visit("openIOSUnitId", self.openIOSUnitId);
    }
};

}  // namespace game
