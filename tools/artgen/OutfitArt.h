// What the singers wear on the body: tees, dresses, a crop top, a tank, leather, a space suit, a cloak.
#pragma once

#include "tools/artgen/CharacterLook.h"
#include "tools/artgen/FigurePainter.h"

namespace game::artgen {

class OutfitArt {
public:
    // Sleeveless: the arms show skin.
    static bool BareArms(Outfit outfit);
    // Shorts over bare legs.
    static bool Shorts(Outfit outfit);
    // The torso authored upright over the hips, turned `lean` degrees about them with the pose.
    static void DrawTorso(FigurePainter& p, const CharacterLook& look, Vector2 hips, float shouldersY, float lean);
};

}  // namespace game::artgen
