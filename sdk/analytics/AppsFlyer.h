// Stand-in for the AppsFlyer attribution platform: events with text values into the event log.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

// In debug mode every call is also written to the platform log.
class AppsFlyer {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kService = "appsflyer";
    // Preference key of the attribution id.
    static constexpr const char* kIdKey = "appsflyer_id";

    static void SetIsDebug(bool debug);
    static bool IsDebug();
    static void SendEvent(const std::string& name, const EventValues& values);
    // The token is a credential of the push service: the log gets it masked.
    static void UpdateServerUninstallToken(const std::string& token);
    // Made on first request and kept in the preference store, so it stays for the installation.
    static std::string GetAppsFlyerId();
};

}  // namespace sdk
