// Generated pictures of the result screen that the art generator does not make: stars and the roulette wheel.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/media/Texture.h"

namespace game {

class ResultArt {
public:
    // A five-pointed star with a rim, point up.
    static engine::Texture Star(int size, engine::Color fill, engine::Color rim);
    // A disc of equal sectors, sector 0 centred at `firstCentreDegrees` (counter-clockwise from
    // the top), the next ones clockwise after it, with a rim and thin spokes.
    static engine::Texture Wheel(int diameter, const std::vector<engine::Color>& sectors, float firstCentreDegrees,
                                 engine::Color rim);
};

}  // namespace game
