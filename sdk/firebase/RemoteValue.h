// A default value of the remote configuration, in one of the kinds the service stores.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sdk {

using RemoteValue = std::variant<std::int64_t, double, bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;
// The service keeps every value as text.
using RemoteTexts = std::map<std::string, std::string, std::less<>>;

// The text the service keeps for a value ("true", "60", "2.5").
std::string RemoteText(const RemoteValue& value);
// Why `text` cannot be read in the kind of `model`, or empty when it can.
std::string MisfitOf(const std::string& text, const RemoteValue& model);

}  // namespace sdk
