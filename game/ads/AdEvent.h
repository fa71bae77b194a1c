// The outcomes and steps of an advert.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class AdEvent : std::int32_t {
    Load = 0,
    LoadAvaiable = 1,
    LoadNotAvaiable = 2,
    LoadNoInternet = 3,
    Offer = 4,
    Show = 5,
    ShowStart = 6,
    ShowFailed = 7,
    // Shown: an interstitial displayed, a rewarded advert's reward earned.
    ShowSuccess = 8,
    Click = 9,
    Close = 10,
    Cancel = 11,
    ShowNoInternet = 12,
    ShowNotAvailable = 13,
    // Refused by pacing or because the player is ad-free.
    ShowNotTime = 14,
    Exception = 15,
    Success = 16,
};

// The member name, as logs and analytics write it.
constexpr std::string_view ToString(AdEvent event) {
    constexpr std::array<std::string_view, 17> kNames{
        "Load",       "LoadAvaiable", "LoadNotAvaiable", "LoadNoInternet", "Offer",          "Show",
        "ShowStart",  "ShowFailed",   "ShowSuccess",     "Click",          "Close",          "Cancel",
        "ShowNoInternet", "ShowNotAvailable", "ShowNotTime", "Exception", "Success"};
    const auto index = static_cast<std::size_t>(event);
    return index < kNames.size() ? kNames[index] : std::string_view("Load");
}

}  // namespace game
