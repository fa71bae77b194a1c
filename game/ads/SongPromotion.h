// Which of our songs the next advert card promotes.
#pragma once

#include "sdk/ads/AdPromotion.h"

#include <cstddef>

namespace game {

// Takes the songs of the run-time catalogue in turn; without a catalogue, the game itself.
class SongPromotion {
public:
    static sdk::AdPromotion Next();

    static inline std::size_t nextIndex = 0;
};

}  // namespace game
