// One skin of a character catalogue, on top of its saved progress.
#pragma once

#include "game/data/SaveData.h"

#include <string>

namespace game {

// The name is also the skin the character's skeletal animation shows.
class CharacterData : public SaveData {
public:
    // Resource names of the character template and of the shop thumbnail.
    std::string modelTemplate;
    std::string thumbnail;
};

}  // namespace game
