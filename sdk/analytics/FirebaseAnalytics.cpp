// Firebase Analytics events and user properties as event-log lines.
#include "sdk/analytics/FirebaseAnalytics.h"

#include "sdk/analytics/EventLog.h"

#include <atomic>

namespace sdk {

namespace {

// Forwards events and user properties to the event log while collection is switched on. The switch
// is atomic and is read at each call, so a change affects later calls only.
std::atomic<bool> collectionEnabled{false};

}  // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() { return collectionEnabled; }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // What is dropped here is not kept for when collection is switched on.
    if (collectionEnabled) EventLog::Append(kService, name, parameters);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (collectionEnabled) EventLog::AppendUserProperty(kService, name, value);
}

}  // namespace sdk
