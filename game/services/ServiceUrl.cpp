// Hosts of service addresses.
#include "game/services/ServiceUrl.h"

#include <regex>
#include <string>

#include "engine/core/AsciiCase.h"

namespace game {

namespace {

// The host of an http or https address, lower-cased; empty for anything else.
std::string HostOf(std::string_view url) {
    const std::string lower = engine::ToLowerAscii(url);
    std::string_view rest(lower);
    for (std::string_view scheme : {"http://", "https://"}) {
        if (rest.starts_with(scheme)) {
            rest.remove_prefix(scheme.size());
            std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
            if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
            if (authority.starts_with('[')) return std::string(authority.substr(0, authority.find(']') + 1));
            return std::string(authority.substr(0, authority.find(':')));
        }
    }
    return {};
}

// 127.x.x.x written as an address, not a name that begins so.
bool IsLoopbackAddress(const std::string& host) {
    return std::regex_match(host, std::regex(R"(127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3})"));
}

}  // namespace

bool IsServiceUrl(std::string_view url) {
    const std::string host = HostOf(url);
    return !host.empty() && url.find_first_of(" \t\r\n") == std::string_view::npos;
}

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = HostOf(url);
    return host == "localhost" || host == "[::1]" || IsLoopbackAddress(host);
}

}  // namespace game
