// Stand-in for the Adjust attribution platform: start, events by token and advert revenue into the event log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

// Nothing is tracked before a Start with a well-formed app token; such calls are dropped
// with a warning. The app token is the publisher's: it is never written out in the clear.
class Adjust {
public:
    static constexpr const char* kService = "adjust";
    static constexpr std::string_view kEnvironmentProduction = "production";
    static constexpr std::string_view kEnvironmentSandbox = "sandbox";
    static constexpr std::size_t kAppTokenLength = 12;
    static constexpr std::size_t kEventTokenLength = 6;

    // A later Start replaces the earlier one.
    static void Start(const std::string& appToken, const std::string& environment, bool sendInBackground);
    static bool IsStarted();
    static void TrackEvent(const std::string& eventToken);
    static void TrackAdRevenue(const AdjustAdRevenue& revenue);
    // Forgets the start, as the application does when it quits.
    static void Stop();
};

}  // namespace sdk
