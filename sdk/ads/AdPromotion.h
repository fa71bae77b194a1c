// What the full-screen advert card promotes: one of the game's own songs.
#pragma once

#include "engine/core/Color.h"

#include <string>

namespace sdk {

struct AdPromotion {
    std::string title = "Rhythm Duel";
    std::string subtitle = "Sing the duel of your life";
    std::string callToAction = "PLAY NOW";
    engine::Color accent = engine::Color::FromBytes(255, 92, 170);
};

}  // namespace sdk
