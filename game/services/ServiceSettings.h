// Where the services send and fetch, from settings.json in the data folder and the environment.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// settings.json, every key optional:
//   {"analytics": true, "analyticsUrl": "https://...", "remoteConfigUrl": "https://..."}
// GAME_ANALYTICS_URL and GAME_REMOTE_CONFIG_URL, when set, take the place of the addresses.
// Only http and https addresses are taken. Another, a value of the wrong kind or a file that
// is not a JSON object is logged as an error naming its source, and what was there before
// holds: the default, or for a variable the file's address.
struct ServiceSettings {
    static constexpr std::string_view kFileName = "settings.json";
    static constexpr const char* kAnalyticsUrlVariable = "GAME_ANALYTICS_URL";
    static constexpr const char* kRemoteConfigUrlVariable = "GAME_REMOTE_CONFIG_URL";

    // Analytics collection; off, nothing is written or sent.
    bool analytics = true;
    // Empty: no collector, no remote configuration server.
    std::string analyticsUrl;
    std::string remoteConfigUrl;

    static ServiceSettings Load(const std::filesystem::path& dataFolder);
};

}  // namespace game
