// Checks of the addresses the services are given.
#pragma once

#include <string_view>

namespace game {

// An http:// or https:// address with a host.
bool IsServiceUrl(std::string_view url);
// A service address on this machine (localhost, 127.x.x.x, [::1]), which answers without a network.
bool IsLoopbackUrl(std::string_view url);

}  // namespace game
