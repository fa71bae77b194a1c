// Which badge sprite the song list shows for a song tag.
#pragma once

#include "game/data/eSongTag.h"

#include <string>

namespace game {

struct songTagSpriteDictionary {
    eSongTag tag = eSongTag::None;
    // Resource name of the badge.
    std::string icon;
};

}  // namespace game
