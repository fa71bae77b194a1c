// Revenue record a stand-in network reports for each advert shown.
#pragma once

#include <string>

namespace sdk {

struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string country;
    double revenue = 0.0;
    double lifetimeRevenue = 0.0;
};

}  // namespace sdk
