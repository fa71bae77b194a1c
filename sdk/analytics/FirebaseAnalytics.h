// Stand-in for the Firebase Analytics platform: events and user properties into the event log.
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/EventParameter.h"

namespace sdk {

// Collection starts off, as the game switches it on once the platform has been checked;
// while it is off, events and properties are dropped.
class FirebaseAnalytics {
public:
    static constexpr const char* kService = "firebase";

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace sdk
