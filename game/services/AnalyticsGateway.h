// Where the game's analytics events and attribution events go.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using AnalyticsValue = std::variant<long long, double, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

// The text values of an attribution event, in order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// Advert revenue for the revenue-attribution service.
struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    bool operator==(const AdRevenue&) const = default;
};

// The analytics and attribution services plug in behind this; with none installed the
// calls are dropped, so game code never checks whether a service exists.
class AnalyticsGateway {
public:
    virtual ~AnalyticsGateway() = default;

    // An analytics event with its parameters, in order, through the game's naming rules.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // An analytics event sent as it is, past the naming rules (impression revenue).
    virtual void LogEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // An Adjust event, named by its configuration key ("level_start", ...); the service
    // resolves the key to its token.
    virtual void TrackAttributionEvent(const std::string& eventKey) = 0;
    // An AppsFlyer event with its text values.
    virtual void TrackAppsFlyerEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static std::shared_ptr<AnalyticsGateway> instance;

    static void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void SendEventDirectly(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void SendAttributionEvent(const std::string& eventKey);
    static void SendAppsFlyerEvent(const std::string& name, const AttributionValues& values);
    static void SendAdRevenue(const AdRevenue& revenue);
    static void SendUserProperty(const std::string& name, const std::string& value);
};

}  // namespace game
