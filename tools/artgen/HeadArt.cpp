// Hair styles drawn in two halves around the face, so fringes and hats sit over it.
#include "tools/artgen/HeadArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/PathBuilder.h"

namespace game::artgen {

namespace {

// Draws a head in layers, with nearly all sizes and offsets given as multiples of the head's
// radius r. The public Draw paints the back hair first, then the ear, the skin, the face and the
// front hair, and puts most accessories on top. The back and front hair functions each switch on
// the same style, so a style's look is split between them and the two halves have to be changed
// together. Angles are in radians with y growing downwards, so pi to two pi runs over the top of
// the head from left to right. No state is kept between calls.
Shape Dome(Vector2 centre, float radius, float from, float to) {
    Shape::Contour c;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        // Both ends are included, giving 41 points. The contour is not closed by a repeated point,
        // which lets Draw also use it as the centre line of a stroke.
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        c.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    return Shape(std::move(c));
}

Shape Star(Vector2 centre, float outer, float inner) {
    Shape::Contour c;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and moves 36 degrees a step. Even points take the outer radius and
        // odd ones the inner, so the first tip is at the top.
        const float a = -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        c.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Shape::RoundedPolygon(c, 2.0f);
}

// Runs before the skin is painted, so whatever falls inside the head circle gets covered. Shapes
// can therefore start well inside the head and need no exact fit at its edge. There is no default
// case: a style added without one draws nothing here.
void DrawBackHair(FigurePainter& p, const CharacterLook& look, Vector2 head, float r) {
    const Paint hair = Paint::Linear(head - Vector2{0, r}, FigureLight(look.hair, 0.2f), head + Vector2{0, r * 2}, FigureShade(look.hair, 0.3f));
    switch (look.hairStyle) {
        case HairStyle::Long:
            // Spans from 1.12 r left of the centre to 0.98 r right of it, and down to 1.65 r. More
            // hair shows on the left because the head faces right.
            p.Inked(Shape::RoundedRect(head.x - r * 1.12f, head.y - r * 0.9f, r * 2.1f, r * 2.55f, r * 0.9f), hair);
            break;
        case HairStyle::Wavy: {
            // Long hair ending in curls, one lock swept forward over the shoulder.
            Shape waves = Shape::RoundedRect(head.x - r * 1.2f, head.y - r * 0.9f, r * 2.25f, r * 1.95f, r * 0.9f);
            // The box ends 1.05 r below the centre and the curls are centred at 1.08 r, so they
            // straddle its lower edge and turn it into a scalloped hem.
            for (int i = 0; i < 5; ++i) waves.Add(Shape::Circle({head.x - r * 1.0f + static_cast<float>(i) * r * 0.46f, head.y + r * 1.08f}, r * 0.27f));
            waves.Add(Shape::Circle({head.x - r * 1.25f, head.y + r * 0.7f}, r * 0.3f));
            p.Inked(waves, hair);
            for (int i = 0; i < 3; ++i) {
                const float x = head.x - r * 0.85f + static_cast<float>(i) * r * 0.5f;
                PathBuilder strand({x, head.y + r * 0.3f});
                strand.QuadTo({x + r * 0.2f, head.y + r * 0.7f}, {x - r * 0.05f, head.y + r * 1.05f});
                p.Fill(Shape::Stroke(strand.points(), r * 0.05f), FigureShade(look.hair, 0.35f), 0.7f);
            }
            break;
        }
        case HairStyle::Dreads:
            // Thick locks hanging to the shoulders, each with a bead at its end.
            for (int i = 0; i < 7; ++i) {
                const float t = static_cast<float>(i) / 6.0f;
                const float x = head.x - r * 1.05f + t * r * 1.7f;
                // The sine varies the lengths, and the last term makes the four locks left of the
                // centre longer and the three right of it shorter. The first comes to 1.45 r, the
                // last to about 0.71 r.
                const float length = r * (1.25f + 0.25f * std::sin(t * 5.0f)) + (x < head.x ? r * 0.2f : -r * 0.3f);
                PathBuilder lock({x + r * 0.1f, head.y - r * 0.4f});
                lock.QuadTo({x - r * 0.2f, head.y + length * 0.5f}, {x - r * 0.05f, head.y + length});
                p.Inked(Shape::TaperedStroke(lock.points(), r * 0.3f, r * 0.24f), hair, 3.0f);
                // Only locks 0, 2, 4 and 6 get a bead. It sits just under the lock's end point, so
                // its x offset has to follow the one used in the curve above.
                if (i % 2 == 0) p.Inked(Shape::Circle({x - r * 0.05f, head.y + length + r * 0.04f}, r * 0.11f), Color::FromBytes(250, 210, 80), 2.5f);
            }
            break;
        case HairStyle::Mohawk: {
            // A tall crest fanned over the top of the head, rising from behind it.
            Shape crest;
            for (int i = 0; i < 5; ++i) {
                // The spikes fan from 1.22 pi to 1.70 pi. Straight up is 1.5 pi, so the fan leans
                // to the left, the back of the head.
                const float a = std::numbers::pi_v<float> * (1.22f + 0.12f * static_cast<float>(i));
                const Vector2 d{std::cos(a), std::sin(a)};
                const Vector2 base = head + d * (r * 0.7f);
                // This is the direction turned by a right angle, which gives the spike its half
                // width whatever way it points.
                const Vector2 side{-d.y * r * 0.28f, d.x * r * 0.28f};
                // The second spike is the longest at about 1.6 r, and they shrink to about 1.2 r
                // at the front.
                const float reach = r * (1.35f + 0.25f * std::sin(static_cast<float>(i) * 0.8f + 0.6f));
                crest.Add(Shape::RoundedPolygon({base + side, head + d * reach + Vector2{-r * 0.12f, 0}, base - side}, 4.0f));
            }
            p.Inked(crest, Paint::Linear(head - Vector2{0, r * 1.8f}, FigureLight(look.hair, 0.35f), head - Vector2{0, r * 0.6f}, FigureShade(look.hair, 0.15f)));
            break;
        }
        case HairStyle::Helmet: {
            // The helmet's shell, behind the face; the visor goes over it.
            const Vector2 c = head + Vector2{r * 0.05f, -r * 0.08f};
            // At 1.36 r the shell is wider than the head circle, so a rim of it stays visible once
            // the skin has been painted.
            p.Inked(Shape::Circle(c, r * 1.36f), Paint::Radial(c - Vector2{r * 0.5f, r * 0.6f}, r * 2.0f, FigureLight(look.hair, 0.5f), FigureShade(look.hair, 0.25f)), 5.0f);
            p.Fill(Shape::Ellipse(c - Vector2{r * 0.55f, r * 0.85f}, r * 0.34f, r * 0.16f).Transformed(c - Vector2{r * 0.55f, r * 0.85f}, {1, 1}, -30.0f), ArtStyle::kWhite, 0.7f);
            // The antenna starts about 1.28 r from the shell's centre, inside its edge, and ends
            // about 1.57 r out, so it leaves no gap at the root.
            p.Inked(Shape::Stroke({c + Vector2{r * 0.62f, -r * 1.12f}, c + Vector2{r * 0.88f, -r * 1.3f}}, r * 0.08f), FigureShade(look.hair, 0.3f), 2.5f);
            const Shape tip = Shape::Circle(c + Vector2{r * 0.9f, -r * 1.32f}, r * 0.11f);
            // The glow goes first so that the tip stays crisp on top of its own halo.
            p.Glow(tip, look.accent, 0.9f, 4);
            p.Inked(tip, FigureLight(look.accent, 0.4f), 2.5f);
            break;
        }
        case HairStyle::Cap:
            for (int i = 0; i < 3; ++i) {
                // Three tufts stick out behind the cap. Their tips reach 1.35 r to the left, while
                // their inner corners lie under the head.
                const float y = head.y - r * 0.2f + static_cast<float>(i) * r * 0.32f;
                p.Inked(Shape::RoundedPolygon({{head.x - r * 0.6f, y - r * 0.25f}, {head.x - r * 1.35f, y + r * 0.05f}, {head.x - r * 0.55f, y + r * 0.3f}}, 4.0f), hair);
            }
            break;
        case HairStyle::Spiky:
            for (int i = 0; i < 6; ++i) {
                // Six spikes run from 1.05 pi to 1.90 pi. Each is inked on its own, so a later
                // spike overlaps the one before it.
                const float a = std::numbers::pi_v<float> * (1.05f + 0.17f * static_cast<float>(i));
                const Vector2 d{std::cos(a), std::sin(a)};
                const Vector2 base = head + d * (r * 0.7f);
                const Vector2 side{-d.y * r * 0.32f, d.x * r * 0.32f};
                p.Inked(Shape::RoundedPolygon({base + side, head + d * (r * 1.55f), base - side}, 3.0f), hair);
            }
            break;
        case HairStyle::Slick:
            p.Inked(Shape::RoundedPolygon({{head.x - r * 1.05f, head.y - r * 0.1f}, {head.x - r * 0.8f, head.y - r * 0.95f}, {head.x + r * 0.5f, head.y - r * 1.12f},
                                           {head.x - r * 0.2f, head.y - r * 0.5f}, {head.x - r * 1.25f, head.y + r * 0.45f}}, 10.0f), hair);
            break;
    }
}

// Runs after the face, so it must leave the eyes and mouth clear or, like the visor, be
// see-through. As with the back hair, a style without a case draws nothing.
void DrawFrontHair(FigurePainter& p, const CharacterLook& look, Vector2 head, float r) {
    const Paint hair = Paint::Linear(head - Vector2{0, r}, FigureLight(look.hair, 0.25f), head, look.hair);
    switch (look.hairStyle) {
        case HairStyle::Cap: {
            const Paint cap = Paint::Linear(head - Vector2{0, r}, FigureLight(look.accent, 0.2f), head, FigureShade(look.accent, 0.15f));
            // A half circle slightly larger than the head, raised by 0.12 r, so its straight lower
            // edge lies above the eyes' centres.
            Shape dome = Dome(head + Vector2{0, -r * 0.12f}, r * 1.04f, std::numbers::pi_v<float> * 1.0f, std::numbers::pi_v<float> * 2.0f);
            p.Inked(dome, cap);
            // The peak runs from 0.2 r to 1.35 r on the right, past the edge of the head, in the
            // direction the singer faces.
            p.Inked(Shape::RoundedRect(head.x + r * 0.2f, head.y - r * 0.3f, r * 1.15f, r * 0.26f, r * 0.12f), FigureShade(look.accent, 0.1f));
            p.Fill(Shape::RoundedRect(head.x - r * 0.75f, head.y - r * 0.85f, r * 0.9f, r * 0.16f, r * 0.08f), ArtStyle::kWhite, 0.75f);
            break;
        }
        case HairStyle::Mohawk:
            // The crest's front tuft, falling onto the forehead.
            p.Inked(Shape::RoundedPolygon({{head.x - r * 0.42f, head.y - r * 0.78f}, {head.x - r * 0.05f, head.y - r * 1.45f}, {head.x + r * 0.34f, head.y - r * 0.82f},
                                           {head.x + r * 0.05f, head.y - r * 0.52f}}, 6.0f),
                    Paint::Linear(head - Vector2{0, r * 1.4f}, FigureLight(look.hair, 0.3f), head - Vector2{0, r * 0.5f}, look.hair));
            break;
        case HairStyle::Dreads: {
            // A crown of short curls along the hairline.
            Shape crown = Dome(head + Vector2{0, -r * 0.3f}, r * 1.04f, std::numbers::pi_v<float> * 1.0f, std::numbers::pi_v<float> * 2.0f);
            for (int i = 0; i < 7; ++i) {
                const float a = std::numbers::pi_v<float> * (1.02f + 0.16f * static_cast<float>(i));
                // The arc is flattened to 0.6 and lifted by 0.38 r, so the curls run from about
                // 0.42 r above the centre at the ends to 0.98 r at the top.
                crown.Add(Shape::Circle(head + Vector2{std::cos(a) * r * 0.96f, std::sin(a) * r * 0.6f - r * 0.38f}, r * 0.22f));
            }
            p.Inked(crown, hair);
            for (int i = 0; i < 4; ++i)
                p.Fill(Shape::Circle(head + Vector2{-r * 0.55f + static_cast<float>(i) * r * 0.36f, -r * 0.78f + (i % 2) * r * 0.12f}, r * 0.07f), FigureLight(look.hair, 0.3f), 0.6f);
            break;
        }
        case HairStyle::Helmet: {
            // A glowing visor over the face, the face still showing through it.
            const Vector2 c = head + Vector2{r * 0.2f, r * 0.02f};
            const Shape visor = Shape::RoundedRect(c.x - r * 0.92f, c.y - r * 0.72f, r * 1.84f, r * 1.3f, r * 0.55f);
            p.Glow(visor.Outline(r * 0.2f), look.accent, 0.6f, 8);
            // The alpha falls from 0.5 at the top to 0.22 near the bottom, which leaves the eyes
            // and mouth readable underneath.
            p.Fill(visor, Paint::Linear(c - Vector2{0, r * 0.7f}, FigureLight(look.accent, 0.5f).WithAlpha(0.5f), c + Vector2{0, r * 0.6f}, look.accent.WithAlpha(0.22f)));
            // The ink rim is wider than the coloured one laid over it next, so a dark line remains
            // on both sides of the colour. Swapping the two would hide the colour.
            p.Fill(visor.Outline(r * 0.16f), ArtStyle::kInk);
            p.Fill(visor.Outline(r * 0.07f), FigureLight(look.accent, 0.3f));
            p.Fill(Shape::RoundedRect(c.x - r * 0.7f, c.y - r * 0.6f, r * 0.5f, r * 0.14f, r * 0.07f), ArtStyle::kWhite, 0.8f);
            p.Fill(Shape::RoundedRect(c.x + r * 0.45f, c.y + r * 0.25f, r * 0.22f, r * 0.1f, r * 0.05f), ArtStyle::kWhite, 0.55f);
            break;
        }
        case HairStyle::Long:
        case HairStyle::Wavy:
        case HairStyle::Slick:
        case HairStyle::Spiky: {
            PathBuilder fringe({head.x - r * 1.02f, head.y - r * 0.05f});
            // The control points lie 1.3 r and more above the centre, but the curve is only pulled
            // towards them: halfway along it is about 1.03 r up, just over the top of the skin.
            fringe.CubicTo({head.x - r * 1.05f, head.y - r * 1.3f}, {head.x + r * 1.1f, head.y - r * 1.35f}, {head.x + r * 1.02f, head.y - r * 0.2f});
            fringe.QuadTo({head.x + r * 0.4f, head.y - r * 0.75f}, {head.x - r * 0.1f, head.y - r * 0.35f});
            // Two arcs lead back and meet in a point at 0.35 r above the centre, the tip of the
            // fringe. The last end point equals the start, so the outline closes without an extra
            // edge.
            fringe.QuadTo({head.x - r * 0.4f, head.y - r * 0.7f}, {head.x - r * 1.02f, head.y - r * 0.05f});
            p.Inked(fringe.Fill(), hair);
            p.Fill(Shape::Ellipse({head.x - r * 0.2f, head.y - r * 0.82f}, r * 0.35f, r * 0.08f), ArtStyle::kWhite, 0.35f);
            break;
        }
    }
}

// The features are placed round a point shifted right and slightly down from the head's centre,
// which turns the face to the right. Shift that point and the eyes, shades, mouth, cheeks and
// tears move together.
void DrawFace(FigurePainter& p, const CharacterLook& look, const Expression& pose, Vector2 head, float r) {
    const Vector2 face = head + Vector2{r * 0.14f, r * 0.08f};
    for (int side = -1; side <= 1; side += 2) {
        const Vector2 eye = face + Vector2{static_cast<float>(side) * r * 0.34f, -r * 0.08f};
        // Skips the brows as well as the eyes, for both sides. The shades are drawn once after the
        // loop.
        if (look.accessory == Accessory::Shades) continue;
        const float open = pose.sad ? 0.75f : 1.0f;
        p.Inked(Shape::Ellipse(eye, r * 0.2f, r * 0.26f * open), ArtStyle::kWhite, 3.0f);
        // The gaze is added as it is, not multiplied by r, and nothing limits it here. The caller
        // has to keep it small against the white, which is 0.2 r by 0.26 r in half size.
        const Vector2 pupil = eye + pose.gaze;
        p.Fill(Shape::Ellipse(pupil, r * 0.11f, r * 0.15f * open), look.eyes);
        p.Fill(Shape::Ellipse(pupil, r * 0.05f, r * 0.07f * open), ArtStyle::kInk);
        p.Fill(Shape::Circle(pupil + Vector2{-r * 0.04f, -r * 0.06f}, r * 0.04f), ArtStyle::kWhite);
        // Multiplying by the side mirrors the tilt, so the brows lean in opposite directions.
        // Sadness flips the sign and makes the tilt stronger.
        const float browTilt = pose.sad ? 14.0f * static_cast<float>(side) : -6.0f * static_cast<float>(side);
        const Vector2 brow = eye + Vector2{0, -r * 0.36f};
        p.Fill(Shape::RoundedRect(brow.x - r * 0.18f, brow.y - r * 0.04f, r * 0.36f, r * 0.09f, r * 0.04f).Transformed(brow, {1, 1}, browTilt),
               FigureShade(look.hair, 0.35f));
    }
    if (look.accessory == Accessory::Shades) {
        const Paint lens = Paint::Linear(face - Vector2{0, r * 0.3f}, Color::FromBytes(70, 60, 110), face + Vector2{0, r * 0.1f}, Color::FromBytes(14, 10, 30));
        // The lens reaches 0.62 r to each side of the face's centre, enough to cover where both
        // eyes would be, as their outer edges lie at 0.54 r.
        p.Inked(Shape::RoundedRect(face.x - r * 0.62f, face.y - r * 0.32f, r * 1.24f, r * 0.38f, r * 0.14f), lens, 3.0f);
        p.Fill(Shape::RoundedRect(face.x - r * 0.5f, face.y - r * 0.27f, r * 0.3f, r * 0.08f, r * 0.04f), ArtStyle::kWhite, 0.6f);
    }
    const Vector2 m = face + Vector2{0, r * 0.45f};
    const Color lip = Color::FromBytes(120, 30, 50);
    switch (pose.mouth) {
        case Mouth::Smile: {
            PathBuilder smile({m.x - r * 0.26f, m.y - r * 0.04f});
            // The control point is 0.24 r down but the curve passes only 0.1 r below the anchor at
            // its lowest. The frown uses the same construction upside down. Both strokes have a
            // fixed width that does not grow with the head.
            smile.QuadTo({m.x, m.y + r * 0.24f}, {m.x + r * 0.26f, m.y - r * 0.04f});
            p.Fill(Shape::Stroke(smile.points(), 5.0f), ArtStyle::kInk);
            break;
        }
        case Mouth::Frown: {
            PathBuilder frown({m.x - r * 0.22f, m.y + r * 0.1f});
            frown.QuadTo({m.x, m.y - r * 0.12f}, {m.x + r * 0.22f, m.y + r * 0.1f});
            p.Fill(Shape::Stroke(frown.points(), 5.0f), ArtStyle::kInk);
            break;
        }
        case Mouth::Oo:
            p.Inked(Shape::Ellipse(m + Vector2{0, r * 0.04f}, r * 0.13f, r * 0.17f), lip, 3.0f);
            break;
        case Mouth::Aa:
            p.Inked(Shape::Ellipse(m + Vector2{0, r * 0.06f}, r * 0.22f, r * 0.24f), lip, 3.0f);
            p.Fill(Shape::Ellipse(m + Vector2{0, r * 0.18f}, r * 0.12f, r * 0.07f), Color::FromBytes(240, 110, 130));
            break;
        case Mouth::Ee:
        case Mouth::Ii: {
            // Both shapes show teeth and differ only in height. Position, corner radius and teeth
            // are derived from h, so this is the one value to change.
            const float h = pose.mouth == Mouth::Ee ? r * 0.22f : r * 0.12f;
            p.Inked(Shape::RoundedRect(m.x - r * 0.28f, m.y - h * 0.4f, r * 0.56f, h, h * 0.45f), lip, 3.0f);
            p.Fill(Shape::RoundedRect(m.x - r * 0.22f, m.y - h * 0.4f + 2.0f, r * 0.44f, h * 0.35f, h * 0.15f), ArtStyle::kWhite);
            break;
        }
    }
    if (!pose.sad)
        for (int side = -1; side <= 1; side += 2)
            p.Fill(Shape::Ellipse(face + Vector2{static_cast<float>(side) * r * 0.55f, r * 0.26f}, r * 0.12f, r * 0.07f), Color::FromBytes(255, 120, 150), 0.45f);
    // Tears do not depend on the sad flag, and they are drawn even under shades. A caller who
    // wants a sad, crying face has to set both.
    if (pose.tears)
        for (int side = -1; side <= 1; side += 2)
            p.Inked(Shape::Ellipse(face + Vector2{static_cast<float>(side) * r * 0.36f, r * 0.3f}, r * 0.06f, r * 0.14f), Color::FromBytes(120, 200, 255), 2.0f);
}

void DrawFlower(FigurePainter& p, Vector2 c, float size) {
    Shape petals;
    for (int i = 0; i < 5; ++i) {
        // Steps of 0.4 pi place five petals 72 degrees apart, the first pointing up. They reach
        // 1.05 times the size, just inside the gradient's radius of 1.1.
        const float a = -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> * 0.4f;
        petals.Add(Shape::Circle(c + Vector2{std::cos(a), std::sin(a)} * (size * 0.55f), size * 0.5f));
    }
    p.Inked(petals, Paint::Radial(c, size * 1.1f, Color::FromBytes(255, 240, 245), Color::FromBytes(255, 90, 140)), 3.0f);
    p.Inked(Shape::Circle(c, size * 0.26f), Color::FromBytes(255, 210, 60), 2.5f);
}

void DrawLeafCrown(FigurePainter& p, const CharacterLook& look, Vector2 head, float r) {
    // Leaves laid round the top of the head, turned along it, with a few berries between.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const float a = std::numbers::pi_v<float> * (1.06f + 0.88f * t);
        // The same kind of flattened arc as the curls: the top leaf sits exactly r above the
        // centre instead of 1.2 r.
        const Vector2 at = head + Vector2{std::cos(a) * r * 1.0f, std::sin(a) * r * 0.8f - r * 0.2f};
        // At the top, 270 degrees plus 90 makes a full turn, so a leaf drawn upright points
        // outwards from the head. The alternating 25 degrees spread neighbours apart.
        const float degrees = a * 180.0f / std::numbers::pi_v<float> + 90.0f + (i % 2 == 0 ? -25.0f : 25.0f);
        const Shape leaf = Shape::Polygon({{at.x, at.y - r * 0.36f}, {at.x + r * 0.15f, at.y - r * 0.1f}, {at.x, at.y + r * 0.1f}, {at.x - r * 0.15f, at.y - r * 0.1f}});
        const Color green = i % 2 == 0 ? look.accent : FigureShade(look.accent, 0.25f);
        // The plain polygon is built only for its contour, which is then rounded and turned about
        // the leaf's own position.
        p.Inked(Shape::RoundedPolygon(leaf.contours()[0], r * 0.1f).Transformed(at, {1, 1}, degrees), Paint::Linear(at - Vector2{0, r * 0.3f}, FigureLight(green, 0.25f), at, green), 2.5f);
    }
    for (int i = 0; i < 3; ++i) {
        const float a = std::numbers::pi_v<float> * (1.3f + 0.2f * static_cast<float>(i));
        p.Inked(Shape::Circle(head + Vector2{std::cos(a) * r * 1.02f, std::sin(a) * r * 0.82f - r * 0.18f}, r * 0.09f), Color::FromBytes(230, 70, 90), 2.0f);
    }
}

}  // namespace

