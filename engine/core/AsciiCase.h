// Letter case of ASCII text (names, keys, URL schemes), the same in every locale.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

}  // namespace engine
