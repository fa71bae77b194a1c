// An analytics gateway that keeps every call, for tests and the headless host.
#pragma once

#include "game/services/AnalyticsGateway.h"

namespace game {

// Appends each gateway call to one list, in the order the calls arrive, and sends nothing on.
// Every override reduces its arguments to the same shape of kind, name and parameters, so calls of
// different sorts can be checked with one comparison. Nothing here empties the list, so a holder
// that wants a fresh start clears it.
class RecordingAnalytics : public AnalyticsGateway {
public:
    // Attribution values and revenue are kept as text parameters, so every call compares alike.
    struct Call {
        enum class Kind { Event, DirectEvent, Attribution, AppsFlyer, AdRevenue, UserProperty } kind;
        // Holds the event name, the attribution key, the revenue source or the property name,
        // depending on the kind.
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        // Parameters compare in order, so the same ones listed differently make unequal calls.
        bool operator==(const Call&) const = default;
    };

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        calls.push_back({Call::Kind::Event, name, parameters});
    }
    void LogEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        calls.push_back({Call::Kind::DirectEvent, name, parameters});
    }
    void TrackAttributionEvent(const std::string& eventKey) override {
        calls.push_back({Call::Kind::Attribution, eventKey, {}});
    }
    void TrackAppsFlyerEvent(const std::string& name, const AttributionValues& values) override {
        Call call{Call::Kind::AppsFlyer, name, {}};
        // Parameters follow the iteration order of the values.
        for (const auto& [key, value] : values) call.parameters.push_back({key, value});
        calls.push_back(std::move(call));
    }
    void TrackAdRevenue(const AdRevenue& revenue) override {
        // The source serves as the name, so it is not repeated among the parameters.
        calls.push_back({Call::Kind::AdRevenue,
                         revenue.source,
                         {{"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"unit", revenue.unit},
                          {"placement", revenue.placement}}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back({Call::Kind::UserProperty, name, {{"value", value}}});
    }

    std::vector<Call> calls;
};

}  // namespace game
