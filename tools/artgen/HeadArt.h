// A singer's head: hair behind and in front, the face with its expression, and what they wear on it.
#pragma once

#include "tools/artgen/CharacterLook.h"
#include "tools/artgen/FigurePainter.h"

namespace game::artgen {

enum class Mouth { Smile, Ee, Oo, Aa, Ii, Frown };

struct Expression {
    Vector2 gaze{};
    Mouth mouth = Mouth::Smile;
    bool sad = false;
    bool tears = false;
};

class HeadArt {
public:
    // The head of radius `r` centred on `head`, facing right in drawing coordinates.
    static void Draw(FigurePainter& p, const CharacterLook& look, const Expression& face, Vector2 head, float r);
};

}  // namespace game::artgen
