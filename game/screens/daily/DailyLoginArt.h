// The drawn pictures of the daily calendar: the day's coin, the tick of a claimed day.
#pragma once

#include "engine/media/Sprite.h"

namespace game {

class DailyLoginArt {
public:
    static engine::Sprite Coin(int diameter);
    // White, so that a thumb's colour tints it.
    static engine::Sprite Tick(int size);
};

}  // namespace game
