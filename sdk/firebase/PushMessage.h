// A message delivered by the messaging service.
#pragma once

#include <map>
#include <string>

namespace sdk {

struct PushMessage {
    std::string messageId;
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
    bool operator==(const PushMessage&) const = default;
};

}  // namespace sdk
