// Server addresses cut to what may be shown, and their digest.
#include "sdk/firebase/ServerAddress.h"

#include <cstdint>
#include <cstdio>

namespace sdk {

std::string ShownAddress(std::string_view url) {
    const auto schemeEnd = url.find("://");
    const std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    std::string_view rest = url.substr(authorityStart);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::string_view authority = rest.substr(0, rest.find('/'));
    std::string shown(url.substr(0, authorityStart));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    shown += rest;
    return shown;
}

std::string AddressDigest(std::string_view url) {
    // 64-bit FNV-1a: the same in every build, unlike std::hash.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : url) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace sdk
