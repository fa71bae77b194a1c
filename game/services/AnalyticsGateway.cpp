// Forwarding of analytics calls to the installed services.
#include "game/services/AnalyticsGateway.h"

namespace game {

std::shared_ptr<AnalyticsGateway> AnalyticsGateway::instance;

void AnalyticsGateway::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (instance) instance->LogEvent(name, parameters);
}

void AnalyticsGateway::SendAttributionEvent(const std::string& eventKey) {
    if (instance) instance->TrackAttributionEvent(eventKey);
}

void AnalyticsGateway::SendUserProperty(const std::string& name, const std::string& value) {
    if (instance) instance->SetUserProperty(name, value);
}

}  // namespace game
