// How one singer looks: colours, hair, outfit, and which way they face on stage.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace game::artgen {

using engine::Color;

enum class HairStyle { Cap, Spiky, Long, Slick, Wavy, Dreads, Mohawk, Helmet };
enum class Accessory { None, Shades, Star, Headphones, Flower, LeafCrown, Headband };
// What the body wears; the sleeveless ones show the arms, the short ones the legs.
enum class Outfit { Tee, Dress, CropTop, Tank, Jacket, Suit, Cloak };

struct CharacterLook {
    Color skin;
    Color hair;  // the shell of a helmet
    Color top;
    Color accent;
    Color legs;
    Color shoes;
    Color eyes;
    HairStyle hairStyle = HairStyle::Cap;
    Accessory accessory = Accessory::None;
    Outfit outfit = Outfit::Tee;
    // The player stands on the right and faces the opponent.
    bool facesLeft = false;
};

}  // namespace game::artgen
