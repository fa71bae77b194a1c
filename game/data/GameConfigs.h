// The difficulty names and their indices, shared by scoring, charts and the catalogues.
#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameConfigs : public engine::Component {
public:
    // Index 0 easy, 1 normal, 2 hard.
    static inline std::vector<std::string> difficults{"easy", "normal", "hard"};
    static constexpr std::string_view cameraMovingConfig = "Camera Moving";

    // The position of the lower-cased name in difficults; 0 for a name not there.
    static std::size_t GetDifficultIndex(std::string_view difficult);
};

}  // namespace game
