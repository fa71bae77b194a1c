// An analytics gateway that keeps every call, for tests and the headless host.
#pragma once

#include "game/services/AnalyticsGateway.h"

namespace game {

class RecordingAnalytics : public AnalyticsGateway {
public:
    struct Call {
        enum class Kind { Event, Attribution, UserProperty } kind;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool operator==(const Call&) const = default;
    };

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        calls.push_back({Call::Kind::Event, name, parameters});
    }
    void TrackAttributionEvent(const std::string& eventKey) override {
        calls.push_back({Call::Kind::Attribution, eventKey, {}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back({Call::Kind::UserProperty, name, {{"value", value}}});
    }

    std::vector<Call> calls;
};

}  // namespace game
