// The analytics gateway of the running game: Firebase for events and properties, AppsFlyer and Adjust for attribution.
#pragma once

#include <functional>
#include <string>

#include "game/services/AnalyticsGateway.h"

namespace game {

class ServiceAnalytics : public AnalyticsGateway {
public:
    // The Adjust event token of a configuration key ("level_start", ...); empty for a key
    // the configuration does not hold.
    using AdjustTokenLookup = std::function<std::string(const std::string& eventKey)>;

    explicit ServiceAnalytics(AdjustTokenLookup adjustToken);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    // Only while Firebase analytics is initialised, like every event.
    void LogEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void TrackAttributionEvent(const std::string& eventKey) override;
    void TrackAppsFlyerEvent(const std::string& name, const AttributionValues& values) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    AdjustTokenLookup adjustToken_;
};

}  // namespace game
