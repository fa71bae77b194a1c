// How one singer looks: colours, hair, outfit, and which way they face on stage.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace game::artgen {

using engine::Color;

enum class HairStyle { Cap, Spiky, Long, Slick };
enum class Accessory { None, Shades, Star, Headphones };

struct CharacterLook {
    Color skin;
    Color hair;
    Color top;
    Color accent;
    Color legs;
    Color shoes;
    Color eyes;
    HairStyle hairStyle = HairStyle::Cap;
    Accessory accessory = Accessory::None;
    // A dress instead of a top and trousers.
    bool dress = false;
    // The player stands on the right and faces the opponent.
    bool facesLeft = false;
};

}  // namespace game::artgen
