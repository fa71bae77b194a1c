// One named value of an analytics or attribution event.
#pragma once

#include <string>
#include <variant>

namespace sdk {

using EventValue = std::variant<long long, double, std::string>;

struct EventParameter {
    std::string name;
    EventValue value;
    bool operator==(const EventParameter&) const = default;
};

}  // namespace sdk
