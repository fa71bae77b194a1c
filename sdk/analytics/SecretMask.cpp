// Masking of secrets for logs.
#include "sdk/analytics/SecretMask.h"

namespace sdk {

std::string MaskSecret(std::string_view secret) {
    constexpr std::size_t kShown = 4;
    if (secret.empty()) return {};
    if (secret.size() <= kShown) return "****";
    return "****" + std::string(secret.substr(secret.size() - kShown));
}

}  // namespace sdk
