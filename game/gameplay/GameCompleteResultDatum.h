// The result of a won song, handed to the won state and on to the result screen.
#pragma once

#include <cstdint>

namespace game {

struct GameCompleteResultDatum {
    std::int32_t score = 0;
    // Tap notes hit over tap notes judged, 0..1.
    float correctRatio = 0.0f;
    // 0..3.
    std::int32_t starRating = 0;
};

}  // namespace game
