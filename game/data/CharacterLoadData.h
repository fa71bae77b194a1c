// An authored opponent: the template, pictures and placement a song takes over from it.
#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace game {

// Sprites and templates are named by their resource names.
struct CharacterLoadData {
    std::string characterName;
    std::string characterTemplate;
    std::string icon;
    std::string background;
    std::string avatar;
    engine::Vector2 backgroundOffset;
    engine::Vector2 characterPositionOffset;
    float iconOffsetX = 0.0f;
    std::string loadScene;
};

}  // namespace game
