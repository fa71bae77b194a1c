// Forwarding of analytics calls to the installed services.
#include "game/services/AnalyticsGateway.h"

namespace game {

// Empty until a service is assigned. The static Send functions test it at the moment of the call,
// so an event sent before then is lost rather than queued.
std::shared_ptr<AnalyticsGateway> AnalyticsGateway::instance;

void AnalyticsGateway::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // The name and parameters go on unchanged; applying the naming rules is left to the
    // implementation behind LogEvent.
    if (instance) instance->LogEvent(name, parameters);
}

void AnalyticsGateway::SendEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (instance) instance->LogEventDirectly(name, parameters);
}

void AnalyticsGateway::SendAttributionEvent(const std::string& eventKey) {
    if (instance) instance->TrackAttributionEvent(eventKey);
}

void AnalyticsGateway::SendAppsFlyerEvent(const std::string& name, const AttributionValues& values) {
    if (instance) instance->TrackAppsFlyerEvent(name, values);
}

void AnalyticsGateway::SendAdRevenue(const AdRevenue& revenue) {
    if (instance) instance->TrackAdRevenue(revenue);
}

void AnalyticsGateway::SendUserProperty(const std::string& name, const std::string& value) {
    if (instance) instance->SetUserProperty(name, value);
}

}  // namespace game
