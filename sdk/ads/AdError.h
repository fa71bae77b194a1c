// An error record handed over by a stand-in network: a numeric code and a description.
#pragma once

#include <string>

namespace sdk {

struct AdError {
    // The codes the stand-ins use, in the numbering of the network they stand in for.
    static constexpr int kNoFill = 509;
    static constexpr int kShowFailed = 510;
    static constexpr int kNotInitialised = 508;
    static constexpr int kNoInternet = 520;

    int code = 0;
    std::string description;

    std::string ToString() const { return "code: " + std::to_string(code) + ", description: " + description; }
};

}  // namespace sdk
