// Where the game's analytics events and attribution events go.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

using AnalyticsValue = std::variant<long long, double, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

// The analytics and attribution services plug in behind this; with none installed the
// calls are dropped, so game code never checks whether a service exists.
class AnalyticsGateway {
public:
    virtual ~AnalyticsGateway() = default;

    // An analytics event with its parameters, in order.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // An attribution event, named by its configuration key ("level_start", ...); the
    // service resolves the key to its token.
    virtual void TrackAttributionEvent(const std::string& eventKey) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static std::shared_ptr<AnalyticsGateway> instance;

    static void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void SendAttributionEvent(const std::string& eventKey);
    static void SendUserProperty(const std::string& name, const std::string& value);
};

}  // namespace game
