// The palette every generated picture shares, so the game looks of one piece.
#pragma once

#include "engine/core/Color.h"

namespace game::artgen {

using engine::Color;

struct ArtStyle {
    static constexpr Color kInk = Color::FromBytes(24, 18, 38);
    static constexpr Color kWhite = Color::FromBytes(255, 255, 255);
    // Lanes in order: Left, Down, Up, Right.
    static constexpr Color kLaneColors[4] = {Color::FromBytes(194, 75, 153), Color::FromBytes(0, 255, 255),
                                             Color::FromBytes(18, 250, 5), Color::FromBytes(249, 57, 63)};
    static constexpr const char* kLaneNames[4] = {"left", "down", "up", "right"};
};

}  // namespace game::artgen
