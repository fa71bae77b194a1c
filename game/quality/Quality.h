// The graphics levels.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class Quality : std::int32_t { Unknown = -1, Low = 0, Normal = 1, High = 2, Ultra = 3 };

// "LOW", "NORMAL", "HIGH", "ULTRA"; "UNKNOWN" for any other value.
std::string QualityName(Quality quality);

}  // namespace game
