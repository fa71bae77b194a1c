// Each kind of analytics call to the service that takes it.
#include "game/services/ServiceAnalytics.h"

#include "engine/core/Log.h"
#include "game/services/EventValue.h"
#include "game/services/FirebaseManager.h"
#include "sdk/analytics/Adjust.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FirebaseAnalytics.h"

#include <utility>

namespace game {

// Routes each kind of call to its service. Ordinary events and user properties pass through
// FirebaseManager, direct events go to the Firebase SDK after a status check made here, and
// attribution and revenue go to AppsFlyer or Adjust. The token lookup given at construction is the
// only state, and only attribution events consult it.
ServiceAnalytics::ServiceAnalytics(AdjustTokenLookup adjustToken) : adjustToken_(std::move(adjustToken)) {}

void ServiceAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    FirebaseManager::LogEvent(name, parameters);
}

void ServiceAnalytics::LogEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // A direct event that comes too early is dropped without a log line; it is not queued for
    // later.
    if (FirebaseManager::AnalyticStatus != FirebaseStatus::Initialized) return;
    std::vector<sdk::EventParameter> sent;
    sent.reserve(parameters.size());
    for (const AnalyticsParameter& parameter : parameters) sent.push_back({parameter.name, ToEventValue(parameter.value)});
    sdk::FirebaseAnalytics::LogEvent(name, sent);
}

void ServiceAnalytics::TrackAttributionEvent(const std::string& eventKey) {
    // Calling an empty std::function throws, so a missing lookup yields an empty token and ends in
    // the same warning as an unknown key.
    const std::string token = adjustToken_ ? adjustToken_(eventKey) : std::string();
    if (token.empty()) {
        engine::Log::Warning("[Adjust] No event token for \"" + eventKey + "\"");
        return;
    }
    sdk::Adjust::TrackEvent(token);
}

void ServiceAnalytics::TrackAppsFlyerEvent(const std::string& name, const AttributionValues& values) {
    sdk::AppsFlyer::SendEvent(name, values);
}

void ServiceAnalytics::TrackAdRevenue(const AdRevenue& revenue) {
    // The values are matched by position, so their order must follow the SDK type's fields.
    sdk::Adjust::TrackAdRevenue({revenue.source, revenue.revenue, revenue.currency, revenue.network, revenue.unit, revenue.placement});
}

void ServiceAnalytics::SetUserProperty(const std::string& name, const std::string& value) { FirebaseManager::SetUser(name, value); }

}  // namespace game
