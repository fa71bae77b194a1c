// Each outfit's torso over the hips; the arms and legs take their colours from what it leaves bare.
#include "tools/artgen/OutfitArt.h"

namespace game::artgen {

// An outfit missing from this list counts as sleeved, so a new sleeveless one has to be added here
// as well as in DrawTorso.
bool OutfitArt::BareArms(Outfit outfit) { return outfit == Outfit::CropTop || outfit == Outfit::Tank; }

// Matches BareArms for the present outfits, but the two answers are separate and may differ for a
// new one. DrawTorso gives both of these outfits a waistband in the legs' colour.
bool OutfitArt::Shorts(Outfit outfit) { return outfit == Outfit::CropTop || outfit == Outfit::Tank; }

// Shapes are placed relative to the hips, with negative y going up towards the shoulders. Each
// case paints from back to front, so the order of calls decides what covers what. An outfit
// without a case draws no torso.
void OutfitArt::DrawTorso(FigurePainter& p, const CharacterLook& look, Vector2 hips, float shouldersY, float lean) {
    // Every shape has to pass through this before painting; one that doesn't would stay upright
    // while the rest leans.
    const auto turned = [&](const Shape& s) { return s.Transformed(hips, {1, 1}, lean); };
    // The gradient is fixed to the picture and does not lean. It ends 40 below the hips, and
    // beyond that the darker colour simply continues, as on the lower part of the dress and the
    // cloak.
    const Paint topPaint = Paint::Linear({0, shouldersY}, FigureLight(look.top, 0.12f), {0, hips.y + 40.0f}, FigureShade(look.top, 0.2f));
    // The plain body, 88 wide at the shoulders and 80 at the bottom. Tee, Jacket and Suit paint it
    // as cloth, while Tank paints it as skin beneath the shirt.
    const Shape torso = Shape::RoundedPolygon({hips + Vector2{-44, -106}, hips + Vector2{44, -106}, hips + Vector2{40, 14}, hips + Vector2{-40, 14}}, 22.0f);
    const Color silver = Color::FromBytes(214, 218, 232);
    switch (look.outfit) {
        case Outfit::Tee:
            p.Inked(turned(torso), topPaint);
            p.Fill(turned(Shape::RoundedRect(hips.x - 38, hips.y - 4, 76, 16, 8)), FigureShade(look.accent, 0.1f));
            p.Fill(turned(Shape::Polygon({hips + Vector2{-4, -104}, hips + Vector2{18, -104}, hips + Vector2{8, -20}})), look.accent, 0.9f);
            break;
        case Outfit::Dress:
            p.Inked(turned(Shape::RoundedPolygon({hips + Vector2{-36, -104}, hips + Vector2{36, -104}, hips + Vector2{66, 58}, hips + Vector2{-66, 58}}, 18.0f)), topPaint);
            // At this height the skirt is about 61 wide to each side of the middle, so a stripe of
            // 56 stays inside its outline. Narrowing the skirt means shortening the stripe too.
            p.Fill(turned(Shape::RoundedRect(hips.x - 56, hips.y + 30, 112, 14, 6)), look.accent);
            break;
        case Outfit::Cloak: {
            // A long earthy robe: a wide collar, a rope belt with a leaf clasp, a patterned hem.
            p.Inked(turned(Shape::RoundedPolygon({hips + Vector2{-42, -106}, hips + Vector2{42, -106}, hips + Vector2{78, 102}, hips + Vector2{-78, 102}}, 20.0f)), topPaint);
            // Seven triangles from x -66 to 66, each 16 wide with gaps of 6. The outermost corners
            // reach 74, just within the robe's half width of about 77 there.
            for (int i = 0; i < 7; ++i) {
                const float x = -66.0f + static_cast<float>(i) * 22.0f;
                p.Fill(turned(Shape::Polygon({hips + Vector2{x - 8, 96}, hips + Vector2{x + 8, 96}, hips + Vector2{x, 80}})), look.accent, 0.85f);
            }
            p.Fill(turned(Shape::Stroke({hips + Vector2{-60, 58}, hips + Vector2{-30, 48}, hips + Vector2{-8, 58}}, 3.0f)), FigureShade(look.top, 0.35f), 0.6f);
            p.Inked(turned(Shape::RoundedRect(hips.x - 44, hips.y - 8, 88, 12, 6)), Color::FromBytes(214, 180, 110), 3.0f);
            // The hanging end starts at the belt's lower edge and is painted after it, so it lies
            // over the belt's ink.
            p.Inked(turned(Shape::TaperedStroke({hips + Vector2{-18, 4}, hips + Vector2{-24, 44}}, 7.0f, 5.0f)), Color::FromBytes(214, 180, 110), 2.5f);
            // Wider than the robe's top, 52 against 42 to each side, so the collar overhangs the
            // shoulders. Painting it after the robe hides the robe's upper edge.
            p.Inked(turned(Shape::Ellipse(hips + Vector2{0, -100}, 52, 20)), FigureShade(look.top, 0.25f), 3.5f);
            p.Inked(turned(Shape::RoundedPolygon({hips + Vector2{4, -78}, hips + Vector2{18, -62}, hips + Vector2{4, -46}, hips + Vector2{-10, -62}}, 5.0f)), look.accent, 3.0f);
            break;
        }
        case Outfit::CropTop: {
            // A light summer top over a bare middle, a flower print on it.
            p.Inked(turned(Shape::RoundedRect(hips.x - 36, hips.y - 70, 72, 84, 16)), FigureShade(look.skin, 0.05f), 3.5f);
            // Falls in the bare strip between the top's hem at -44 and the waistband at -4. Moving
            // either edge over it would hide it.
            p.Fill(turned(Shape::Ellipse(hips + Vector2{4, -12}, 3, 4)), FigureShade(look.skin, 0.35f));
            p.Inked(turned(Shape::RoundedPolygon({hips + Vector2{-44, -106}, hips + Vector2{44, -106}, hips + Vector2{42, -44}, hips + Vector2{-42, -44}}, 18.0f)), topPaint);
            p.Fill(turned(Shape::Rect(hips.x - 42, hips.y - 58, 84, 8)), look.accent, 0.8f);
            // The remainder lowers only the middle spot, giving (-24, -82), (0, -74) and (24,
            // -82).
            for (int i = 0; i < 3; ++i)
                p.Fill(turned(Shape::Circle(hips + Vector2{-24.0f + static_cast<float>(i) * 24.0f, -82.0f + static_cast<float>(i % 2) * 8.0f}, 6.0f)), ArtStyle::kWhite, 0.8f);
            // The waistband reaches 18 below the hips and the skin ends at 14, so it covers the
            // skin's lower edge and carries on into the legs.
            p.Inked(turned(Shape::RoundedRect(hips.x - 42, hips.y - 4, 84, 22, 10)), look.legs, 3.0f);
            break;
        }
        case Outfit::Tank: {
            // Skin goes down over the whole torso first, so it shows wherever the shirt's outline
            // dips: at the neck and outside the straps.
            p.Inked(turned(torso), FigureShade(look.skin, 0.05f));
            p.Inked(turned(Shape::RoundedPolygon({hips + Vector2{-34, -96}, hips + Vector2{-18, -106}, hips + Vector2{-2, -84}, hips + Vector2{14, -84}, hips + Vector2{26, -106},
                                                hips + Vector2{40, -96}, hips + Vector2{42, 14}, hips + Vector2{-42, 14}}, 10.0f)), topPaint);
            // A sun on the chest, its rays cut short.
            p.Inked(turned(Shape::Circle(hips + Vector2{6, -44}, 16.0f)), look.accent, 3.0f);
            // The bar uses the shirt's own gradient, so where it crosses the sun it looks like a
            // gap with the shirt showing through.
            p.Fill(turned(Shape::Rect(hips.x - 16, hips.y - 40, 44, 4)), topPaint, 0.9f);
            p.Inked(turned(Shape::RoundedRect(hips.x - 42, hips.y - 4, 84, 22, 10)), look.legs, 3.0f);
            break;
        }
        case Outfit::Jacket: {
            // Open black leather over a shirt, studs along the shoulders.
            p.Inked(turned(torso), topPaint);
            // The shirt is painted on top of the leather, and its shape makes the jacket look
            // open. The lapels come later and start from its two upper corners, x -14 and 26.
            p.Fill(turned(Shape::Polygon({hips + Vector2{-14, -104}, hips + Vector2{26, -104}, hips + Vector2{16, 10}, hips + Vector2{-4, 10}})), look.accent);
            p.Fill(turned(Shape::Polygon({hips + Vector2{-2, -70}, hips + Vector2{14, -70}, hips + Vector2{6, -40}})), FigureShade(look.accent, 0.5f));
            // Mirrors a lapel and three studs to each side. The studs are measured from x 6, the
            // middle of the opening, giving 32, 40, 48 on one side and -20, -28, -36 on the other,
            // each 3 lower than the last.
            for (int side = -1; side <= 1; side += 2) {
                const float s = static_cast<float>(side);
                const float edge = side < 0 ? -14.0f : 26.0f;
                p.Inked(turned(Shape::Polygon({hips + Vector2{edge, -106}, hips + Vector2{edge + s * 18, -96}, hips + Vector2{edge + s * 4, -50}})), FigureShade(look.top, 0.1f), 2.5f);
                for (int i = 0; i < 3; ++i)
                    p.Inked(turned(Shape::Circle(hips + Vector2{6 + s * (26.0f + static_cast<float>(i) * 8.0f), -100.0f + static_cast<float>(i) * 3.0f}, 3.6f)), silver, 1.5f);
            }
            p.Fill(turned(Shape::RoundedRect(hips.x - 30, hips.y - 96, 10, 70, 5)), ArtStyle::kWhite, 0.18f);
            p.Fill(turned(Shape::RoundedRect(hips.x - 38, hips.y - 2, 76, 14, 6)), Color::FromBytes(30, 26, 34));
            // The buckle runs from x -4 to 16, centred on the same x 6 as the shirt opening.
            p.Inked(turned(Shape::RoundedRect(hips.x - 4, hips.y - 2, 20, 14, 3)), silver, 2.0f);
            break;
        }
        case Outfit::Suit: {
            // A padded space suit: a collar ring, a chest panel with lights, a belt.
            p.Inked(turned(torso), topPaint);
            // The panel is centred on (3, -59), and the three lights below sit at x -9, 3 and 15
            // on that same height. Moving the panel means moving them too.
            p.Inked(turned(Shape::RoundedRect(hips.x - 20, hips.y - 76, 46, 34, 8)), FigureShade(look.top, 0.3f), 3.0f);
            const Color lights[3] = {look.accent, Color::FromBytes(255, 90, 120), Color::FromBytes(255, 220, 90)};
            for (int i = 0; i < 3; ++i) {
                // Already turned here and used for both the glow and the lamp, so it must not go
                // through `turned` again.
                const Shape light = turned(Shape::Circle(hips + Vector2{-9.0f + static_cast<float>(i) * 12.0f, -59.0f}, 4.5f));
                // The glow goes first so that the lamp painted over it keeps a crisp edge.
                p.Glow(light, lights[i], 0.8f, 4);
                p.Fill(light, FigureLight(lights[i], 0.3f));
            }
            p.Fill(turned(Shape::RoundedRect(hips.x - 40, hips.y - 40, 80, 6, 3)), FigureShade(look.top, 0.18f), 0.8f);
            p.Inked(turned(Shape::RoundedRect(hips.x - 42, hips.y - 4, 84, 16, 6)), FigureShade(look.legs, 0.3f), 3.0f);
            // The belt light lies 4 inside the belt's upper and lower edges, and its glow is again
            // painted before its face.
            p.Glow(turned(Shape::RoundedRect(hips.x - 12, hips.y, 24, 8, 4)), look.accent, 0.7f, 4);
            p.Fill(turned(Shape::RoundedRect(hips.x - 12, hips.y, 24, 8, 4)), FigureLight(look.accent, 0.3f));
            break;
        }
    }
}

}  // namespace game::artgen
