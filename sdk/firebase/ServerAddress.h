// A server address as the remote configuration may show and keep it: keys in it stay out.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

// scheme://host[:port]/path, without user information, query or fragment, which may carry keys.
std::string ShownAddress(std::string_view url);
// A fixed digest of the whole address, to tell whether stored values came from it.
std::string AddressDigest(std::string_view url);

}  // namespace sdk