// The accessory is a single value, so at most one of the checks below applies. Shades are the
// exception in place, as the face draws them.
void HeadArt::Draw(FigurePainter& p, const CharacterLook& look, const Expression& pose, Vector2 head, float r) {
    DrawBackHair(p, look, head, r);
    // The headphones' band goes on before skin and front hair, so hair can lie over it, while the
    // cup is drawn after both. Two blocks therefore test for the same accessory and cannot be
    // merged.
    if (look.accessory == Accessory::Headphones)
        p.Inked(Shape::Stroke(Dome(head, r * 1.12f, std::numbers::pi_v<float> * 1.05f, std::numbers::pi_v<float> * 1.95f).contours()[0], 9.0f), FigureShade(look.accent, 0.2f), 3.0f);
    // The ear is centred 0.9 r to the right, so the skin painted next covers its inner part. The
    // helmet's shell takes its place.
    if (look.hairStyle != HairStyle::Helmet)
        p.Inked(Shape::Ellipse({head.x + r * 0.9f, head.y + r * 0.1f}, r * 0.18f, r * 0.22f), FigureShade(look.skin, 0.08f), 3.0f);
    p.Inked(Shape::Circle(head, r), Paint::Radial(head - Vector2{r * 0.3f, r * 0.4f}, r * 1.6f, FigureLight(look.skin, 0.15f), FigureShade(look.skin, 0.12f)));
    DrawFace(p, look, pose, head, r);
    DrawFrontHair(p, look, head, r);
    if (look.accessory == Accessory::Headphones) {
        p.Inked(Shape::RoundedRect(head.x - r * 1.22f, head.y - r * 0.25f, r * 0.42f, r * 0.6f, r * 0.18f), look.accent, 3.0f);
        p.Fill(Shape::RoundedRect(head.x - r * 1.15f, head.y - r * 0.15f, r * 0.12f, r * 0.4f, r * 0.06f), ArtStyle::kWhite, 0.5f);
    }
    if (look.accessory == Accessory::Star)
        p.Inked(Star({head.x - r * 0.55f, head.y - r * 0.8f}, r * 0.3f, r * 0.14f), Paint::Linear({0, head.y - r * 1.1f}, Color::FromBytes(255, 250, 190), {0, head.y - r * 0.5f}, Color::FromBytes(255, 200, 40)), 3.0f);
    if (look.accessory == Accessory::Flower) DrawFlower(p, {head.x - r * 0.72f, head.y - r * 0.55f}, r * 0.36f);
    if (look.accessory == Accessory::LeafCrown) DrawLeafCrown(p, look, head, r);
    if (look.accessory == Accessory::Headband) {
        // The band bulges upwards, about 0.7 r above the centre in the middle, and begins at the
        // point where the knot is tied below. Move both together.
        PathBuilder band({head.x - r * 1.04f, head.y - r * 0.38f});
        band.QuadTo({head.x, head.y - r * 0.95f}, {head.x + r * 1.0f, head.y - r * 0.5f});
        p.Inked(Shape::Stroke(band.points(), r * 0.24f), Paint::Linear({0, head.y - r * 0.8f}, FigureLight(look.accent, 0.2f), {0, head.y - r * 0.3f}, FigureShade(look.accent, 0.15f)), 3.0f);
        for (int side = 0; side < 2; ++side) {
            const Vector2 knot{head.x - r * 1.04f, head.y - r * 0.38f};
            const float s = static_cast<float>(side);
            // The second tail is longer and hangs lower: its end is 0.42 r left and 0.6 r down
            // from the knot, against 0.3 r and 0.35 r for the first.
            p.Inked(Shape::TaperedStroke({knot, knot + Vector2{-r * (0.3f + 0.12f * s), r * (0.35f + 0.25f * s)}}, r * 0.18f, r * 0.08f), look.accent, 2.5f);
        }
    }
}

}  // namespace game::artgen
